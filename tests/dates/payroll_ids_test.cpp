// Payroll period identifiers: "yyyymm" + sub-period.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "brelmix/Error.hpp"
#include "dates/month_days.hpp"
#include "dates/payroll_ids.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// The days are built from day-first texts: fixed regional settings.
class PayrollIdsTest : public PlatformTest {
 protected:
  // Wraps PayrollPeriodDay with a last-day callback that passes the identifier's month and year to
  // LastDayOfMonth with a default Date, so both always come from the identifier. An empty optional
  // means the identifier is too short.
  static std::optional<Date> day(StringView periodo, StringView tipo, int16_t extremo) {
    return dates::PayrollPeriodDay(periodo, tipo, extremo,
                                   [](int16_t mes, int16_t anno) { return dates::LastDayOfMonth(Date{}, mes, anno); });
  }
};

// The code is trimmed and then matched in exact case: lower-case q, an empty code and an unknown X
// all count as one sub-period.
TEST_F(PayrollIdsTest, SubPeriodsPerMonthByKind) {
  const struct {
    const char16_t* tipo;
    int32_t expected;
  } cases[] = {{u"Q", 2}, {u"S", 4}, {u"D", 3}, {u"M", 1}, {u" Q ", 2}, {u"X", 1}, {u"", 1}, {u"q", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.tipo));
    EXPECT_EQ(dates::SubPeriodsPerMonth(c.tipo), c.expected);
  }
}

// Values under 10 get a leading zero, and wider numbers are written in full rather than cut.
TEST_F(PayrollIdsTest, MonthDigitsWritesTwoDigits) {
  EXPECT_EQ(dates::MonthDigits(5), u"05");
  EXPECT_EQ(dates::MonthDigits(12), u"12");
  EXPECT_EQ(dates::MonthDigits(0), u"00");
  EXPECT_EQ(dates::MonthDigits(123), u"123");
}

// The year is padded to four digits, so 100 gives "0100". Unlike SubPeriodsPerMonth, SubPeriodOf
// trims and accepts lower case. S splits the month after days 7, 15 and 22, and D after 10 and 20.
// M gives "01", and an unknown or empty kind gives no sub-period.
TEST_F(PayrollIdsTest, PeriodMonthAndSubPeriodOfADay) {
  EXPECT_EQ(dates::PeriodMonth(ymd(2024, 3, 15)), u"202403");
  EXPECT_EQ(dates::PeriodMonth(at(2024, 12, 31, 23, 59)), u"202412");
  EXPECT_EQ(dates::PeriodMonth(ymd(100, 1, 1)), u"010001");
  const struct {
    int32_t dia;
    const char16_t* tipo;
    const char16_t* expected;
  } cases[] = {
      {15, u"Q", u"01"},  {16, u"q", u"02"}, {23, u"S", u"04"}, {31, u"D", u"03"}, {5, u"X", u""},    {5, u"M", u"01"},
      {7, u" s ", u"01"}, {8, u"S", u"02"},  {15, u"S", u"02"}, {16, u"S", u"03"}, {22, u"S", u"03"}, {10, u"D", u"01"},
      {11, u"D", u"02"},  {20, u"D", u"02"}, {21, u"D", u"03"}, {1, u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.dia) + " " + toUtf8(c.tipo));
    EXPECT_EQ(dates::SubPeriodOf(c.dia, c.tipo), c.expected);
  }
}

