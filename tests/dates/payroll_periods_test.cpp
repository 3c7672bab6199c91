#include <gtest/gtest.h>

#include "dates/DatesFixture.hpp"

namespace brelmix::test {
namespace {

using PayrollPeriodsTest = DatesTest;

TEST_F(PayrollPeriodsTest, NumPeriodosPerKind) {
  EXPECT_EQ(f.GetNumPeriodos(u"Q"), 2);
  EXPECT_EQ(f.GetNumPeriodos(u"S"), 4);
  EXPECT_EQ(f.GetNumPeriodos(u"D"), 3);
  EXPECT_EQ(f.GetNumPeriodos(u"M"), 1);
  EXPECT_EQ(f.GetNumPeriodos(u" Q "), 2);
  EXPECT_EQ(f.GetNumPeriodos(u"X"), 1);
  EXPECT_EQ(f.GetNumPeriodos(u""), 1);
}

TEST_F(PayrollPeriodsTest, NomPeriodoNamesThePeriodOfADate) {
  const struct {
    Date fecha;
    const char16_t* tipo;
    const char16_t* expected;
  } cases[] = {
      {ymd(2024, 3, 15), u"Q", u"20240301"},  {ymd(2024, 3, 16), u"q", u"20240302"},
      {ymd(2024, 3, 23), u"S", u"20240304"},  {ymd(2024, 3, 31), u"D", u"20240303"},
      {ymd(2024, 3, 5), u"X", u"202403"},     {ymd(2024, 3, 5), u"M", u"20240301"},
      {ymd(2024, 3, 7), u" s ", u"20240301"}, {ymd(2024, 3, 8), u"S", u"20240302"},
      {ymd(2024, 3, 15), u"S", u"20240302"},  {ymd(2024, 3, 16), u"S", u"20240303"},
      {ymd(2024, 3, 22), u"S", u"20240303"},  {ymd(2024, 3, 10), u"D", u"20240301"},
      {ymd(2024, 3, 11), u"D", u"20240302"},  {ymd(2024, 3, 20), u"D", u"20240302"},
      {ymd(2024, 3, 21), u"D", u"20240303"},  {at(2024, 12, 31, 23, 59), u"Q", u"20241202"},
      {ymd(1850, 1, 5), u"M", u"18500101"},   {ymd(100, 1, 1), u"", u"010001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.expected));
    EXPECT_EQ(f.GetNomPeriodo(c.fecha, c.tipo), c.expected);
  }
  expectNoBox();
}

TEST_F(PayrollPeriodsTest, NomNextPerStepsToTheNextSubPeriod) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    const char16_t* expected;
  } cases[] = {
      {u"20241202", u"Q", u"20250101"}, {u"20240501", u"Q", u"20240502"}, {u"20240304", u"S", u"20240401"},
      {u"202403", u"M", u"20240401"},   {u"20240301", u"S", u"20240302"}, {u"20240302", u"S", u"20240303"},
      {u"20240303", u"S", u"20240304"}, {u"20240301", u"D", u"20240302"}, {u"20240302", u"D", u"20240303"},
      {u"20241203", u"D", u"20250101"}, {u"202412", u"Q", u"20241202"},   {u"20240502", u" Q ", u"20240601"},
      {u"20240501", u"q", u"20240601"},  // kinds are compared in their exact case
      {u"20245", u"Q", u""},            {u"", u"M", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo));
    EXPECT_EQ(f.GetNomNextPer(c.periodo, c.tipo), c.expected);
  }
  expectNoBox();
  EXPECT_EQ(f.GetNomNextPer(u"2O240102", u"M"), u"");
  expectReport(u"Get Nom next per", 13);
  EXPECT_EQ(f.GetNomNextPer(u"2024xx02", u"Q"), u"");
  expectReport(u"Get Nom next per", 13);
}

TEST_F(PayrollPeriodsTest, NomPerAnteriorStaysWithinTheMonth) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    const char16_t* expected;
  } cases[] = {
      {u"20240302", u"Q", u"20240301"}, {u"20240301", u"Q", u""},         {u"20240302", u"S", u"20240301"},
      {u"20240303", u"S", u"20240302"}, {u"20240304", u"S", u"20240303"}, {u"20240301", u"S", u""},
      {u"20240302", u"D", u"20240301"}, {u"20240303", u"D", u"20240302"}, {u"20240301", u"D", u""},
      {u"20240302", u"M", u""},         {u"2024", u"Q", u""},             {u"20240302", u" Q", u"20240301"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo));
    EXPECT_EQ(f.GetNomPerAnterior(c.periodo, c.tipo), c.expected);
  }
  expectNoBox();
}

