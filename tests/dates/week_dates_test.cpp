// Dates found by week number.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "brelmix/Error.hpp"
#include "dates/week_dates.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

TEST(WeekDatesTest, WeekDateFindsTheFirstDayOfAMondayWeek) {
  const struct {
    int32_t anno, mes, semana;
    Date expected;
  } cases[] = {
      {2024, 1, 1, ymd(2024, 1, 1)},  // a Monday, week 1
      {2024, 1, 2, ymd(2024, 1, 8)},
      {2024, 3, 9, ymd(2024, 3, 1)},  // day 1 is already in week 9
      {2024, 3, 11, ymd(2024, 3, 11)},
      {2024, 1, 60, ymd(2025, 1, 1)},  // beyond the last week: 1 January of the next year
      {2024, 3, 2, ymd(2025, 1, 1)},   // a week already past in that month
      {2022, 1, 1, ymd(2022, 1, 1)},   // a Saturday: week 1 is two days long
      {2022, 1, 2, ymd(2022, 1, 3)},
      {2024, 12, 53, ymd(2024, 12, 30)},
      {24, 1, 2, ymd(2024, 1, 8)},  // a two-digit year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mes) + " w" + std::to_string(c.semana));
    Date alcanzada;
    EXPECT_EQ(dates::WeekDate(c.anno, c.mes, c.semana, alcanzada), c.expected);
    EXPECT_EQ(alcanzada, c.expected);
  }
}

TEST(WeekDatesTest, WeekDateKeepsTheDateReachedWhenTheSearchRunsOffTheRange) {
  Date alcanzada;
  EXPECT_EQ(failureNumber([&] { dates::WeekDate(9999, 12, 60, alcanzada); }), errOverflow);
  EXPECT_EQ(alcanzada, ymd(9999, 12, 31));
  // A year that builds no first day reaches nothing.
  alcanzada = Date{};
  EXPECT_EQ(failureNumber([&] { dates::WeekDate(10000, 1, 1, alcanzada); }), errOverflow);
  EXPECT_EQ(alcanzada, Date{});
}

TEST(WeekDatesTest, WeeksForwardMovesOnlyForward) {
  const Date fecha = at(2024, 3, 15, 8, 0);
  EXPECT_EQ(dates::WeeksForward(fecha, 11, 13), at(2024, 3, 29, 8, 0));
  EXPECT_EQ(dates::WeeksForward(fecha, 13, 11), fecha);
  EXPECT_EQ(dates::WeeksForward(fecha, 11, 11), fecha);
  EXPECT_EQ(failureNumber([] { dates::WeeksForward(ymd(9999, 12, 20), 1, 3); }), errOverflow);
  // So many weeks leave the supported range.
  EXPECT_EQ(failureNumber([&] {
              dates::WeeksForward(fecha, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
            }),
            errOverflow);
}

}  // namespace
}  // namespace brelmix::test
