// Durations: "h:mm" texts and days in words.
#include <gtest/gtest.h>

#include <limits>

#include "brelmix/Error.hpp"
#include "dates/durations.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// The texts are read with the regional decimal symbol: fixed settings.
using DurationsTest = PlatformTest;

TEST_F(DurationsTest, AddDurationAddsAnHourAndMinuteText) {
  const Date fecha = at(2024, 3, 15, 10, 30);
  const struct {
    const char16_t* hora;
    Date expected;
  } cases[] = {
      {u"2:15", at(2024, 3, 15, 12, 45)},
      {u"", fecha},
      {u"   ", fecha},
      {u"3", at(2024, 3, 15, 13, 30)},
      {u"1:90", at(2024, 3, 15, 13, 0)},
      {u":45", at(2024, 3, 15, 11, 15)},
      {u"abc", fecha},
      {u" 14 : 00", at(2024, 3, 16, 0, 30)},
      {u"-1:30", at(2024, 3, 15, 10, 0)},
      {u"2.5:00", at(2024, 3, 15, 12, 30)},  // 2.5 rounds to 2
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.hora));
    EXPECT_EQ(dates::AddDuration(fecha, c.hora), c.expected);
  }
  // Crossing the day before the epoch works like any other step.
  EXPECT_EQ(dates::AddDuration(at(1899, 12, 29, 23, 0), u"1:30"), at(1899, 12, 30, 0, 30));
  // Hours beyond a Long, minutes beyond a Long, a date beyond the range.
  for (const char16_t* hora : {u"1E10:00", u"40000000:00"}) {
    SCOPED_TRACE(toUtf8(hora));
    EXPECT_EQ(failureNumber([&] { dates::AddDuration(fecha, hora); }), errOverflow);
  }
  EXPECT_EQ(failureNumber([] { dates::AddDuration(at(9999, 12, 31, 23, 0), u"2:00"); }), errOverflow);
}

// DecimalHours turns h:mm into hours plus minutes over 60, rounded to two decimals. So 7:05 is
// 7.0833, giving 7.08, and 7:59 gives 7.98. Minutes of 60 or below zero, empty text, ":30" and "7"
// with no colon give -1, yet "0" gives 0, "7:" gives 7 and "x:30" gives 0.5. The second argument
// is the decimal symbol, and a comma locale reads the same texts alike.
TEST_F(DurationsTest, DecimalHoursReadsHMM) {
  const struct {
    const char16_t* hora;
    double expected;
  } cases[] = {
      {u"7:30", 7.5}, {u"7:60", -1},  {u":30", -1},    {u"7", -1},       {u"0", 0},
      {u"", -1},      {u"7:", 7},     {u"7:05", 7.08}, {u"7:59", 7.98},  {u"7:abc", 7},
      {u"x:30", 0.5}, {u"12:00", 12}, {u"7:-5", -1},   {u"07:15", 7.25}, {u"100:45", 100.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.hora));
    EXPECT_DOUBLE_EQ(dates::DecimalHours(c.hora, u"."), c.expected);
  }
  useCommaLocale();
  EXPECT_DOUBLE_EQ(dates::DecimalHours(u"7:30", u","), 7.5);
  EXPECT_DOUBLE_EQ(dates::DecimalHours(u"7:05", u","), 7.08);
}

// Months count as 30 days and years as 360, and singular or plural words follow each count. 400 is
// 360 + 30 + 10, giving 1 año 1 mes 10 días. The largest 32-bit count, 2147483647, is 5965232
// years (2147483520 days) plus 127 days, which is 4 months and 7 days. Zero and negative counts
// are given as days alone.
TEST_F(DurationsTest, DurationInWordsUsesThirtyDayMonthsAndYearsOfTwelve) {
  const struct {
    int32_t dias;
    const char16_t* expected;
  } cases[] = {
      {31, u"1 mes"},          {30, u"1 mes"},
      {29, u"29 días"},        {360, u"1 año"},
      {-3, u"-3 días"},        {0, u"0 días"},
      {1, u"1 día"},           {2, u"2 días"},
      {45, u"1 mes 15 días"},  {61, u"2 meses 1 día"},
      {59, u"1 mes 29 días"},  {60, u"2 meses"},
      {365, u"1 año 5 días"},  {400, u"1 año 1 mes 10 días"},
      {750, u"2 años 1 mes"},  {390, u"1 año 1 mes"},
      {420, u"1 año 2 meses"}, {721, u"2 años 1 día"},
      {32, u"1 mes 2 días"},   {std::numeric_limits<int32_t>::max(), u"5965232 años 4 meses 7 días"},
  };
  // The trace shows the day count of the failing row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dias);
    EXPECT_EQ(dates::DurationInWords(c.dias), c.expected);
  }
}

}  // namespace
}  // namespace brelmix::test