TEST_F(PayrollPeriodsTest, NomRangoGivesTheFirstAndLastDays) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    int16_t extremo;
    Date expected;
  } cases[] = {
      {u"20240202", u"Q", 1, ymd(2024, 2, 29)},  {u"20240202", u"Q", 0, ymd(2024, 2, 16)},
      {u"202402", u"Q", 1, ymd(2024, 2, 29)},    {u"202402", u"q", 0, ymd(2024, 2, 1)},
      {u"20240403", u"D", 1, ymd(2024, 4, 30)},  {u"20240101", u"M", 0, ymd(2024, 1, 1)},
      {u"20240101", u"M", 1, ymd(2024, 1, 31)},  {u"20240201", u"Q", 1, ymd(2024, 2, 15)},
      {u"20240302", u"S", 0, ymd(2024, 3, 8)},   {u"20240302", u"S", 1, ymd(2024, 3, 15)},
      {u"20240303", u"S", 0, ymd(2024, 3, 16)},  {u"20240303", u"S", 1, ymd(2024, 3, 22)},
      {u"20240304", u"S", 0, ymd(2024, 3, 23)},  {u"20240304", u"S", -1, ymd(2024, 3, 31)},
      {u"20240202", u"D", 0, ymd(2024, 2, 11)},  {u"20240202", u"D", 1, ymd(2024, 2, 20)},
      {u"20230203", u"D", 1, ymd(2023, 2, 28)},  {u"20230203", u"D", 0, ymd(2023, 2, 21)},
      {u" 18500202 ", u"Q", 1, ymd(1850, 2, 28)}, {u"99991202", u"Q", 1, ymd(9999, 12, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo) + " " + std::to_string(c.extremo));
    EXPECT_EQ(f.GetNomRango(c.periodo, c.tipo, c.extremo), c.expected);
  }
  // Too short: today, without the time of day.
  EXPECT_EQ(f.GetNomRango(u"2024", u"Q", 0), ymd(2024, 3, 15));
  expectNoBox();
}

TEST_F(PayrollPeriodsTest, NomRangoReportsIdentifiersThatNameNoDay) {
  EXPECT_EQ(f.GetNomRango(u"2024ab01", u"Q", 0), Date{});
  expectReport(u"Get Rango", 13);
  EXPECT_EQ(f.GetNomRango(u"20241301", u"Q", 0), Date{});
  expectReport(u"Get Rango", 13);
  // The last day comes from FecUltimoDia, which reports for itself.
  EXPECT_EQ(f.GetNomRango(u"20240002", u"Q", 1), Date{});
  expectReport(u"Ult Dia mes", 13);
}

TEST_F(PayrollPeriodsTest, PeriodDaysDoNotDependOnTheRegionalDateOrder) {
  useMonthFirstDates();
  EXPECT_EQ(f.GetNomRango(u"20240302", u"S", 0), ymd(2024, 3, 8));
  EXPECT_EQ(f.GetNomRango(u"20240301", u"D", 1), ymd(2024, 3, 10));
  EXPECT_EQ(f.GetNomRango(u"20240202", u"Q", 1), ymd(2024, 2, 29));
  EXPECT_EQ(f.GetNomPeriodo(ymd(2024, 3, 8), u"S"), u"20240302");
  expectNoBox();
}

TEST_F(PayrollPeriodsTest, FindeMesTellsTheLastSubPeriod) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    bool expected;
  } cases[] = {
      {u"20240502", u"Q", true},  {u"20240501", u"Q", false}, {u"202405", u"M", true},
      {u"20245", u"Q", false},    {u"20240504", u"S", true},  {u"20240503", u"S", false},
      {u"20240503", u"D", true},  {u"20240502", u"D", false}, {u"20240501", u"X", true},
      {u"", u"M", false},         {u"20240502 ", u" Q", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo));
    EXPECT_EQ(f.PerFindeMes(c.periodo, c.tipo), c.expected);
  }
  EXPECT_FALSE(f.PerCalcFinMes(false, u"20240502", u"Q"));
  EXPECT_FALSE(f.PerCalcFinMes(true, u"202405", u"M"));
  EXPECT_FALSE(f.PerCalcFinMes(true, u"202405", u" M "));
  EXPECT_TRUE(f.PerCalcFinMes(true, u"20240502", u"Q"));
  EXPECT_FALSE(f.PerCalcFinMes(true, u"20240501", u"Q"));
  EXPECT_TRUE(f.PerCalcFinMes(true, u"202405", u"X"));
  expectNoBox();
}

}  // namespace
}  // namespace brelmix::test
