// The accounting period members of clFunc: they run their rules on the object's own date
// context and keep the range's words in its working text (the rules themselves are tested
// in accounting_periods_test and date_texts_test).
#include <gtest/gtest.h>

#include "tests/dates/DatesFixture.hpp"

namespace brelmix::test {
namespace {

using PeriodsTest = DatesTest;

TEST_F(PeriodsTest, MesNameKeepsTheNameInPerNombre) {
  EXPECT_EQ(f.FecMesName(9, true), u"Sep");
  EXPECT_EQ(f.PerNombre(), u"Sep");
  EXPECT_EQ(f.FecMesName(13, false), u"CIE");
  EXPECT_EQ(f.PerNombre(), u"CIE");
}

TEST_F(PeriodsTest, IdPeriodoWritesAndReadsTheObjectsContext) {
  EXPECT_EQ(f.FecIdPeriodo(11, 3), 4);
  EXPECT_EQ(f.FecMes(), 11);
  EXPECT_EQ(f.PerTipo(), 3);
  EXPECT_EQ(f.PerNumero(), 4);
  // Not given: the month and type set through the properties.
  f.FecMes(7);
  f.PerTipo(4);
  EXPECT_EQ(f.FecIdPeriodo(-1, 0), 2);
  EXPECT_EQ(f.PerNumero(), 2);
}

TEST_F(PeriodsTest, NombrePdoWritesTheObjectsContext) {
  EXPECT_EQ(f.FecNombrePdo(2, 3, false), u"TRI 2");
  EXPECT_EQ(f.PerNumero(), 2);
  EXPECT_EQ(f.PerTipo(), 3);
  f.PerNumero(3);
  f.PerTipo(1);
  EXPECT_EQ(f.FecNombrePdo(-1, 0, true), u"Mar");
  EXPECT_EQ(f.PerNombre(), u"Mar");
}

TEST_F(PeriodsTest, SperiodosKeepsItsWordsInTheWorkingText) {
  EXPECT_EQ(f.FecSperiodos(1, 3, 2024, 2024, 1, false), u"Entre: Enero y Marzo de 2024");
  EXPECT_EQ(f.FunQuery(), u"Entre: Enero y Marzo de 2024");
  EXPECT_EQ(f.PerMesInicial(), 1);
  EXPECT_EQ(f.PerMesFinal(), 3);
  EXPECT_EQ(f.FecAnno(), 2024);
  EXPECT_EQ(f.PerAnnoFinal(), 2024);
  EXPECT_EQ(f.PerTipo(), 1);
  EXPECT_EQ(f.PerNumero(), 3);
  EXPECT_EQ(f.PerNombre(), u"Marzo");
  // Not given: the range set through the properties.
  f.PerMesInicial(2);
  f.PerMesFinal(4);
  f.FecAnno(2023);
  f.PerAnnoFinal(2024);
  f.PerTipo(3);
  EXPECT_EQ(f.FecSperiodos(-1, -1, -1, -1, 0, true), u"TRI 2/2023 y TRI 4/2024");
  EXPECT_EQ(f.FunQuery(), u"TRI 2/2023 y TRI 4/2024");
}

TEST_F(PeriodsTest, FmtMesAndToTextTrapNothingOnOrdinaryInput) {
  EXPECT_EQ(f.FecFmtMes(5), u"05");
  EXPECT_EQ(f.FecToText(u"15/03/2024", u"yyyymm"), u"202403");
  EXPECT_EQ(f.FecToText(u"abc", u"yyyy"), u"abc");
  expectNoBox();
}

}  // namespace
}  // namespace brelmix::test
