#include <gtest/gtest.h>

#include <memory>

#include "brelmix/clFunc.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class DateStateTest : public PlatformTest {
 protected:
  void hostCodes(int32_t motor, int32_t formatoFecha) {
    toolIni->Inicializar({{Value(u"MotorBaseDatos"), Value(motor)}, {Value(u"FormatoFechaSql"), Value(formatoFecha)}});
  }
};

TEST_F(DateStateTest, ANewObjectStartsFromTheDefaultsAndTodaysDate) {
  clFunc f;
  const Date today = Date::fromParts(2024, 3, 15);  // the clock reads 10:30: the time is dropped
  EXPECT_EQ(f.FecAnno(), 0);
  EXPECT_EQ(f.FecMes(), 0);
  EXPECT_EQ(f.FecInicial(), today);
  EXPECT_EQ(f.FecFinal(), today);
  EXPECT_EQ(f.LabFecIni(), today);
  EXPECT_EQ(f.LabFecFin(), today);
  EXPECT_EQ(f.FecMesAnterior(), 0);
  EXPECT_EQ(f.FecMesAntConta(), 0);
  EXPECT_EQ(f.FecAnnoAnterior(), 0);
  EXPECT_FALSE(f.FecRangoOk());
  EXPECT_EQ(f.FecFmtFecha(), 0);
  EXPECT_EQ(f.FecQryString(), u"");
  EXPECT_EQ(f.PerTipo(), 0);
  EXPECT_EQ(f.PerNumero(), 0);
  EXPECT_EQ(f.PerNombre(), u"");
  EXPECT_EQ(f.PerMesInicial(), 0);
  EXPECT_EQ(f.PerMesFinal(), 0);
  EXPECT_EQ(f.PerAnnoFinal(), 0);
  EXPECT_EQ(f.LabTotalMeses(), 0);
  EXPECT_EQ(f.LabRsduoIni(), 0);
  EXPECT_EQ(f.LabRsduoFin(), 0);
}

TEST_F(DateStateTest, TheCodesComeFromTheHostSettingsAtCreationOnly) {
  hostCodes(2, 3);
  clFunc f;
  EXPECT_EQ(f.FecMotorDb(), 2);
  EXPECT_EQ(f.FecFmtSql(), 3);
  hostCodes(1, 7);
  EXPECT_EQ(f.FecMotorDb(), 2);
  EXPECT_EQ(f.FecFmtSql(), 3);
  EXPECT_EQ(clFunc().FecFmtSql(), 7);
}

// Every property writes its own field and no other: all are set to distinct values first
// and read back afterwards.
TEST_F(DateStateTest, EachPropertyKeepsItsOwnField) {
  clFunc f;
  const Date d1 = Date::fromParts(2023, 1, 2, 8, 15, 0);
  const Date d2 = Date::fromParts(2023, 2, 3);
  const Date d3 = Date::fromParts(1850, 4, 5, 6, 0, 0);
  const Date d4 = Date::fromParts(9999, 12, 31);
  f.FecAnno(2023);
  f.FecMes(13);
  f.FecInicial(d1);
  f.FecFinal(d2);
  f.FecFmtFecha(1);
  f.FecFmtSql(4);
  f.FecMotorDb(2);
  f.FecQryString(u"#1/2/2023#");
  f.PerTipo(3);
  f.PerNumero(4);
  f.PerNombre(u"TRI 4");
  f.PerMesInicial(5);
  f.PerMesFinal(6);
  f.PerAnnoFinal(2025);
  f.LabTotalMeses(70000);
  f.LabRsduoIni(-8);
  f.LabRsduoFin(9);
  f.LabFecIni(d3);
  f.LabFecFin(d4);

  EXPECT_EQ(f.FecAnno(), 2023);
  EXPECT_EQ(f.FecMes(), 13);
  EXPECT_EQ(f.FecInicial(), d1);
  EXPECT_EQ(f.FecFinal(), d2);
  EXPECT_EQ(f.FecFmtFecha(), 1);
  EXPECT_EQ(f.FecFmtSql(), 4);
  EXPECT_EQ(f.FecMotorDb(), 2);
  EXPECT_EQ(f.FecQryString(), u"#1/2/2023#");
  EXPECT_EQ(f.PerTipo(), 3);
  EXPECT_EQ(f.PerNumero(), 4);
  EXPECT_EQ(f.PerNombre(), u"TRI 4");
  EXPECT_EQ(f.PerMesInicial(), 5);
  EXPECT_EQ(f.PerMesFinal(), 6);
  EXPECT_EQ(f.PerAnnoFinal(), 2025);
  EXPECT_EQ(f.LabTotalMeses(), 70000);
  EXPECT_EQ(f.LabRsduoIni(), -8);
  EXPECT_EQ(f.LabRsduoFin(), 9);
  EXPECT_EQ(f.LabFecIni(), d3);
  EXPECT_EQ(f.LabFecFin(), d4);
  // The read-only fields are untouched.
  EXPECT_EQ(f.FecMesAnterior(), 0);
  EXPECT_EQ(f.FecMesAntConta(), 0);
  EXPECT_EQ(f.FecAnnoAnterior(), 0);
  EXPECT_FALSE(f.FecRangoOk());
}

TEST_F(DateStateTest, TheLabourRangeIsTheWorkingRange) {
  clFunc f;
  f.FecInicial(Date::fromParts(2024, 1, 1));
  f.FecFinal(Date::fromParts(2024, 1, 31, 23, 0, 0));
  f.LabFecIni(Date::fromParts(1950, 1, 1));
  EXPECT_EQ(f.LabRangoIni(), f.FecInicial());
  EXPECT_EQ(f.LabRangoFin(), f.FecFinal());
  EXPECT_NE(f.LabRangoIni(), f.LabFecIni());
}

// The order itself is read by RecordDateOrder (date_texts_test); the member keeps it in the
// object's context.
TEST_F(DateStateTest, SetFormatoKeepsTheSystemsDateOrderInFecFmtFecha) {
  clFunc f;
  f.FecFmtFecha(7);
  f.FecSetFormato();
  EXPECT_EQ(f.FecFmtFecha(), 0);  // 30/12/1999
  useMonthFirstDates();
  f.FecSetFormato();
  EXPECT_EQ(f.FecFmtFecha(), 1);  // 12/30/1999
}

}  // namespace
}  // namespace brelmix::test
