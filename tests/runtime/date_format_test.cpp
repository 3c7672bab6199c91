/*
 * Checks the runtime's date mask formatter against one fixed moment under the fixture's regional
 * settings, whose month and day names are Spanish as the expectations show. Each table case calls
 * FormatDate and wraps the check in SCOPED_TRACE so a failure names its mask. Later tests pass an
 * explicit week start, install altered regional settings through platform::setRegional, and format
 * dates at the first and last days of the range.
 */
#include <gtest/gtest.h>

#include "runtime/date_format.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::rt {
namespace {

class DateFormatTest : public test::PlatformTest {
 protected:
  // Minute 05 and second 09 are single digits, so the table shows whether "nn" and "ss" pad with a
  // zero.
  const Date friday = Date::fromParts(2024, 3, 15, 14, 5, 9);  // Friday 15 March 2024 14:05:09
};

TEST_F(DateFormatTest, MasksTheLibraryUses) {
  const struct {
    const char16_t* mask;
    const char16_t* expected;
  } cases[] = {
      {u"dd", u"15"},
      {u"mm", u"03"},
      {u"mmm", u"mar"},
      {u"mmmm", u"marzo"},
      {u"yyyy", u"2024"},
      {u"hh", u"14"},
      {u"nn", u"05"},
      {u"ss", u"09"},
      {u"ww", u"11"},
      {u"yyyymm", u"202403"},
      {u"dd/mmm/yyyy", u"15/mar/2024"},
      {u"mm-dd-yyyy", u"03-15-2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.mask));
    EXPECT_EQ(FormatDate(friday, c.mask), c.expected);
  }
}

// Besides the plain tokens, this table covers several other rules: "m" after an hour reads as the
// minute, and "ddddd", "dddddd" and "c" expand to the regional short date, long date and
// date-time. A backslash or quotes make text literal, and an unclosed quote alone yields empty
// text.
TEST_F(DateFormatTest, OtherPartsOfTheMaskLanguage) {
  const struct {
    const char16_t* mask;
    const char16_t* expected;
  } cases[] = {
      {u"d/m/yy", u"15/3/24"},
      {u"DD/MM/YYYY", u"15/03/2024"},
      {u"hh:mm:ss", u"14:05:09"},  // m after an hour is the minute
      {u"h:nn AM/PM", u"2:05 PM"},
      {u"h:nn a/p", u"2:05 p"},
      {u"ddd dddd", u"vie viernes"},
      {u"q", u"1"},
      {u"y", u"75"},
      {u"w", u"6"},
      {u"\"Día\" d", u"Día 15"},
      {u"\\d d", u"d 15"},
      {u"ddddd", u"15/03/2024"},
      {u"dddddd", u"viernes, 15 de marzo de 2024"},
      {u"c", u"15/03/2024 14:05:09"},
      {u"yyyy-mm-dd", u"2024-03-15"},
      {u"", u"15/03/2024 14:05:09"},  // no mask: the Date value's text
      {u"\"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.mask));
    EXPECT_EQ(FormatDate(friday, c.mask), c.expected);
  }
  // Hour 0 in 12-hour form shows as 12 AM, and noon in the next line shows as 12 PM, not 0 PM.
  EXPECT_EQ(FormatDate(Date::fromParts(2024, 3, 15, 0, 30, 0), u"h:nn AM/PM"), u"12:30 AM");
  EXPECT_EQ(FormatDate(Date::fromParts(2024, 3, 15, 12, 0, 0), u"hh AM/PM"), u"12 PM");
  // With no time part, the empty mask gives only the date and leaves out "00:00:00".
  EXPECT_EQ(FormatDate(Date::fromParts(2024, 3, 15), u""), u"15/03/2024");
}

// 1 January 2024 is a Monday, so 7 January is a Sunday. With Sunday as the first day it opens week
// 2, and with Monday as the first day it closes week 1. "w" numbers it 1 or 7 by the same choice.
TEST_F(DateFormatTest, WeekRulesDifferOnlyInTheWeeksFirstDay) {
  const Date sunday = Date::fromParts(2024, 1, 7);
  EXPECT_EQ(FormatDate(sunday, u"ww", WeekStart::Sunday), u"2");
  EXPECT_EQ(FormatDate(sunday, u"ww", WeekStart::Monday), u"1");
  EXPECT_EQ(FormatDate(sunday, u"w", WeekStart::Sunday), u"1");
  EXPECT_EQ(FormatDate(sunday, u"w", WeekStart::Monday), u"7");
}

TEST_F(DateFormatTest, SeparatorAndNamesComeFromTheRegionalSettings) {
  // Starts from the point locale and changes only the separator and the third month's names. Index
  // 2 is March, so the name arrays are zero-based.
  RegionalSettings r = RegionalSettings::pointLocale();
  r.dateSeparator = u'-';
  r.monthNames[2] = u"March";
  r.monthAbbrevs[2] = u"Mar";
  platform::setRegional(r);
  // "/" in a mask stands for the regional date separator and prints "-". Quoting it, as two lines
  // below, keeps a literal slash.
  EXPECT_EQ(FormatDate(friday, u"dd/mm/yyyy"), u"15-03-2024");
  EXPECT_EQ(FormatDate(friday, u"mmmm mmm"), u"March Mar");
  EXPECT_EQ(FormatDate(friday, u"dd\"/\"mm"), u"15/03");
}

TEST_F(DateFormatTest, DatesAtTheEdgesOfTheRange) {
  // Serial -1.25 is day -1 with a quarter day counted forward, giving 29 December at 06:00.
  EXPECT_EQ(FormatDate(Date::fromSerial(-1.25), u"dd/mm/yyyy hh:nn"), u"29/12/1899 06:00");
  // The first allowed day is still numbered week 1, with no wrap into a previous year.
  EXPECT_EQ(FormatDate(Date::fromParts(100, 1, 1), u"dd/mm/yyyy ww"), u"01/01/0100 1");
  EXPECT_EQ(FormatDate(Date::fromParts(9999, 12, 31, 23, 59, 59), u"yyyymm dd hh:nn:ss"), u"999912 31 23:59:59");
  EXPECT_EQ(FormatDate(Date::fromParts(2024, 2, 29), u"d mmmm yyyy"), u"29 febrero 2024");
}

}  // namespace
}  // namespace brelmix::rt
