// Steps from a date: hours or days, the end of a term, one payroll period.
#include <gtest/gtest.h>

#include <string>

#include "brelmix/Error.hpp"
#include "dates/date_steps.hpp"
#include "runtime/date_text.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

// Each case adds cantidad hours or whole days to fecha, and the clock part rides along unchanged.
// Negative counts step back: 10:30 minus 11 hours crosses midnight to 23:30 on the 14th. A bare
// date is midnight, so 28 Feb 2024 plus 36 hours reaches noon on the leap day 29 February.
TEST(DateStepsTest, AddHoursOrDaysKeepsTheTimeOfDay) {
  const struct {
    Date fecha;
    int32_t cantidad;
    // Picks the unit: true counts cantidad as hours, false as days.
    bool enHoras;
    Date expected;
  } cases[] = {
      {at(2024, 3, 15, 10, 30), 3, true, at(2024, 3, 15, 13, 30)},
      {at(2024, 3, 15, 10, 30), 3, false, at(2024, 3, 18, 10, 30)},
      {at(2024, 3, 15, 10, 30), -11, true, at(2024, 3, 14, 23, 30)},
      {at(1899, 12, 29, 23, 0), 2, true, at(1899, 12, 30, 1, 0)},  // across the epoch
      {ymd(2024, 2, 28), 36, true, at(2024, 2, 29, 12, 0)},
  };
  for (const auto& c : cases) {
    // The trace names the failing case by its start date and count, since the table rows carry no
    // names.
    SCOPED_TRACE(toUtf8(rt::DateValueText(c.fecha)) + " + " + std::to_string(c.cantidad));
    EXPECT_EQ(dates::AddHoursOrDays(c.fecha, c.cantidad, c.enHoras), c.expected);
  }
  // Steps that pass the last day of year 9999 fail with errOverflow. The next line shows that a
  // whole day from midnight fails just as two hours from 23:00 do.
  EXPECT_EQ(failureNumber([] { dates::AddHoursOrDays(at(9999, 12, 31, 23, 0), 2, true); }), errOverflow);
  EXPECT_EQ(failureNumber([] { dates::AddHoursOrDays(ymd(9999, 12, 31), 1, false); }), errOverflow);
}

// TermEnd moves meses months on, then goes back one day. For example, 15 Jan plus 3 months is 15
// Apr, and the day back gives 14 Apr. If the target month is too short the day is clipped first:
// 31 Jan plus 1 month clips to 29 Feb 2024, then 28 Feb. Zero months gives the day before fecha,
// negative months go back, and a time of day is kept.
TEST(DateStepsTest, TermEndIsTheDayBeforeTheMonthsOn) {
  const struct {
    Date fecha;
    int32_t meses;
    Date expected;
  } cases[] = {
      {ymd(2024, 1, 15), 3, ymd(2024, 4, 14)},
      {ymd(2024, 1, 31), 1, ymd(2024, 2, 28)},  // 29 February, one day back
      {ymd(2024, 3, 1), 0, ymd(2024, 2, 29)},
      {ymd(2024, 3, 31), -1, ymd(2024, 2, 28)},
      {at(2024, 1, 15, 9, 0), 12, at(2025, 1, 14, 9, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(rt::DateValueText(c.fecha)) + " + " + std::to_string(c.meses));
    // Out argument. After a successful call it holds the same date that TermEnd returns.
    Date alcanzada;
    EXPECT_EQ(dates::TermEnd(c.fecha, c.meses, alcanzada), c.expected);
    EXPECT_EQ(alcanzada, c.expected);
  }
}

TEST(DateStepsTest, TermEndKeepsTheDateReachedWhenItFails) {
  // Only the day back leaves the range: the date meses months on is kept.
  Date alcanzada;
  // One month back from 1 Feb of year 100 is 1 Jan 100, and the day before that leaves the range.
  // The failure still writes alcanzada with the month step's result.
  EXPECT_EQ(failureNumber([&] { dates::TermEnd(ymd(100, 2, 1), -1, alcanzada); }), errOverflow);
  EXPECT_EQ(alcanzada, ymd(100, 1, 1));
  // The months themselves leave it: nothing is reached.
  alcanzada = Date{};
  // 15 Dec 9999 plus one month already leaves the range, so the call fails before alcanzada is
  // touched.
  EXPECT_EQ(failureNumber([&] { dates::TermEnd(ymd(9999, 12, 15), 1, alcanzada); }), errOverflow);
  EXPECT_EQ(alcanzada, Date{});
}

// For 15 and 30 the cases fit day-of-month plus dias counted in 30-day months, with day 31 taken
// as 30 and any excess carried into the next month. The result is cut to the real month length.
// Traces: 16 Mar plus 15 is 31, which carries to 1 Apr; 31 Mar is taken as 30, plus 15 gives 45,
// which is 15 Apr; 14 Feb plus 15 is 29, kept in 2024 and cut to 28 in 2023; 20 Dec plus 15 is 35,
// which is 5 Jan of the next year.
TEST(DateStepsTest, NextPayPeriodDateStepsOnTheCommercialMonth) {
  const struct {
    Date fecha;
    int32_t dias;
    Date expected;
  } cases[] = {
      {ymd(2024, 3, 10), 15, ymd(2024, 3, 25)},
      {ymd(2024, 3, 15), 15, ymd(2024, 3, 30)},
      {ymd(2024, 3, 16), 15, ymd(2024, 4, 1)},
      {ymd(2024, 3, 31), 15, ymd(2024, 4, 15)},
      {ymd(2023, 2, 14), 15, ymd(2023, 2, 28)},
      {ymd(2024, 2, 14), 15, ymd(2024, 2, 29)},
      {ymd(2024, 1, 31), 30, ymd(2024, 2, 29)},
      {ymd(2023, 1, 31), 30, ymd(2023, 2, 28)},
      {ymd(2024, 12, 20), 15, ymd(2025, 1, 5)},
      {ymd(2024, 12, 30), 30, ymd(2025, 1, 30)},
      {ymd(1850, 12, 16), 15, ymd(1851, 1, 1)},
      {at(2024, 3, 15, 10, 30), 15, ymd(2024, 3, 30)},  // the day built carries no time
      // Other counts keep the fifteen-day day rule within fecha's month.
      {ymd(2024, 3, 10), 7, ymd(2024, 3, 25)},
      {ymd(2024, 3, 20), 7, ymd(2024, 3, 5)},
  };
  // Each row is checked on its own; the trace shows start date and day count.
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(rt::DateValueText(c.fecha)) + " + " + std::to_string(c.dias));
    EXPECT_EQ(dates::NextPayPeriodDate(c.fecha, c.dias), c.expected);
  }
  // The year after 9999.
  EXPECT_EQ(failureNumber([] { dates::NextPayPeriodDate(ymd(9999, 12, 20), 15); }), errOverflow);
  // From 1 Dec 9999, thirty days carry into the month after December 9999, so this call fails too.
  EXPECT_EQ(failureNumber([] { dates::NextPayPeriodDate(ymd(9999, 12, 1), 30); }), errOverflow);
  // Staying inside December 9999 is still allowed: 10 plus 15 is 25.
  EXPECT_EQ(dates::NextPayPeriodDate(ymd(9999, 12, 10), 15), ymd(9999, 12, 25));
}

}  // namespace
}  // namespace brelmix::test
