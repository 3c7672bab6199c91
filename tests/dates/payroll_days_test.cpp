// Payroll day counts on the 30-day commercial calendar, the owed days of earlier
// sub-periods as a count and as a range, working days, and the next payment date.
#include <gtest/gtest.h>

#include "dates/payroll_days.hpp"
#include "tests/dates/DatesFixture.hpp"

namespace brelmix::test {
namespace {

using PayrollDaysTest = DatesTest;

// Days run on a 30-day calendar, so the fortnight 16-31 March pays 15. Leaving on 20 March keeps
// 16-20 = 5, joining on 20 March keeps 20-30 = 11, and a 31st counts as day 30. Week 4 under S
// starts on the 23rd and pays 23-30 = 8, week 3 pays 16-22 = 7, and the third D sub-period pays
// 21-30 = 10. An unknown kind such as X pays the whole 30.
TEST_F(PayrollDaysTest, DiasPeriodoSubtractsTheDaysOutsideEmployment) {
  struct Case {
    const char16_t *periodo, *tipo, *ingreso, *retiro;
    int32_t dias;
  } cases[] = {
      {u"20240302", u"Q", u"??", u"??", 15},
      {u"20240302", u"Q", u"??", u"20/03/2024", 5},
      {u"20240302", u"Q", u"??", u"31/03/2024", 15},
      {u"20240302", u"Q", u"20/03/2024", u"??", 11},
      {u"20240302", u"Q", u"20/03/2024", u"25/03/2024", 6},  // both parts subtracted
      {u"20240202", u"Q", u"??", u"20/02/2024", 5},
      {u"20240202", u"Q", u"??", u"29/02/2024", 15},
      {u"20230202", u"Q", u"??", u"20/02/2023", 5},   // 8 days + 2 of the short February
      {u"20240302", u"Q ", u"??", u"10/03/2024", 0},  // left before the period: not below 0
      {u"202403", u"M", u"11/03/2024", u"??", 20},
      {u"202403", u"M", u"01/03/2024", u"31/03/2024", 30},
      {u"20240304", u"S", u"??", u"??", 8},
      {u"20240304", u"S", u"??", u"25/03/2024", 3},
      {u"20240303", u"S", u"??", u"??", 7},
      {u"20240303", u"D", u"??", u"??", 10},
      {u"20240301", u"X", u"??", u"??", 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(String(c.periodo) + u" " + c.tipo + u" " + c.ingreso + u" " + c.retiro));
    EXPECT_EQ(f.GetDiasPeriodo(c.periodo, c.tipo, c.ingreso, c.retiro), c.dias);
  }
  expectNoBox();
}

TEST_F(PayrollDaysTest, DiasPeriodoReportsAnIdentifierThatIsNotDigits) {
  // An identifier with letters gives 0 and the "Get dias periodo" report instead of a failure.
  EXPECT_EQ(f.GetDiasPeriodo(u"2024AB02", u"Q", u"01/03/2024", u"??"), 0);
  expectReport(u"Get dias periodo", 13);
}

// The count covers the sub-periods before the one named. It starts from fecha when fecha is a day
// and drops to 0 once fecha is past them: 10 March leaves 10-15 = 6 of the first fortnight, and 5
// March under D third part leaves 5-20 = 16. With porSub false the end is the month's next-to-last
// sub-period whatever the identifier names, so week 1 under S still owes 1-22 = 22. With porSub
// true, week 1 owes 0 and week 2 owes 7.
TEST_F(PayrollDaysTest, DiasRestantesCountsTheEarlierSubPeriods) {
  struct Case {
    const char16_t *periodo, *tipo, *fecha;
    bool porSub;
    int32_t dias;
  } cases[] = {
      {u"20240302", u"Q", u"??", false, 15},        {u"20240302", u"Q", u"10/03/2024", false, 6},
      {u"20240302", u"Q", u"20/03/2024", false, 0}, {u"20240304", u"S", u"??", true, 22},
      {u"20240304", u"S", u"25/03/2024", true, 0},  {u"20240302", u"S", u"??", true, 7},
      {u"20240301", u"S", u"??", true, 0},          {u"20240301", u"S", u"??", false, 22},
      {u"202403", u"S", u"??", true, 22},  // no sub-period: the whole column
      {u"20240303", u"D", u"05/03/2024", true, 16}, {u"20240302", u"D", u"??", true, 10},
      {u"202403", u"M", u"??", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(String(c.periodo) + u" " + c.tipo + u" " + c.fecha));
    EXPECT_EQ(f.GetDiasRestantes(c.periodo, c.tipo, c.fecha, c.porSub), c.dias);
  }
  // A non-digit identifier gives 0 and the "get dias rest" report instead of a failure.
  EXPECT_EQ(f.GetDiasRestantes(u"2024xx02", u"Q", u"05/03/2024", false), 0);
  expectReport(u"get dias rest", 13);
}

// The range is written to LabFecIni and LabFecFin; when nothing is owed, both become 1 January
// 1950. That happens for a month-only identifier with porSub set, an M kind, or a four-character
// identifier. A fecha with a time keeps only its day, and a fecha before the period (1 February)
// starts the range at 1 March.
TEST_F(PayrollDaysTest, RangoPerRestanteGivesTheOwedDaysAsARange) {
  const Date none = ymd(1950, 1, 1);
  struct Case {
    const char16_t *periodo, *tipo, *fecha;
    bool porSub;
    Date ini, fin;
  } cases[] = {
      {u"20240302", u"Q", u"??", false, ymd(2024, 3, 1), ymd(2024, 3, 15)},
      {u"20240302", u"Q", u"10/03/2024", false, ymd(2024, 3, 10), ymd(2024, 3, 15)},
      {u"20240302", u"Q", u"15/03/2024 08:00", false, ymd(2024, 3, 15), ymd(2024, 3, 15)},
      {u"20240302", u"Q", u"20/03/2024", false, none, none},
      {u"20240302", u"Q", u"01/02/2024", false, ymd(2024, 3, 1), ymd(2024, 3, 15)},
      {u"202403", u"Q", u"??", true, none, none},
      {u"202403", u"M", u"??", false, none, none},
      {u"2024", u"Q", u"??", false, none, none},
      {u"20240303", u"S", u"??", true, ymd(2024, 3, 1), ymd(2024, 3, 15)},
      {u"20240304", u"S", u"??", false, ymd(2024, 3, 1), ymd(2024, 3, 22)},
      {u"20240302", u"D", u"05/03/2024", true, ymd(2024, 3, 5), ymd(2024, 3, 10)},
      {u"20240301", u"D", u"??", true, none, none},  // a first sub-period owes nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(String(c.periodo) + u" " + c.tipo + u" " + c.fecha));
    // Both ends are reset to 2000 dates before each case, so a value left by an earlier case
    // cannot pass for the expected one.
    f.LabFecIni(ymd(2000, 1, 1));
    f.LabFecFin(ymd(2000, 1, 2));
    f.GetRangoPerRestante(c.periodo, c.tipo, c.fecha, c.porSub);
    EXPECT_EQ(f.LabFecIni(), c.ini);
    EXPECT_EQ(f.LabFecFin(), c.fin);
  }
  expectNoBox();
}

// Each member of the payroll periods and day counts compares the kind code as its own
// rule says: all trim it; GetNomPeriodo and GetNomRango (and CalcFechaPago its
// periodicity) also upper-case it, the others take a lower-case code as "any other kind".
TEST_F(PayrollDaysTest, KindCodesAreComparedAsEachMemberSays) {
  // Periods: per kind code, what each member gives.
  struct Periodos {
    const char16_t* tipo;
    int32_t numPeriodos;        // GetNumPeriodos
    const char16_t* nombre;     // GetNomPeriodo(16 March 2024)
    const char16_t* siguiente;  // GetNomNextPer("20240501")
    const char16_t* anterior;   // GetNomPerAnterior("20240302")
    Date inicio, fin;           // GetNomRango("20240302", 0 / 1)
  } periodos[] = {
      {u"Q", 2, u"20240302", u"20240502", u"20240301", ymd(2024, 3, 16), ymd(2024, 3, 31)},
      {u" q ", 1, u"20240302", u"20240601", u"", ymd(2024, 3, 16), ymd(2024, 3, 31)},
      {u"S", 4, u"20240303", u"20240502", u"20240301", ymd(2024, 3, 8), ymd(2024, 3, 15)},
      {u"s", 1, u"20240303", u"20240601", u"", ymd(2024, 3, 8), ymd(2024, 3, 15)},
      {u"D", 3, u"20240302", u"20240502", u"20240301", ymd(2024, 3, 11), ymd(2024, 3, 20)},
      {u"d ", 1, u"20240302", u"20240601", u"", ymd(2024, 3, 11), ymd(2024, 3, 20)},
      {u"M", 1, u"20240301", u"20240601", u"", ymd(2024, 3, 1), ymd(2024, 3, 31)},
      {u"m", 1, u"20240301", u"20240601", u"", ymd(2024, 3, 1), ymd(2024, 3, 31)},
  };
  // Each row runs the same calls with one code, so a differing row shows which members trim and
  // upper-case. For " q ", GetNomPeriodo and GetNomRango match Q. GetNumPeriodos counts one
  // sub-period, GetNomNextPer steps a whole month, and GetNomPerAnterior gives an empty text.
  for (const auto& c : periodos) {
    SCOPED_TRACE(toUtf8(c.tipo));
    EXPECT_EQ(f.GetNumPeriodos(c.tipo), c.numPeriodos);
    EXPECT_EQ(f.GetNomPeriodo(ymd(2024, 3, 16), c.tipo), c.nombre);
    EXPECT_EQ(f.GetNomNextPer(u"20240501", c.tipo), c.siguiente);
    EXPECT_EQ(f.GetNomPerAnterior(u"20240302", c.tipo), c.anterior);
    EXPECT_EQ(f.GetNomRango(u"20240302", c.tipo, 0), c.inicio);
    EXPECT_EQ(f.GetNomRango(u"20240302", c.tipo, 1), c.fin);
  }
  // Day counts: a lower-case code is "any other kind": 30 payable days, no earlier days
  // and no range. The period's ends still come from GetNomRango, which upper-cases: the
  // joining day 20 March in the fortnight 16-31 March leaves 30 - 4 days.
  const Date none = ymd(1950, 1, 1);
  struct Dias {
    const char16_t* tipo;
    int32_t sinFechas, conIngreso;  // GetDiasPeriodo("20240302"), joining 20 March
    int32_t restantes;              // GetDiasRestantes("20240302", porSubperiodo)
    Date ini, fin;                  // GetRangoPerRestante("20240302", porSubperiodo)
  } dias[] = {
      {u"Q", 15, 11, 15, ymd(2024, 3, 1), ymd(2024, 3, 15)},
      {u" q", 30, 26, 0, none, none},
      {u"S ", 8, 0, 7, ymd(2024, 3, 1), ymd(2024, 3, 7)},
      {u"s", 30, 18, 0, none, none},
      {u"D", 10, 1, 10, ymd(2024, 3, 1), ymd(2024, 3, 10)},
      {u"d", 30, 21, 0, none, none},
      {u"M", 30, 11, 0, none, none},
      {u"m", 30, 11, 0, none, none},
  };
  // The joining-day column works like the 30 - 4 case for the other kinds too. Week 2 for "s" runs
  // 8-15, so joining on 20 March drops 8-19 and leaves 18, and "d" runs 11-20 and leaves 30 - 9 =
  // 21. Upper-case S gives 0 because 20 March is after its week, and D keeps only the 20th.
  for (const auto& c : dias) {
    SCOPED_TRACE(toUtf8(c.tipo));
    EXPECT_EQ(f.GetDiasPeriodo(u"20240302", c.tipo, u"??", u"??"), c.sinFechas);
    EXPECT_EQ(f.GetDiasPeriodo(u"20240302", c.tipo, u"20/03/2024", u"??"), c.conIngreso);
    EXPECT_EQ(f.GetDiasRestantes(u"20240302", c.tipo, u"??", true), c.restantes);
    // Reset for the same reason as in the range test, so a leftover range cannot match.
    f.LabFecIni(ymd(2000, 1, 1));
    f.LabFecFin(ymd(2000, 1, 2));
    f.GetRangoPerRestante(u"20240302", c.tipo, u"??", true);
    EXPECT_EQ(f.LabFecIni(), c.ini);
    EXPECT_EQ(f.LabFecFin(), c.fin);
  }
  // The payment periodicity, trimmed and upper-cased.
  EXPECT_EQ(f.CalcFechaPago(ymd(2024, 5, 10), u" trimestral "), ymd(2024, 6, 10));
  EXPECT_EQ(f.CalcFechaPago(ymd(2024, 5, 10), u"TRIMESTRAL"), ymd(2024, 6, 10));
  EXPECT_EQ(f.CalcFechaPago(ymd(2024, 8, 10), u"Semestral"), ymd(2024, 12, 10));
  expectNoBox();
}

// A failing identifier raises the "get rango rest" report and leaves both ends as they were set
// before the call.
TEST_F(PayrollDaysTest, RangoPerRestanteKeepsWhatItReachedOnFailure) {
  f.LabFecIni(ymd(2000, 1, 1));
  f.LabFecFin(ymd(2000, 1, 2));
  f.GetRangoPerRestante(u"2024ab02", u"Q", u"??", false);
  expectReport(u"get rango rest", 13);
  EXPECT_EQ(f.LabFecIni(), ymd(2000, 1, 1));
  EXPECT_EQ(f.LabFecFin(), ymd(2000, 1, 2));
}

// A month-end payment moves to the next month's end: 31 January to 29 February, 28 February 2023
// to 31 March, 30 April to 31 May. Other days keep their number but clamp to a shorter month, so
// 29 January 2023 becomes 28 February. BIMENSUAL steps to the next even month (15 January to 15
// February, 15 February to 15 April). An unknown periodicity steps one month, and a time of day is
// dropped.
TEST_F(PayrollDaysTest, CalcFechaPagoKeepsTheDayExceptAtMonthEnds) {
  struct Case {
    Date ultimo;
    const char16_t* periodicidad;
    Date pago;
  } cases[] = {
      {ymd(2024, 1, 31), u"MENSUAL", ymd(2024, 2, 29)},      {ymd(2023, 1, 29), u"MENSUAL", ymd(2023, 2, 28)},
      {ymd(2023, 2, 28), u"mensual", ymd(2023, 3, 31)},      {ymd(2024, 4, 30), u"MENSUAL", ymd(2024, 5, 31)},
      {ymd(2024, 1, 15), u"BIMENSUAL", ymd(2024, 2, 15)},    {ymd(2024, 2, 15), u" Bimensual ", ymd(2024, 4, 15)},
      {ymd(2024, 5, 10), u"TRIMESTRAL", ymd(2024, 6, 10)},   {ymd(2024, 6, 10), u"TRIMESTRAL", ymd(2024, 9, 10)},
      {ymd(2024, 4, 10), u"TRIMESTRAL", ymd(2024, 6, 10)},   {ymd(2024, 8, 10), u"SEMESTRAL", ymd(2024, 12, 10)},
      {ymd(2024, 2, 10), u"SEMESTRAL", ymd(2024, 6, 10)},    {ymd(2024, 12, 10), u"SEMESTRAL", ymd(2025, 6, 10)},
      {ymd(2024, 2, 29), u"ANUAL", ymd(2025, 2, 28)},        {ymd(2024, 3, 15), u"otra", ymd(2024, 4, 15)},
      {at(2024, 3, 15, 9, 0), u"MENSUAL", ymd(2024, 4, 15)},
  };
  for (const auto& c : cases) EXPECT_EQ(f.CalcFechaPago(c.ultimo, c.periodicidad), c.pago);
  // Beyond the calendar: the last payment comes back, without a box.
  EXPECT_EQ(f.CalcFechaPago(ymd(9999, 12, 20), u"MENSUAL"), ymd(9999, 12, 20));
  expectNoBox();
}

// Each month counts 30 days, and a February end counts as day 30. So 1-28 February 2023 gives 30
// but 1-28 February 2024 gives 28, and 30 December 2023 to 30 January 2024 gives 360 - 11 × 30 + 0
// + 1 = 31. An end on the 31st counts as day 30, so 16-31 March gives 15, yet 31 to 31 March gives
// 0. An end before the start gives 0 rather than a negative count.
TEST_F(PayrollDaysTest, DiasLaboralesCountsThirtyDayMonths) {
  struct Case {
    const char16_t *desde, *hasta;
    int32_t dias;
  } cases[] = {
      {u"01/01/2024", u"31/12/2024", 360}, {u"01/02/2023", u"28/02/2023", 30}, {u"01/02/2024", u"29/02/2024", 30},
      {u"01/02/2024", u"28/02/2024", 28},  {u"16/03/2024", u"31/03/2024", 15}, {u"31/03/2024", u"31/03/2024", 0},
      {u"10/03/2024", u"10/03/2024", 1},   {u"30/12/2023", u"30/01/2024", 31}, {u"10/03/2024", u"09/03/2024", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(String(c.desde) + u" " + c.hasta));
    EXPECT_EQ(f.GetDiasLaborales(c.desde, c.hasta), c.dias);
  }
  expectNoBox();
  // A from-text that is no date gives 0 and raises the "Calc dias laborales" report.
  EXPECT_EQ(f.GetDiasLaborales(u"??", u"31/12/2024"), 0);
  expectReport(u"Calc dias laborales", 13);
}

}  // namespace
}  // namespace brelmix::test