// A month's last sub-period moves to "01" of the next month, and December rolls the year. A
// six-character identifier counts as sub-period 01, so "202412" under Q moves to "20241202". A
// lower-case kind steps whole months, and an identifier of five characters or none gives an empty
// text.
TEST_F(PayrollIdsTest, NextPayrollPeriodStepsToTheNextSubPeriod) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    const char16_t* expected;
  } cases[] = {
      {u"20241202", u"Q", u"20250101"},
      {u"20240501", u"Q", u"20240502"},
      {u"20240304", u"S", u"20240401"},
      {u"202403", u"M", u"20240401"},
      {u"20240301", u"S", u"20240302"},
      {u"20240302", u"S", u"20240303"},
      {u"20240303", u"S", u"20240304"},
      {u"20240301", u"D", u"20240302"},
      {u"20240302", u"D", u"20240303"},
      {u"20241203", u"D", u"20250101"},
      {u"202412", u"Q", u"20241202"},
      {u"20240502", u" Q ", u"20240601"},
      {u"20240501", u"q", u"20240601"},  // kinds are compared in their exact case
      {u"20245", u"Q", u""},
      {u"", u"M", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo));
    EXPECT_EQ(dates::NextPayrollPeriod(c.periodo, c.tipo), c.expected);
  }
  // Year or month characters that are not digits.
  EXPECT_EQ(failureNumber([] { dates::NextPayrollPeriod(u"2O240102", u"M"); }), errTypeMismatch);
  // Non-digit year or month characters fail with errTypeMismatch rather than giving an empty text.
  EXPECT_EQ(failureNumber([] { dates::NextPayrollPeriod(u"2024xx02", u"Q"); }), errTypeMismatch);
}

// A first sub-period gives an empty text rather than the last one of the month before. So do an M
// kind and a too-short identifier, while a leading space in the kind is trimmed.
TEST_F(PayrollIdsTest, PreviousPayrollPeriodStaysWithinTheMonth) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    const char16_t* expected;
  } cases[] = {
      {u"20240302", u"Q", u"20240301"},
      {u"20240301", u"Q", u""},
      {u"20240302", u"S", u"20240301"},
      {u"20240303", u"S", u"20240302"},
      {u"20240304", u"S", u"20240303"},
      {u"20240301", u"S", u""},
      {u"20240302", u"D", u"20240301"},
      {u"20240303", u"D", u"20240302"},
      {u"20240301", u"D", u""},
      {u"20240302", u"M", u""},
      {u"2024", u"Q", u""},
      {u"20240302", u" Q", u"20240301"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo));
    EXPECT_EQ(dates::PreviousPayrollPeriod(c.periodo, c.tipo), c.expected);
  }
}

// extremo 0 gives the first day, and 1 or -1 gives the last; a six-character identifier spans the
// whole month. The last sub-period ends on the month's real last day: week 4 of March runs 23-31,
// and the third D part of February 2023 runs 21-28. Earlier sub-periods end on the 15th for Q, on
// the 7th, 15th or 22nd for S, and on the 10th or 20th for D. The identifier is trimmed, and 1850
// has no 29 February.
TEST_F(PayrollIdsTest, PayrollPeriodDayGivesTheFirstAndLastDays) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    int16_t extremo;
    Date expected;
  } cases[] = {
      {u"20240202", u"Q", 1, ymd(2024, 2, 29)},   {u"20240202", u"Q", 0, ymd(2024, 2, 16)},
      {u"202402", u"Q", 1, ymd(2024, 2, 29)},     {u"202402", u"q", 0, ymd(2024, 2, 1)},
      {u"20240403", u"D", 1, ymd(2024, 4, 30)},   {u"20240101", u"M", 0, ymd(2024, 1, 1)},
      {u"20240101", u"M", 1, ymd(2024, 1, 31)},   {u"20240201", u"Q", 1, ymd(2024, 2, 15)},
      {u"20240302", u"S", 0, ymd(2024, 3, 8)},    {u"20240302", u"S", 1, ymd(2024, 3, 15)},
      {u"20240303", u"S", 0, ymd(2024, 3, 16)},   {u"20240303", u"S", 1, ymd(2024, 3, 22)},
      {u"20240304", u"S", 0, ymd(2024, 3, 23)},   {u"20240304", u"S", -1, ymd(2024, 3, 31)},
      {u"20240202", u"D", 0, ymd(2024, 2, 11)},   {u"20240202", u"D", 1, ymd(2024, 2, 20)},
      {u"20230203", u"D", 1, ymd(2023, 2, 28)},   {u"20230203", u"D", 0, ymd(2023, 2, 21)},
      {u" 18500202 ", u"Q", 1, ymd(1850, 2, 28)}, {u"99991202", u"Q", 1, ymd(9999, 12, 31)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo) + " " + std::to_string(c.extremo));
    EXPECT_EQ(day(c.periodo, c.tipo, c.extremo), c.expected);
  }
  // Too short: no period.
  EXPECT_EQ(day(u" 2024 ", u"Q", 0), std::nullopt);
}

