// Differences between two dates: days, years, hours, hours-and-minutes.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "dates/date_differences.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

// 29 December 1899, 06:00: a serial before the epoch whose fraction counts forward.
const Date kBeforeEpoch = Date::fromSerial(-1.25);

TEST(DateDifferencesTest, DaysBetweenCountsDatePartsAndOptionallyBothEnds) {
  const struct {
    Date a, b;
    bool incluirDia;
    int32_t expected;
  } cases[] = {
      {ymd(2024, 3, 1), ymd(2024, 3, 31), true, 31},
      {ymd(2024, 3, 1), ymd(2024, 3, 31), false, 30},
      {ymd(2024, 3, 31), ymd(2024, 3, 1), false, -30},
      {at(2024, 3, 1, 23, 59), at(2024, 3, 2, 0, 1), false, 1},
      {ymd(2024, 2, 28), ymd(2024, 3, 1), false, 2},
      {kBeforeEpoch, Date{}, false, 1},
      {at(1899, 12, 28, 23, 0), at(1899, 12, 29, 1, 0), false, 1},
      {ymd(100, 1, 1), ymd(9999, 12, 31), true, 3615900},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(dates::DaysBetween(c.a, c.b, c.incluirDia), c.expected);
  }
}

TEST(DateDifferencesTest, YearsBetweenRoundsWholeYearsToEven) {
  const Date from = ymd(2023, 1, 1);
  const struct {
    int32_t dias;
    int32_t annos;
  } cases[] = {{547, 1}, {548, 2}, {364, 0}, {365, 1}, {730, 2}, {912, 2}, {913, 3}, {-400, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dias);
    EXPECT_EQ(dates::YearsBetween(from, from.addDays(c.dias)), c.annos);
  }
}

TEST(DateDifferencesTest, HoursBetweenCountsHourBoundaries) {
  const struct {
    Date a, b;
    int32_t expected;
  } cases[] = {
      {at(2024, 3, 15, 10, 59), at(2024, 3, 15, 11, 0), 1},     {at(2024, 3, 15, 10, 0), at(2024, 3, 15, 10, 59), 0},
      {at(2024, 3, 15, 10, 59, 59), at(2024, 3, 15, 11, 0), 1}, {at(2024, 3, 15, 11, 0), at(2024, 3, 15, 10, 59), -1},
      {at(1899, 12, 29, 23, 30), at(1899, 12, 30, 0, 30), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(dates::HoursBetween(c.a, c.b, false), c.expected);
  }
  const Date base = at(2024, 3, 15, 0, 0);
  const struct {
    int32_t horas;
    int32_t dias;
  } enDias[] = {{36, 2}, {60, 2}, {84, 4}, {12, 0}, {-36, -2}};
  for (const auto& c : enDias) {
    SCOPED_TRACE(c.horas);
    EXPECT_EQ(dates::HoursBetween(base, base.addDays(c.horas / 24.0), true), c.dias);
  }
}

TEST(DateDifferencesTest, HoursAndMinutesBetweenWritesHMM) {
  const Date base = at(2024, 3, 15, 10, 0);
  const struct {
    int32_t minutos;
    double expected;
  } cases[] = {{90, 1.30}, {125, 2.05}, {45, 0.45}, {-90, -0.90}, {60, 1.0}, {0, 0.0}, {1439, 23.59}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutos);
    EXPECT_DOUBLE_EQ(dates::HoursAndMinutesBetween(base, base.addDays(c.minutos / 1440.0)), c.expected);
  }
  // Minutes across the whole range do not fit in a Long.
  EXPECT_EQ(failureNumber([] { dates::HoursAndMinutesBetween(ymd(100, 1, 1), ymd(9999, 12, 31)); }), errOverflow);
}

}  // namespace
}  // namespace brelmix::test
