// The sample sales database of the monthly report, built from examples/data/ventas.sql and
// read with the date criteria the SQL builders write for the server engine.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"
#include "brelmix/sqlite/Recordsets.hpp"
#include "tests/sqlite/SqliteFixture.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

class SalesSampleTest : public PlatformTest {
 protected:
  static constexpr const char16_t* kDb = u"C:\\ventas.db";

  SalesSampleTest() { sqlite::createDatabase(fromUtf8(BRELMIX_EXAMPLES_DIR "/data/ventas.sql"), kDb); }

  RecordsetRows rows(const String& statement) { return sqlite::readRows(statement, kDb); }
  double number(const String& statement) { return CDbl(rows(statement).records.at(0).at(0)); }

  TempDrive drive;
};

TEST_F(SalesSampleTest, SalesCoverEveryDayOfTwoYearsInEveryBranch) {
  RecordsetRows r = rows(
      u"SELECT MIN(Fecha), MAX(Fecha), COUNT(DISTINCT Fecha), COUNT(DISTINCT Sucursal), "
      u"COUNT(DISTINCT Linea), COUNT(*) FROM Ventas");
  EXPECT_EQ(r.records.at(0), (std::vector<Value>{Value(u"20250101"), Value(u"20261231"), Value(int32_t{730}),
                                                 Value(int32_t{4}), Value(int32_t{5}), Value(int32_t{2920})}));
  // Every date is a real day written as 'yyyymmdd'.
  EXPECT_EQ(number(u"SELECT COUNT(*) FROM Ventas WHERE strftime('%Y%m%d', substr(Fecha, 1, 4) || '-' || "
                   u"substr(Fecha, 5, 2) || '-' || substr(Fecha, 7, 2)) IS NOT Fecha"),
            0);
}

TEST_F(SalesSampleTest, TheServerDateCriteriaSelectTheMonth) {
  toolIni->Inicializar({{Value(u"MotorBaseDatos"), Value(int32_t{2})}});
  clFunc f;
  const String criterio = f.FecQryFormat(u"01/11/2026", u"30/11/2026", true, true);
  ASSERT_EQ(criterio, u" BETWEEN '20261101' AND '20261130 23:59:00'");
  // The last day counts: thirty days in four branches.
  EXPECT_EQ(number(u"SELECT COUNT(*) FROM Ventas WHERE Fecha" + criterio), 120);
  EXPECT_EQ(number(u"SELECT COUNT(*) FROM Ventas WHERE Fecha >= " + f.Fmto(u"01/11/2026", 1) + u" AND Fecha <= " +
                   f.Fmto(u"30/11/2026", 1)),
            120);
  // The monthly summary agrees with the rows of the month.
  const double mes = number(u"SELECT SUM(Valor) FROM Ventas WHERE Fecha" + criterio);
  EXPECT_NEAR(number(u"SELECT SUM(SNOV) FROM ResumenMensual WHERE Anno = 2026"), mes, 0.01);
  EXPECT_GT(mes, 0);
}

TEST_F(SalesSampleTest, TheMonthlySummaryHasTheFieldsOfTheMonthlyChart) {
  auto rs = sqlite::open(u"SELECT * FROM ResumenMensual WHERE Anno = 2025", kDb);
  ASSERT_EQ(rs->recordCount(), 4);
  std::set<String> sucursales;
  for (; !rs->eof(); rs->moveNext()) {
    sucursales.insert(CStr(rs->field(u"Sucursal")));
    double anual = 0;
    for (const char16_t* mes :
         {u"SENE", u"SFEB", u"SMAR", u"SABR", u"SMAY", u"SJUN", u"SJUL", u"SAGO", u"SSEP", u"SOCT", u"SNOV", u"SDIC"}) {
      EXPECT_GT(CDbl(rs->field(mes)), 0) << toUtf8(mes);
      anual += CDbl(rs->field(mes));
    }
    EXPECT_EQ(rs->field(u"SCIE"), Value(0.0));
    const String sucursal = CStr(rs->field(u"Sucursal"));
    EXPECT_NEAR(
        anual,
        number(u"SELECT SUM(v.Valor) FROM Ventas v JOIN Sucursales s ON s.Codigo = v.Sucursal WHERE s.Nombre = '" +
               sucursal + u"' AND v.Fecha BETWEEN '20250101' AND '20251231'"),
        0.1);
  }
  EXPECT_EQ(sucursales, (std::set<String>{u"Barranquilla", u"Bogotá", u"Cali", u"Medellín"}));
}

}  // namespace
}  // namespace brelmix::test
