/*
 * Tests the Date value, a serial count of days from 30 December 1899 (serial 0) with the time of
 * day as the fraction, and the civil calendar helpers. Building from parts normalises out-of-range
 * months, days and time fields, and reading back rounds to the nearest second. Before the epoch
 * the whole part counts days backward while the fraction still counts time forward, which shapes
 * arithmetic and ordering. Values outside years 100 to 9999, and NaN, make construction fail,
 * observed through failureNumber.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "brelmix/Date.hpp"
#include "runtime/civil.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix {
namespace {

using test::failureNumber;

// Each field check prints the serial on failure, so a bad table row can be located.
void expectCivil(Date d, int32_t y, int32_t m, int32_t day) {
  CivilDate c = d.civil();
  EXPECT_EQ(c.year, y) << d.serial();
  EXPECT_EQ(c.month, m) << d.serial();
  EXPECT_EQ(c.day, day) << d.serial();
}

void expectTime(Date d, int32_t h, int32_t n, int32_t s) {
  TimeOfDay t = d.time();
  EXPECT_EQ(t.hour, h) << d.serial();
  EXPECT_EQ(t.minute, n) << d.serial();
  EXPECT_EQ(t.second, s) << d.serial();
}

// Each row checks both directions: from parts to serial and weekday, then from serial back to
// parts. 1 January 1900 is serial 2 and 1 March 1900 is 2+31+28 = 61, so the count treats 1900 as
// a non-leap year.
TEST(Date, SerialsOfKnownDays) {
  struct Case {
    int32_t y, m, d;
    double serial;
    int32_t weekday;  // 1 Sunday .. 7 Saturday
  } cases[] = {
      {1899, 12, 30, 0, 7},    {1899, 12, 29, -1, 6},   {1900, 1, 1, 2, 2},      {1900, 3, 1, 61, 5},
      {2024, 3, 15, 45366, 6}, {2024, 2, 29, 45351, 5}, {100, 1, 1, -657434, 6}, {9999, 12, 31, 2958465, 6},
  };
  for (const auto& c : cases) {
    Date d = Date::fromParts(c.y, c.m, c.d);
    EXPECT_EQ(d.serial(), c.serial) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(d.weekday(), c.weekday) << c.serial;
    expectCivil(Date::fromSerial(c.serial), c.y, c.m, c.d);
  }
}

// Months carry into the year in steps of twelve: month 25 of 2024 is 24 months after January,
// giving January 2026. Days then count from the first of the normalised month. So (2024, 0, 0)
// first becomes December 2023, and day 0 is the day before 1 December, which is 30 November.
TEST(Date, FromPartsNormalisesMonthsAndDays) {
  struct Case {
    int32_t y, m, d;
    int32_t ey, em, ed;
  } cases[] = {
      {2024, 0, 15, 2023, 12, 15},  // month 0: December of the previous year
      {2024, 13, 1, 2025, 1, 1},    // month 13: January of the next
      {2024, -1, 1, 2023, 11, 1},
      {2024, 25, 1, 2026, 1, 1},
      {2024, 3, 0, 2024, 2, 29},  // day 0: last day of the
                                  // previous month
      {2023, 3, 0, 2023, 2, 28},
      {2024, 1, 0, 2023, 12, 31},
      {2024, 1, -1, 2023, 12, 30},
      {2024, 1, 32, 2024, 2, 1},
      {2023, 2, 29, 2023, 3, 1},
      {2024, 13, 0, 2024, 12, 31},
      {2024, 0, 0, 2023, 11, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
    expectCivil(Date::fromParts(c.y, c.m, c.d), c.ey, c.em, c.ed);
  }
  // Hours, minutes and seconds spill over too.
  Date d = Date::fromParts(2024, 3, 15, 25, 61, 61);
  expectCivil(d, 2024, 3, 16);
  expectTime(d, 2, 2, 1);
  // fromTime normalises the same way: 90 minutes become 01:30.
  expectTime(Date::fromTime(0, 90, 0), 1, 30, 0);
}

// -1.25 is day -1 plus 0.25 forward, which is 06:00, not six hours before 29 December. dayPart
// keeps -1 and timeFraction stays positive.
TEST(Date, BeforeTheEpochTheFractionStillCountsForward) {
  Date d = Date::fromParts(1899, 12, 29, 6, 0, 0);
  EXPECT_EQ(d.serial(), -1.25);
  expectCivil(Date::fromSerial(-1.25), 1899, 12, 29);
  expectTime(Date::fromSerial(-1.25), 6, 0, 0);
  expectTime(Date::fromSerial(-1.75), 18, 0, 0);
  // Day -2 (28 December) plus 0.75 for 18:00 is written -2.75.
  EXPECT_EQ(Date::fromParts(1899, 12, 28, 18, 0, 0).serial(), -2.75);
  EXPECT_EQ(Date::fromSerial(-1.25).weekday(), 6);
  EXPECT_EQ(Date::fromSerial(-1.25).dayPart(), -1.0);
  EXPECT_EQ(Date::fromSerial(-1.25).timeFraction(), 0.25);
  EXPECT_EQ(Date::fromSerial(-1.25).dateOnly().serial(), -1.0);
  // -0.25 and 0.25 are the same moment: 30 December 1899, 06:00.
  expectCivil(Date::fromSerial(-0.25), 1899, 12, 30);
  expectTime(Date::fromSerial(-0.25), 6, 0, 0);
}

// addDays moves only the day and keeps the time: -1.25 plus two days is day 1 at 06:00, which is
// 1.25 and not the plain sum 0.75.
TEST(Date, AddDaysMovesAcrossTheEpochKeepingTheTime) {
  EXPECT_EQ(Date::fromSerial(-1.25).addDays(2).serial(), 1.25);
  EXPECT_EQ(Date::fromSerial(0.25).addDays(-1).serial(), -1.25);
  // Day 0 minus three is day -3, and the 0.75 fraction stays, giving -3.75.
  EXPECT_EQ(Date::fromSerial(0.75).addDays(-3).serial(), -3.75);  // 27 December, 18:00
  EXPECT_EQ(Date::fromSerial(45366.5).addDays(1).serial(), 45367.5);
}

// Ordering compares the day first and the time second, not the raw doubles.
TEST(Date, ChronologicalOrderBeforeTheEpoch) {
  // -1.25 (06:00) comes before -1.5 (12:00) on 29 December 1899, though -1.25 > -1.5.
  EXPECT_LT(Date::fromSerial(-1.25), Date::fromSerial(-1.5));
  // -1.75 is 29 December 18:00, and -0.5 is day 0 (30 December) at 12:00.
  EXPECT_LT(Date::fromSerial(-1.75), Date::fromSerial(-0.5));
  // -2.0 is midnight on 28 December, before 18:00 on the 29th.
  EXPECT_LT(Date::fromSerial(-2.0), Date::fromSerial(-1.75));
  EXPECT_LT(Date::fromSerial(-0.5), Date::fromSerial(0.75));
  EXPECT_GT(Date::fromSerial(45366), Date::fromSerial(-657434));
}

TEST(Date, RangeEndsAndOverflow) {
  expectCivil(Date::fromParts(9999, 12, 31, 23, 59, 59), 9999, 12, 31);
  expectTime(Date::fromParts(9999, 12, 31, 23, 59, 59), 23, 59, 59);
  // On a negative day the time fraction moves the serial further below zero, so noon on the first
  // allowed day goes under that day's whole serial and is still accepted.
  Date firstDayNoon = Date::fromParts(100, 1, 1, 12, 0, 0);  // serial below -657434
  expectCivil(firstDayNoon, 100, 1, 1);
  expectTime(firstDayNoon, 12, 0, 0);
  EXPECT_EQ(firstDayNoon.serial(), -657434.5);

  // Each call in this block leaves years 100 to 9999 by date, by hour 24, by a NaN serial or by a
  // step past an end, and each must fail with number 6.
  EXPECT_EQ(failureNumber([] { Date::fromParts(9999, 12, 32); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromParts(9999, 12, 31, 24, 0, 0); }), 6);
  // Day 0 of January in year 100 is 31 December of year 99.
  EXPECT_EQ(failureNumber([] { Date::fromParts(100, 1, 0); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromParts(99, 12, 31); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromParts(2000000, 1, 1); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromSerial(2958466.0); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromSerial(2958465.999999); }), 6);  // would read as year 10000
  EXPECT_EQ(failureNumber([] { Date::fromSerial(-657435.0); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromSerial(std::nan("")); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromParts(9999, 12, 31).addDays(1); }), 6);
  EXPECT_EQ(failureNumber([] { Date::fromParts(100, 1, 1).addDays(-1); }), 6);
  // -657434.999 is day -657434 with a 0.999 fraction, just before midnight on 1 January 100, so no
  // failure is raised.
  EXPECT_EQ(failureNumber([] { Date::fromSerial(-657434.999); }), 0);
}

// A moment 0.4 seconds short of midnight rounds up, so the civil date and the weekday move to the
// next day.
TEST(Date, CivilReadingRoundsToTheNearestSecond) {
  const double second = 1.0 / 86400.0;
  Date almostMidnight = Date::fromSerial(45366.0 + 1.0 - 0.4 * second);
  expectCivil(almostMidnight, 2024, 3, 16);
  expectTime(almostMidnight, 0, 0, 0);
  // 37829.4 seconds is 10 h (36000) + 30 min (1800) + 29.4 s, so it reads as 10:30:29, while 29.6
  // s reads as 10:30:30.
  expectTime(Date::fromSerial(45366.0 + (37829.4) * second), 10, 30, 29);
  expectTime(Date::fromSerial(45366.0 + (37829.6) * second), 10, 30, 30);
  // Before the epoch: 29 December 1899 23:59:59.6 reads as the next midnight.
  Date beforeEpoch = Date::fromSerial(-(2.0 - 0.4 * second));
  expectCivil(beforeEpoch, 1899, 12, 30);
  expectTime(beforeEpoch, 0, 0, 0);
  EXPECT_EQ(almostMidnight.weekday(), 7);  // Saturday 16 March 2024
}

// Century years count as leap only when divisible by 400, so 2000 and 400 are leap years and 1900
// and 100 are not. daysInMonth applies this to February.
TEST(Date, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(rt::isLeapYear(2024));
  EXPECT_TRUE(rt::isLeapYear(2000));
  EXPECT_TRUE(rt::isLeapYear(400));
  EXPECT_FALSE(rt::isLeapYear(1900));
  EXPECT_FALSE(rt::isLeapYear(2023));
  EXPECT_FALSE(rt::isLeapYear(100));
  EXPECT_EQ(rt::daysInMonth(2024, 2), 29);
  EXPECT_EQ(rt::daysInMonth(2023, 2), 28);
  EXPECT_EQ(rt::daysInMonth(1900, 2), 28);
  EXPECT_EQ(rt::daysInMonth(2024, 4), 30);
  EXPECT_EQ(rt::daysInMonth(2024, 12), 31);
  EXPECT_EQ(rt::daysInMonth(2024, 1), 31);
}

}  // namespace
}  // namespace brelmix