// The callback is asked only for the end of a month's last sub-period, and its answer is returned
// as given. The first fortnight ends on the 15th without a call, so calls stops at 1.
TEST_F(PayrollIdsTest, PayrollPeriodDayTakesTheLastDayFromItsCaller) {
  int calls = 0;
  auto ultimo = [&](int16_t mes, int16_t anno) {
    ++calls;
    EXPECT_EQ(mes, 2);
    EXPECT_EQ(anno, 2024);
    return ymd(2000, 1, 1);
  };
  EXPECT_EQ(dates::PayrollPeriodDay(u"20240202", u"Q", 1, ultimo), ymd(2000, 1, 1));
  EXPECT_EQ(dates::PayrollPeriodDay(u"20240201", u"Q", 1, ultimo), ymd(2024, 2, 15));
  EXPECT_EQ(calls, 1);
}

TEST_F(PayrollIdsTest, PayrollPeriodDayFailsForIdentifiersThatNameNoDay) {
  // Month 13 fails here even though LastDayOfMonth reads 13 as December. Month 00 reaches the
  // callback, where LastDayOfMonth rejects month 0.
  EXPECT_EQ(failureNumber([] { day(u"2024ab01", u"Q", 0); }), errTypeMismatch);
  EXPECT_EQ(failureNumber([] { day(u"20241301", u"Q", 0); }), errTypeMismatch);
  EXPECT_EQ(failureNumber([] { day(u"20240002", u"Q", 1); }), errTypeMismatch);  // from the last day
}

TEST_F(PayrollIdsTest, PeriodDaysDoNotDependOnTheRegionalDateOrder) {
  // Month-first regional settings leave the sub-period days and the period month unchanged.
  useMonthFirstDates();
  EXPECT_EQ(day(u"20240302", u"S", 0), ymd(2024, 3, 8));
  EXPECT_EQ(day(u"20240301", u"D", 1), ymd(2024, 3, 10));
  EXPECT_EQ(day(u"20240202", u"Q", 1), ymd(2024, 2, 29));
  EXPECT_EQ(dates::PeriodMonth(ymd(2024, 3, 8)), u"202403");
}

// IsLastSubPeriod trims both texts, and an unknown kind has a single sub-period, so its 01 is
// last. MonthEndDue gives false for a false flag and for an M kind even with spaces. Otherwise it
// matches IsLastSubPeriod: true for X and for the second Q fortnight.
TEST_F(PayrollIdsTest, LastSubPeriodAndMonthEndDue) {
  const struct {
    const char16_t* periodo;
    const char16_t* tipo;
    bool expected;
  } cases[] = {
      {u"20240502", u"Q", true}, {u"20240501", u"Q", false}, {u"202405", u"M", true},     {u"20245", u"Q", false},
      {u"20240504", u"S", true}, {u"20240503", u"S", false}, {u"20240503", u"D", true},   {u"20240502", u"D", false},
      {u"20240501", u"X", true}, {u"", u"M", false},         {u"20240502 ", u" Q", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.periodo) + " " + toUtf8(c.tipo));
    EXPECT_EQ(dates::IsLastSubPeriod(c.periodo, c.tipo), c.expected);
  }
  EXPECT_FALSE(dates::MonthEndDue(false, u"20240502", u"Q"));
  EXPECT_FALSE(dates::MonthEndDue(true, u"202405", u"M"));
  EXPECT_FALSE(dates::MonthEndDue(true, u"202405", u" M "));
  EXPECT_TRUE(dates::MonthEndDue(true, u"20240502", u"Q"));
  EXPECT_FALSE(dates::MonthEndDue(true, u"20240501", u"Q"));
  EXPECT_TRUE(dates::MonthEndDue(true, u"202405", u"X"));
}

}  // namespace
}  // namespace brelmix::test
