/*
 * Checks calendar arithmetic on Date: adding months, years, weeks and minutes; counting day, hour
 * and minute boundaries; week and day numbers; and building dates from parts. Times before serial
 * 0 are covered through kBeforeEpoch and late-1899 dates. Results past year 100 or year 9999 must
 * report errOverflow, which is read through failureNumber.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "runtime/calendar.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::rt {
namespace {

using test::failureNumber;
using test::ymd;

// at builds a Date with a time of day. Seconds default to 0, so most cases give only hours and
// minutes.
Date at(int32_t y, int32_t m, int32_t d, int32_t h, int32_t n, int32_t s = 0) {
  return Date::fromParts(y, m, d, h, n, s);
}
// The serial is negative, yet its quarter day still reads forward as 06:00. The cases below use it
// to test times before serial 0.
const Date kBeforeEpoch = Date::fromSerial(-1.25);  // 29 December 1899, 06:00

// When the target month is shorter, the day is clamped to that month's last day and the time of
// day is kept: 31 January plus one month is 29 February in 2024 but 28 February in 2023.
TEST(CalendarTest, AddMonthsUsesTheLastDayWhenTheDayIsMissing) {
  const struct {
    Date from;
    int64_t months;
    Date expected;
  } cases[] = {
      {ymd(2024, 1, 31), 1, ymd(2024, 2, 29)},
      {ymd(2023, 1, 31), 1, ymd(2023, 2, 28)},
      {ymd(2024, 3, 31), -1, ymd(2024, 2, 29)},
      {ymd(2024, 5, 31), 1, ymd(2024, 6, 30)},
      {ymd(2024, 1, 15), 3, ymd(2024, 4, 15)},
      {ymd(2024, 11, 30), 2, ymd(2025, 1, 30)},
      {ymd(2024, 1, 15), -13, ymd(2022, 12, 15)},
      {at(2024, 1, 31, 23, 59, 59), 1, at(2024, 2, 29, 23, 59, 59)},
      {at(1899, 11, 30, 18, 0), 1, at(1899, 12, 30, 18, 0)},
      {kBeforeEpoch, -1, at(1899, 11, 29, 6, 0)},
      {ymd(100, 1, 31), 1, ymd(100, 2, 28)},
      {ymd(9999, 11, 30), 1, ymd(9999, 12, 30)},
  };
  for (const auto& c : cases) {
    // The serial of the starting date identifies the failing case in the output.
    SCOPED_TRACE(c.from.serial());
    EXPECT_EQ(AddMonths(c.from, c.months), c.expected);
  }
  // AddYears clamps 29 February the same way, to the 28th in 2025 and in 1900, which is not a leap
  // year, while 2028 and 1924 keep the 29th.
  EXPECT_EQ(AddYears(ymd(2024, 2, 29), 1), ymd(2025, 2, 28));
  EXPECT_EQ(AddYears(ymd(2024, 2, 29), 4), ymd(2028, 2, 29));
  EXPECT_EQ(AddYears(ymd(2024, 2, 29), -100), ymd(1924, 2, 29));
  EXPECT_EQ(AddYears(ymd(2000, 2, 29), -100), ymd(1900, 2, 28));
}

// Results outside 1 January 100 to 31 December 9999, and counts at the int64 limits, must report
// errOverflow rather than wrap around.
TEST(CalendarTest, AdditionsBeyondTheRangeOverflow) {
  EXPECT_EQ(failureNumber([] { AddMonths(ymd(9999, 12, 1), 1); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddMonths(ymd(100, 1, 31), -1); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddMonths(ymd(2024, 1, 1), std::numeric_limits<int64_t>::max()); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddMonths(ymd(2024, 1, 1), std::numeric_limits<int64_t>::min()); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddYears(ymd(2024, 1, 1), std::numeric_limits<int64_t>::max()); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddWeeks(ymd(9999, 12, 25), 1); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddWeeks(ymd(2024, 1, 1), std::numeric_limits<int64_t>::min()); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddMinutes(at(9999, 12, 31, 23, 59), 1); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddMinutes(ymd(100, 1, 1), -1); }), errOverflow);
  EXPECT_EQ(failureNumber([] { AddMinutes(ymd(2024, 1, 1), std::numeric_limits<int64_t>::max()); }), errOverflow);
  // 23:58 plus one minute is 23:59 on the last day, still in range, so no failure (0) is reported;
  // one minute more overflows.
  EXPECT_EQ(failureNumber([] { AddMinutes(at(9999, 12, 31, 23, 58), 1); }), 0);
}

TEST(CalendarTest, WeeksAndMinutesMoveTheTimeLine) {
  EXPECT_EQ(AddWeeks(at(2024, 2, 26, 8, 0), 1), at(2024, 3, 4, 8, 0));
  EXPECT_EQ(AddWeeks(ymd(2024, 1, 3), -1), ymd(2023, 12, 27));
  EXPECT_EQ(AddMinutes(at(2024, 3, 15, 10, 30), 90), at(2024, 3, 15, 12, 0));
  EXPECT_EQ(AddMinutes(at(2024, 3, 15, 23, 30), 60), at(2024, 3, 16, 0, 30));
  EXPECT_EQ(AddMinutes(kBeforeEpoch, 60), at(1899, 12, 29, 7, 0));
  // Crossing serial 0 forwards and then backwards by 45 minutes gives back the same times, so
  // minutes add evenly across the sign of the serial.
  EXPECT_EQ(AddMinutes(at(1899, 12, 29, 23, 30), 45), at(1899, 12, 30, 0, 15));
  EXPECT_EQ(AddMinutes(at(1899, 12, 30, 0, 15), -45), at(1899, 12, 29, 23, 30));
}

// Differences count the day, hour or minute boundaries crossed, not whole elapsed spans: 23:59 to
// 00:01 is one day. Swapping the arguments negates the result.
TEST(CalendarTest, DifferencesCountBoundaries) {
  EXPECT_EQ(DayDiff(ymd(2024, 3, 1), ymd(2024, 3, 31)), 30);
  EXPECT_EQ(DayDiff(ymd(2024, 3, 31), ymd(2024, 3, 1)), -30);
  EXPECT_EQ(DayDiff(at(2024, 3, 1, 23, 59), at(2024, 3, 2, 0, 1)), 1);
  EXPECT_EQ(DayDiff(at(2024, 3, 2, 0, 1), at(2024, 3, 1, 23, 59)), -1);
  // Before serial 0 as well, 23:00 on the 28th to 01:00 on the 29th crosses midnight once and
  // gives 1, while 06:00 to 23:00 on the same day gives 0.
  EXPECT_EQ(DayDiff(at(1899, 12, 28, 23, 0), at(1899, 12, 29, 1, 0)), 1);
  EXPECT_EQ(DayDiff(kBeforeEpoch, at(1899, 12, 29, 23, 0)), 0);

  EXPECT_EQ(HourDiff(at(2024, 3, 15, 10, 59), at(2024, 3, 15, 11, 0)), 1);
  EXPECT_EQ(HourDiff(at(2024, 3, 15, 10, 0), at(2024, 3, 15, 10, 59, 59)), 0);
  EXPECT_EQ(HourDiff(at(1899, 12, 29, 23, 30), at(1899, 12, 30, 0, 30)), 1);
  // 22:30 to 23:10 crosses 23:00, so the result is one hour although only 40 minutes pass.
  EXPECT_EQ(HourDiff(at(1899, 12, 29, 22, 30), at(1899, 12, 29, 23, 10)), 1);
  EXPECT_EQ(HourDiff(at(2024, 3, 16, 0, 0), at(2024, 3, 15, 23, 59)), -1);

  EXPECT_EQ(MinuteDiff(at(2024, 3, 15, 10, 0, 59), at(2024, 3, 15, 10, 1, 0)), 1);
  EXPECT_EQ(MinuteDiff(at(2024, 3, 15, 10, 0, 0), at(2024, 3, 15, 10, 0, 59)), 0);
  EXPECT_EQ(MinuteDiff(at(1899, 12, 29, 23, 59, 30), at(1899, 12, 30, 0, 0, 10)), 1);
  // 3615899 days from 1 January 100 to 31 December 9999, times 1440 minutes a day, must come out
  // exactly without overflow.
  EXPECT_EQ(MinuteDiff(ymd(100, 1, 1), ymd(9999, 12, 31)), int64_t{3615899} * 1440);
}

// Week 1 holds 1 January, and a new week begins on each Monday or each Sunday. 2000 began on a
// Saturday, so its Sunday 31 December opens week 54 counted from Sunday but stays in week 53
// counted from Monday.
TEST(CalendarTest, WeekNumbersForBothWeekStarts) {
  const struct {
    Date d;
    int32_t monday;
    int32_t sunday;
  } cases[] = {
      {ymd(2024, 1, 1), 1, 1},  // Monday
      {ymd(2024, 1, 6), 1, 1},  // Saturday
      {ymd(2024, 1, 7), 1, 2},  // Sunday: still week 1 from Monday, week 2 from Sunday
      {ymd(2024, 1, 8), 2, 2},          {ymd(2024, 12, 31), 53, 53}, {ymd(2022, 1, 1), 1, 1},  // Saturday
      {ymd(2022, 1, 2), 1, 2},                                                                 // Sunday
      {ymd(2022, 1, 3), 2, 2},          {ymd(2000, 12, 31), 53, 54}, {ymd(1900, 1, 1), 1, 1},
      {at(1899, 12, 31, 6, 0), 53, 53},  // a Sunday
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d.serial());
    EXPECT_EQ(WeekOfYear(c.d, WeekStart::Monday), c.monday);
    EXPECT_EQ(WeekOfYear(c.d, WeekStart::Sunday), c.sunday);
  }
  // Days are numbered from 1 on the chosen first day: a Friday is 6 counted from Sunday and 5
  // counted from Monday, and a Sunday is 7 counted from Monday.
  EXPECT_EQ(DayOfWeek(ymd(2024, 3, 15), WeekStart::Sunday), 6);  // a Friday
  EXPECT_EQ(DayOfWeek(ymd(2024, 3, 15), WeekStart::Monday), 5);
  EXPECT_EQ(DayOfWeek(ymd(2024, 3, 17), WeekStart::Monday), 7);
  EXPECT_EQ(DayOfWeek(kBeforeEpoch, WeekStart::Sunday), 6);
  // 2024 is a leap year, so 31 December is day 366. 1 March 2023 is day 60 (31 + 28 + 1).
  EXPECT_EQ(DayOfYear(ymd(2024, 12, 31)), 366);
  EXPECT_EQ(DayOfYear(ymd(2023, 3, 1)), 60);
}

// Two-digit years are read as 24 → 2024 and 30 → 1930. Months and days out of range roll over into
// the neighbouring month or year.
TEST(CalendarTest, BuildDateNormalisesAndReadsShortYears) {
  EXPECT_EQ(BuildDate(24, 2, 1), ymd(2024, 2, 1));
  EXPECT_EQ(BuildDate(30, 2, 1), ymd(1930, 2, 1));
  // Month 13 of 1999 rolls over to January 2000.
  EXPECT_EQ(BuildDate(99, 13, 1), ymd(2000, 1, 1));
  EXPECT_EQ(BuildDate(2024, 0, 1), ymd(2023, 12, 1));
  // Day 0 means the last day of the previous month, here 29 February 2024.
  EXPECT_EQ(BuildDate(2024, 3, 0), ymd(2024, 2, 29));
  EXPECT_EQ(BuildDate(100, 1, 1), ymd(100, 1, 1));
  // A negative year, a year past 9999, and a rollover that lands before 1 January 100 all report
  // errOverflow. Year 100 itself is kept as given.
  EXPECT_EQ(failureNumber([] { BuildDate(-1, 1, 1); }), errOverflow);
  EXPECT_EQ(failureNumber([] { BuildDate(10000, 1, 1); }), errOverflow);
  EXPECT_EQ(failureNumber([] { BuildDate(100, 1, 0); }), errOverflow);
}

// Unlike BuildDate, DayText never rolls over: any day, month or year that names no real date
// yields nullopt. Short years follow the same reading, 99 → 1999 and 0 → 2000.
TEST(CalendarTest, DayTextNamesOnlyExistingDays) {
  const struct {
    int32_t d, m, y;
    std::optional<Date> expected;
  } cases[] = {
      {29, 2, 2024, ymd(2024, 2, 29)}, {29, 2, 2023, std::nullopt},     {31, 4, 2024, std::nullopt},
      {29, 2, 1900, std::nullopt},     {29, 2, 2000, ymd(2000, 2, 29)}, {1, 13, 2024, std::nullopt},
      {1, 0, 2024, std::nullopt},      {0, 1, 2024, std::nullopt},      {1, 1, 10000, std::nullopt},
      {28, 2, 99, ymd(1999, 2, 28)},   {29, 2, 0, ymd(2000, 2, 29)},    {31, 12, 9999, ymd(9999, 12, 31)},
      {1, 1, 100, ymd(100, 1, 1)},     {-1, 1, 2024, std::nullopt},     {1, 1, -2024, std::nullopt},
      {12, 13, 2024, std::nullopt},  // never read month-first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.d) + "/" + std::to_string(c.m) + "/" + std::to_string(c.y));
    const std::optional<Date> got = DayText(c.d, c.m, c.y);
    // ASSERT_EQ ends the whole test on a mismatch, so the dereference below runs only when both
    // sides agree on having a value.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(*got, *c.expected);
    }
  }
}

}  // namespace
}  // namespace brelmix::rt
