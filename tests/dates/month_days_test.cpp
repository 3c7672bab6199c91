// Days of a month: first and last, the month before, due dates.
#include <gtest/gtest.h>

#include <string>

#include "brelmix/Error.hpp"
#include "dates/month_days.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/FailureNumber.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

// A default Date, passed as fecha only where month and year are both given or as a fallback that
// is never reached, so no expected result depends on its value.
const Date kZero{};

// The rules read and write day-first texts: they run on the fixed regional settings.
class MonthDaysTest : public PlatformTest {};

// When either mes or anno is -1, the whole day comes from fecha even if the other is given: month
// 3 with year -1 still gives 1 August 2024. Month 0 steps back to December of the year before, and
// the two-digit year 24 reads as 2024.
TEST_F(MonthDaysTest, FirstDayOfAMonthOrOfFechasMonth) {
  const struct {
    Date fecha;
    int32_t mes, anno;
    Date expected;
  } cases[] = {
      {kZero, 13, 2024, ymd(2024, 12, 31)},  // the closing period's only day
      {ymd(2024, 8, 15), -1, -1, ymd(2024, 8, 1)},
      {at(2024, 8, 15, 10, 30), -1, 2020, ymd(2024, 8, 1)},
      {at(2024, 8, 15, 10, 30), 3, -1, ymd(2024, 8, 1)},
      {kZero, 3, 2024, ymd(2024, 3, 1)},
      {kZero, 0, 2024, ymd(2023, 12, 1)},
      {kZero, 2, 24, ymd(2024, 2, 1)},
      {ymd(1850, 6, 15), -1, -1, ymd(1850, 6, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mes) + "/" + std::to_string(c.anno));
    EXPECT_EQ(dates::FirstDayOfMonth(c.fecha, c.mes, c.anno), c.expected);
  }
  // A year of -5, unlike -1, is not taken as absent and fails with errOverflow, as does 10000.
  EXPECT_EQ(failureNumber([] { dates::FirstDayOfMonth(kZero, 1, -5); }), errOverflow);
  EXPECT_EQ(failureNumber([] { dates::FirstDayOfMonth(kZero, 1, 10000); }), errOverflow);
}

// Century years follow the 400-year rule: 1900 and 1700 end February on the 28th, 2000 and 1600 on
// the 29th. Month 13 again means 31 December. Two-digit years map forward: 24 and 28 land in the
// 2000s and 99 in 1999, while 100 stays the year 100.
TEST_F(MonthDaysTest, LastDayFollowsTheGregorianCalendar) {
  const struct {
    int32_t mes, anno;
    Date expected;
  } cases[] = {
      {2, 2024, ymd(2024, 2, 29)}, {2, 2023, ymd(2023, 2, 28)},   {2, 1900, ymd(1900, 2, 28)},
      {2, 2000, ymd(2000, 2, 29)}, {13, 2024, ymd(2024, 12, 31)}, {4, 2024, ymd(2024, 4, 30)},
      {7, 2024, ymd(2024, 7, 31)}, {8, 2024, ymd(2024, 8, 31)},   {11, 2024, ymd(2024, 11, 30)},
      {2, 1600, ymd(1600, 2, 29)}, {2, 1700, ymd(1700, 2, 28)},   {12, 9999, ymd(9999, 12, 31)},
      {1, 100, ymd(100, 1, 31)},   {2, 99, ymd(1999, 2, 28)},     {2, 28, ymd(2028, 2, 29)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mes) + "/" + std::to_string(c.anno));
    EXPECT_EQ(dates::LastDayOfMonth(kZero, c.mes, c.anno), c.expected);
  }
  // As in FirstDayOfMonth, -1 for either argument makes fecha supply both month and year, so the 4
  // is ignored. The time of day is dropped from the result.
  EXPECT_EQ(dates::LastDayOfMonth(at(2024, 2, 15, 10, 30), -1, -1), ymd(2024, 2, 29));
  EXPECT_EQ(dates::LastDayOfMonth(at(2024, 2, 15, 10, 30), 4, -1), ymd(2024, 2, 29));
  EXPECT_EQ(dates::LastDayOfMonth(at(1899, 12, 29, 6, 0), -1, -1), ymd(1899, 12, 31));
  // A month below 1 or a year beyond 9999 names no day.
  for (int32_t mes : {0, -3})
    EXPECT_EQ(failureNumber([&] { dates::LastDayOfMonth(kZero, mes, 2024); }), errTypeMismatch);
  // FirstDayOfMonth rolls month 0 back a year and answers year 10000 with errOverflow; here both
  // fail with errTypeMismatch instead.
  EXPECT_EQ(failureNumber([] { dates::LastDayOfMonth(kZero, 1, 10000); }), errTypeMismatch);
}

TEST_F(MonthDaysTest, FirstAndLastDayDoNotDependOnTheRegionalDateOrder) {
  // After switching to month-first regional dates the results are the same as under the fixed
  // settings.
  useMonthFirstDates();
  EXPECT_EQ(dates::LastDayOfMonth(kZero, 2, 2024), ymd(2024, 2, 29));
  EXPECT_EQ(dates::LastDayOfMonth(kZero, 4, 2024), ymd(2024, 4, 30));
  EXPECT_EQ(dates::FirstDayOfMonth(kZero, 13, 2024), ymd(2024, 12, 31));
}

// January steps back to December of the year before, and 23:59 on 31 December still counts as
// December.
TEST_F(MonthDaysTest, PreviousMonthAndItsYear) {
  const struct {
    Date fecha;
    int32_t mes, anno;
  } cases[] = {
      {ymd(2024, 1, 15), 12, 2023}, {ymd(2024, 3, 1), 2, 2024},          {at(2024, 12, 31, 23, 59), 11, 2024},
      {ymd(1850, 1, 10), 12, 1849}, {Date::fromSerial(-1.25), 11, 1899},  // 29 December 1899, 06:00
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fecha.serial());
    EXPECT_EQ(dates::PreviousMonth(c.fecha), c.mes);
    EXPECT_EQ(dates::YearOfPreviousMonth(c.fecha), c.anno);
  }
}

// The calendario flag picks how plazo is read: false names a due day in the month after fecha,
// true adds that many days to fecha. A text that is not a number, or a count of 0 or less with
// calendario set, gives defecto written as dd/mm/yyyy. A built due day is written without leading
// zeros, as in 15/2/2024. Spaces are trimmed and fractions round, so 7.4 gives day 7. With
// calendario set, 25 February 2024 plus 5 passes 29 February and lands on 1 March.
TEST_F(MonthDaysTest, DueDateTextWritesTheDueDate) {
  const Date defecto = ymd(2024, 4, 1);
  const struct {
    Date fecha;
    const char16_t* plazo;
    bool calendario;
    const char16_t* expected;
  } cases[] = {
      {ymd(2024, 1, 10), u"15", false, u"15/2/2024"},
      {ymd(2024, 12, 10), u"31", false, u"30/01/2025"},
      {ymd(2024, 1, 10), u"abc", false, u"01/04/2024"},
      {ymd(2024, 1, 10), u"  ", false, u"01/04/2024"},
      {ymd(2024, 1, 10), u"-5", true, u"01/04/2024"},
      {ymd(2024, 1, 10), u"10", true, u"20/01/2024"},
      {at(2024, 2, 25, 22, 0), u" 5 ", true, u"01/03/2024"},
      {ymd(2024, 1, 10), u"7.4", false, u"7/2/2024"},
      // A due day beyond February's end falls on its last day.
      {ymd(2024, 1, 10), u"30", false, u"29/2/2024"},
      {ymd(2023, 1, 10), u"29", false, u"28/2/2023"},
      {ymd(2024, 2, 10), u"30", false, u"30/3/2024"},
      {ymd(2024, 3, 10), u"31", false, u"30/4/2024"},
      // The month after December 9999 does not exist.
      {ymd(9999, 12, 10), u"15", false, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.plazo));
    EXPECT_EQ(dates::DueDateText(c.fecha, c.plazo, defecto, c.calendario), c.expected);
  }
  // Adding days past 31 December 9999, or reading a count of 1E+12, fails with errOverflow rather
  // than giving an empty text.
  EXPECT_EQ(failureNumber([&] { dates::DueDateText(ymd(9999, 12, 31), u"5", defecto, true); }), errOverflow);
  EXPECT_EQ(failureNumber([&] { dates::DueDateText(ymd(2024, 1, 10), u"1E+12", defecto, false); }), errOverflow);
}

TEST_F(MonthDaysTest, DueDateTextFollowsTheRegionalSettings) {
  useMonthFirstDates();
  // With month-first settings, both a day-count result and defecto are written month first.
  EXPECT_EQ(dates::DueDateText(ymd(2024, 1, 10), u"10", kZero, true), u"01/20/2024");
  EXPECT_EQ(dates::DueDateText(ymd(2024, 1, 10), u"0", ymd(2024, 4, 1), true), u"04/01/2024");
  // The built due date keeps the library's day-first form.
  EXPECT_EQ(dates::DueDateText(ymd(2024, 1, 10), u"5", kZero, false), u"5/2/2024");
  useCommaLocale();
  // With a comma decimal separator, 15,5 is read as a number and rounds up to day 16.
  EXPECT_EQ(dates::DueDateText(ymd(2024, 1, 10), u"15,5", kZero, false), u"16/2/2024");
}

}  // namespace
}  // namespace brelmix::test
