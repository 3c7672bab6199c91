/*
 * Tests reading and writing dates as text. ParseDateText turns free text into an optional Date,
 * and IsDateText must agree with it on every case. ShortDateText, TimeText and DateValueText write
 * a Date according to the regional settings installed through platform::setRegional. The fixture's
 * clock supplies the year when the text gives none, and these cases expect it in 2024 unless a
 * test moves it. Later tests feed empty, long and random input to show it is rejected without
 * exceptions. The round-trip test checks that each short date written in day-first and in
 * month-first settings reads back as the same serial.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/date_text.hpp"
#include "tests/support/Dates.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::rt {
namespace {

using test::ymd;

// A text and the Date it should read as. nullopt means the text must be rejected.
struct ParseCase {
  String text;
  std::optional<Date> expected;
};

// A date with a time, where the seconds default to 0.
Date at(int32_t y, int32_t m, int32_t d, int32_t h, int32_t n, int32_t s = 0) {
  return Date::fromParts(y, m, d, h, n, s);
}
// A date-less time value, which is what text holding only a time parses to.
Date timeOnly(int32_t h, int32_t n, int32_t s = 0) { return Date::fromTime(h, n, s); }

class DateTextTest : public test::PlatformTest {
 protected:
  // For each case, parsing must succeed exactly when a value is expected and then match its
  // serial, and IsDateText must give the same answer. ASSERT_EQ returns from this helper, so a
  // mismatch in presence ends the loop before an empty result is dereferenced.
  void expectParses(const ParseCase* begin, const ParseCase* end) {
    for (const ParseCase* c = begin; c != end; ++c) {
      SCOPED_TRACE(toUtf8(c->text));
      std::optional<Date> got = ParseDateText(c->text);
      ASSERT_EQ(got.has_value(), c->expected.has_value());
      if (got) {
        EXPECT_EQ(got->serial(), c->expected->serial());
      }
      EXPECT_EQ(IsDateText(c->text), c->expected.has_value());
    }
  }
  // Deduces the array length, so each test passes its table directly.
  template <size_t N>
  void expectParses(const ParseCase (&cases)[N]) {
    expectParses(cases, cases + N);
  }
};

// Slash, dash, dot or space may separate the parts, and whitespace around them is ignored. The
// table's own comments mark the fallbacks that swap or shorten the order.
TEST_F(DateTextTest, DayFirstTexts) {
  const ParseCase cases[] = {
      {u"15/03/2024", ymd(2024, 3, 15)},  {u"15/3/2024", ymd(2024, 3, 15)},
      {u"15-3-2024", ymd(2024, 3, 15)},   {u"15.03.2024", ymd(2024, 3, 15)},
      {u"15 03 2024", ymd(2024, 3, 15)},  {u"  15 / 03 / 2024\t ", ymd(2024, 3, 15)},
      {u"03/04/2024", ymd(2024, 4, 3)},   {u"31/12/2024", ymd(2024, 12, 31)},
      {u"12/31/2024", ymd(2024, 12, 31)},  // no month 31: read the other way round
      {u"15/3", ymd(2024, 3, 15)},         // the current year by the clock
      {u"3/2024", ymd(2024, 3, 1)},        // a month of a year: its first day
      {u"2024-03-15", ymd(2024, 3, 15)},   // four digits first: year first
      {u"2024/3/15", ymd(2024, 3, 15)},   {u"2024-3", ymd(2024, 3, 1)},
  };
  expectParses(cases);
}

// Days are checked against the real month length, including the century rule: 29/2/1900 is
// rejected and 29/2/2000 reads.
TEST_F(DateTextTest, LeapYearsAndDaysThatDoNotExist) {
  const ParseCase cases[] = {
      {u"29/2/2024", ymd(2024, 2, 29)}, {u"29/2/2023", std::nullopt},     {u"29/2/2000", ymd(2000, 2, 29)},
      {u"29/2/1900", std::nullopt},     {u"28/2/1900", ymd(1900, 2, 28)}, {u"31/4/2024", std::nullopt},
      {u"30/4/2024", ymd(2024, 4, 30)}, {u"31/1/2024", ymd(2024, 1, 31)}, {u"32/1/2024", std::nullopt},
      {u"0/1/2024", std::nullopt},      {u"1/0/2024", std::nullopt},      {u"13/13/2024", std::nullopt},
      {u"29/2", ymd(2024, 2, 29)},
  };
  expectParses(cases);
  // Without a year the clock's year decides whether 29 February exists.
  clock->moment = Date::fromParts(2023, 6, 1);
  EXPECT_FALSE(IsDateText(u"29/2"));
  EXPECT_EQ(ParseDateText(u"15/3")->serial(), ymd(2023, 3, 15).serial());
}

// Two-digit years pivot at 30: 00 to 29 become 2000 to 2029 and 30 to 99 become 1930 to 1999, and
// the single digit 5 becomes 2005. A year written with three or more digits is taken as is, so
// leading zeros giving a year under 100 fail, as does a five-digit year.
TEST_F(DateTextTest, YearsOfTwoThreeAndFourDigits) {
  const ParseCase cases[] = {
      {u"1/1/00", ymd(2000, 1, 1)},       {u"1/1/29", ymd(2029, 1, 1)},
      {u"1/1/30", ymd(1930, 1, 1)},       {u"31/12/99", ymd(1999, 12, 31)},
      {u"1/1/5", ymd(2005, 1, 1)},        {u"1/1/100", ymd(100, 1, 1)},
      {u"01/01/0100", ymd(100, 1, 1)},    {u"100/1/1", ymd(100, 1, 1)},
      {u"31/12/9999", ymd(9999, 12, 31)}, {u"31/12/1899", ymd(1899, 12, 31)},
      {u"1/1/099", std::nullopt},         {u"1/1/0099", std::nullopt},
      {u"1/1/10000", std::nullopt},       {u"31/12/9999 23:59:59", at(9999, 12, 31, 23, 59, 59)},
  };
  expectParses(cases);
}

// Month names match the regional full names or abbreviations regardless of case, with an optional
// trailing dot and the word "de" between parts. A name with only a year reads as that month's
// first day. A lone name, and two month names in one text, are rejected.
TEST_F(DateTextTest, MonthNamesIgnoreCaseAndAccents) {
  const ParseCase cases[] = {
      {u"15 marzo 2024", ymd(2024, 3, 15)},
      {u"15-MAR-2024", ymd(2024, 3, 15)},
      {u"15 de marzo de 2024", ymd(2024, 3, 15)},
      {u"15 Dic. 2024", ymd(2024, 12, 15)},
      {u"15 dic.", ymd(2024, 12, 15)},
      {u"Marzo 15 2024", ymd(2024, 3, 15)},
      {u"septiembre 2024", ymd(2024, 9, 1)},
      {u"15 marzo", ymd(2024, 3, 15)},
      {u"2024 marzo 15", ymd(2024, 3, 15)},
      {u"31 abril 2024", std::nullopt},
      {u"15 march 2024", std::nullopt},  // not a month of these settings
      {u"marzo", std::nullopt},
      {u"15 marzo abril 2024", std::nullopt},
  };
  expectParses(cases);

  // Accented names match with or without their accents, and in any case, so "FEVRIER" and "fevr"
  // find "février" and "févr.". Indexes 1 and 7 are February and August.
  RegionalSettings french = platform::regional();
  french.monthNames[1] = u"février";
  french.monthAbbrevs[1] = u"févr.";
  french.monthNames[7] = u"août";
  platform::setRegional(french);
  const ParseCase accented[] = {
      {u"3 FEVRIER 2024", ymd(2024, 2, 3)}, {u"3 Février 2024", ymd(2024, 2, 3)}, {u"3 fevr 2024", ymd(2024, 2, 3)},
      {u"3 févr. 2024", ymd(2024, 2, 3)},   {u"3 AOÛT 2024", ymd(2024, 8, 3)},    {u"3 aout 2024", ymd(2024, 8, 3)},
  };
  expectParses(accented);
}

// A time alone gives a date-less value. The 12-hour markers read with or without dots and spaces,
// 12 a. m. is hour 0 and 12 p. m. is noon, and a bare hour with PM is accepted. After a date, a
// time follows a space, and 29/12/1899 06:00 is serial -1.25.
TEST_F(DateTextTest, TimesAloneAndAfterADate) {
  const ParseCase cases[] = {
      {u"14:30", timeOnly(14, 30)},
      {u"14:30:15", timeOnly(14, 30, 15)},
      {u"0:00", timeOnly(0, 0)},
      {u"23:59:59", timeOnly(23, 59, 59)},
      {u"2:30 p. m.", timeOnly(14, 30)},
      {u"2:30 p.m.", timeOnly(14, 30)},
      {u"2:30 PM", timeOnly(14, 30)},
      {u"2:30pm", timeOnly(14, 30)},
      {u"2:30 a. m.", timeOnly(2, 30)},
      {u"2:30 AM", timeOnly(2, 30)},
      {u"12:15 a. m.", timeOnly(0, 15)},
      {u"12:15 p. m.", timeOnly(12, 15)},
      {u"2 PM", timeOnly(14, 0)},
      {u"15/03/2024 14:30", at(2024, 3, 15, 14, 30)},
      {u"15/03/2024 2:30:05 p. m.", at(2024, 3, 15, 14, 30, 5)},
      {u"15 mar 2024 08:05", at(2024, 3, 15, 8, 5)},
      {u"1/1/100 12:00", at(100, 1, 1, 12, 0)},
      {u"29/12/1899 06:00", Date::fromSerial(-1.25)},
  };
  expectParses(cases);
}

// Rejected forms include empty or blank text, a lone number, signs, extra or empty parts, commas,
// packed digits, exponent notation and out-of-range time fields. Spaced colons, PM after hour 13
// or with no time, a bare hour after a date, and a time before a date also fail. So do trailing
// words, a fraction symbol, an emoji and an embedded NUL.
TEST_F(DateTextTest, AnythingElseIsNotADate) {
  const ParseCase cases[] = {
      {u"", std::nullopt},
      {u"   ", std::nullopt},
      {u"15", std::nullopt},
      {u"2024", std::nullopt},
      {u"abc", std::nullopt},
      {u"-1/2/2024", std::nullopt},
      {u"1/-2/2024", std::nullopt},
      {u"-15", std::nullopt},
      {u"15/03/2024 x", std::nullopt},
      {u"15/03/2024/1", std::nullopt},
      {u"15//03/2024", std::nullopt},
      {u"15/03/2024/", std::nullopt},
      {u"/15/03/2024", std::nullopt},
      {u"15,03,2024", std::nullopt},
      {u"15032024", std::nullopt},
      {u"1.5E3", std::nullopt},
      {u"24:00", std::nullopt},
      {u"14:60", std::nullopt},
      {u"14:30:60", std::nullopt},
      {u"14:30:15:10", std::nullopt},
      {u"14:", std::nullopt},
      {u":30", std::nullopt},
      {u"15/03/2024 :10:15", std::nullopt},
      {u"15/03/2024 x:10", std::nullopt},
      {u"14 : 30", std::nullopt},
      {u"13:00 PM", std::nullopt},
      {u"15/03/2024 PM", std::nullopt},
      {u"15/03/2024 14", std::nullopt},
      {u"15/03/202414:30", std::nullopt},
      {u"14:30 15/03/2024", std::nullopt},
      {u"15/03/2024 14:30 extra", std::nullopt},
      {u"15/03/2024 \u00BD", std::nullopt},
      {u"\U0001F600", std::nullopt},
      {String(u"15/03/2024\0", 11), std::nullopt},
  };
  expectParses(cases);
  // Long and odd input is rejected without trouble.
  String longDigits(100000, u'9');
  String longDate;
  for (int i = 0; i < 5000; ++i) longDate += u"1/";
  String manyParts;
  for (int i = 0; i < 60; ++i) manyParts += u"1/";
  for (const String& s : {longDigits, longDate, String(300, u'/'), String(150, u'/'), manyParts})
    EXPECT_FALSE(IsDateText(s)) << s.size();
  // 64 spaces on each side are trimmed and the date inside still reads.
  EXPECT_TRUE(IsDateText(String(64, u' ') + u"15/03/2024" + String(64, u' ')));
}

TEST_F(DateTextTest, ScrambledDateCharactersNeverThrow) {
  // Texts made of the characters dates are written with, in every order: the reader
  // answers nullopt or a date in range, and never throws.
  const String alphabet = u"0123456789/-.: \tapmAPMdemarzoDic\u00E9";
  // A fixed seed with a linear congruential step yields the same 20000 texts on every run, and the
  // shift by 16 drops the low bits.
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  int dates = 0;
  for (int n = 0; n < 20000; ++n) {
    // Lengths run from 0 to 23, and each character is drawn from the date alphabet.
    String s(next() % 24, u' ');
    for (char16_t& c : s) c = alphabet[next() % alphabet.size()];
    std::optional<Date> d;
    ASSERT_NO_THROW(d = ParseDateText(s)) << toUtf8(s);
    if (d) {
      ++dates;
      EXPECT_GE(d->year(), 100) << toUtf8(s);
      EXPECT_LE(d->year(), 9999) << toUtf8(s);
    }
  }
  // At least one random text must parse, so the test cannot pass by rejecting everything.
  EXPECT_GT(dates, 0);
}

// Month-first settings read m/d/y, but a first number above 12 falls back to day-first. Year-first
// text, the two-digit pivot and 12-hour times still apply.
TEST_F(DateTextTest, MonthFirstSettings) {
  useMonthFirstDates();
  const ParseCase cases[] = {
      {u"3/15/2024", ymd(2024, 3, 15)},   {u"03/04/2024", ymd(2024, 3, 4)},
      {u"31/12/2024", ymd(2024, 12, 31)},  // the library's own day-first texts still read
      {u"2/29/2024", ymd(2024, 2, 29)},   {u"2/29/2023", std::nullopt},
      {u"4/31/2024", std::nullopt},       {u"3/15", ymd(2024, 3, 15)},
      {u"2024-03-15", ymd(2024, 3, 15)},  {u"12/30/99", ymd(1999, 12, 30)},
      {u"13/13/2024", std::nullopt},      {u"3/15/2024 2:30 PM", at(2024, 3, 15, 14, 30)},
  };
  expectParses(cases);
}

// Year-first settings read a short leading year ("24/3/15" is 15 March 2024) and take a two-part
// text as month/day in the clock's year. With a four-digit year last the text is day-first, so
// "05/03/2024" is 5 March.
TEST_F(DateTextTest, YearFirstSettings) {
  RegionalSettings r = platform::regional();
  r.dateOrder = DateOrder::YearMonthDay;
  platform::setRegional(r);
  const ParseCase cases[] = {
      {u"24/3/15", ymd(2024, 3, 15)},   {u"2024/03/15", ymd(2024, 3, 15)},
      {u"3/15", ymd(2024, 3, 15)},      {u"15/03/2024", ymd(2024, 3, 15)},  // a long year last: the day-first form
      {u"05/03/2024", ymd(2024, 3, 5)},
  };
  expectParses(cases);
}

// Each case builds settings from the point locale with one order, separator and zero-padding
// choice, and ShortDateText follows all three. The year is written with four digits (0100), and
// any time part is left out.
TEST_F(DateTextTest, ShortDateTextFollowsTheRegionalForm) {
  struct Case {
    DateOrder order;
    char16_t separator;
    bool zeros;
    Date date;
    String text;
  } cases[] = {
      {DateOrder::DayMonthYear, u'/', true, ymd(1999, 12, 30), u"30/12/1999"},
      {DateOrder::DayMonthYear, u'/', true, ymd(2004, 3, 5), u"05/03/2004"},
      {DateOrder::DayMonthYear, u'/', false, ymd(2004, 3, 5), u"5/3/2004"},
      {DateOrder::DayMonthYear, u'-', true, ymd(2004, 3, 5), u"05-03-2004"},
      {DateOrder::MonthDayYear, u'/', true, ymd(1999, 12, 30), u"12/30/1999"},
      {DateOrder::MonthDayYear, u'/', true, ymd(2004, 3, 5), u"03/05/2004"},
      {DateOrder::YearMonthDay, u'.', true, ymd(2004, 3, 5), u"2004.03.05"},
      {DateOrder::DayMonthYear, u'/', true, ymd(100, 1, 1), u"01/01/0100"},
      {DateOrder::DayMonthYear, u'/', true, ymd(9999, 12, 31), u"31/12/9999"},
      {DateOrder::DayMonthYear, u'/', true, at(2024, 3, 15, 23, 0), u"15/03/2024"},
      {DateOrder::DayMonthYear, u'/', true, Date::fromSerial(-1.25), u"29/12/1899"},
  };
  for (const auto& c : cases) {
    RegionalSettings r = RegionalSettings::pointLocale();
    r.dateOrder = c.order;
    r.dateSeparator = c.separator;
    r.shortDateLeadingZeros = c.zeros;
    platform::setRegional(r);
    EXPECT_EQ(ShortDateText(c.date), c.text) << toUtf8(c.text);
  }
}

// Serials -800 to 2199 span a few years on both sides of the epoch, including 1900 with its
// missing 29 February. Each must survive writing then reading with the same serial, as must the
// range ends and the leap days of 2000 and 1600.
TEST_F(DateTextTest, ShortDatesReadBackAsTheSameDay) {
  for (bool monthFirst : {false, true}) {
    // The first pass uses the fixture's day-first settings. Once switched, the settings stay
    // month-first for the rest of the test.
    if (monthFirst) useMonthFirstDates();
    for (double serial = -800.0; serial < 2200.0; serial += 1.0) {
      Date d = Date::fromSerial(serial);
      std::optional<Date> back = ParseDateText(ShortDateText(d));
      ASSERT_TRUE(back.has_value()) << toUtf8(ShortDateText(d));
      ASSERT_EQ(back->serial(), serial) << toUtf8(ShortDateText(d));
    }
    for (Date d : {ymd(100, 1, 1), ymd(9999, 12, 31), ymd(2000, 2, 29), ymd(1600, 2, 29)})
      EXPECT_EQ(ParseDateText(ShortDateText(d))->serial(), d.serial()) << toUtf8(ShortDateText(d));
  }
}

// TimeText always writes hh:nn:ss with zeros, even before the epoch. DateValueText leaves out a
// zero part: a whole serial shows only the date, a day-0 value only the time, otherwise both. A
// fraction under half a second rounds away.
TEST_F(DateTextTest, TimeAndDateValueTexts) {
  EXPECT_EQ(TimeText(at(2024, 3, 15, 6, 5, 9)), u"06:05:09");
  EXPECT_EQ(TimeText(at(2024, 3, 15, 23, 59, 59)), u"23:59:59");
  EXPECT_EQ(TimeText(Date::fromSerial(-1.25)), u"06:00:00");
  EXPECT_EQ(TimeText(ymd(2024, 3, 15)), u"00:00:00");

  struct Case {
    Date date;
    String text;
  } cases[] = {
      {ymd(2024, 3, 15), u"15/03/2024"},
      {at(2024, 3, 15, 10, 30), u"15/03/2024 10:30:00"},
      {at(2024, 3, 15, 0, 0, 1), u"15/03/2024 00:00:01"},
      {Date::fromSerial(0.0), u"00:00:00"},
      {Date::fromSerial(0.5), u"12:00:00"},
      {Date::fromSerial(-0.25), u"06:00:00"},
      {Date::fromSerial(-1.25), u"29/12/1899 06:00:00"},
      {Date::fromSerial(1.0), u"31/12/1899"},
      {Date::fromSerial(45366.0 + 0.2 / 86400.0), u"15/03/2024"},  // under half a second
  };
  for (const auto& c : cases) EXPECT_EQ(DateValueText(c.date), c.text) << toUtf8(c.text);
  // Month-first settings reorder the date part, and the time stays 24-hour.
  useMonthFirstDates();
  EXPECT_EQ(DateValueText(at(2024, 3, 15, 14, 0)), u"03/15/2024 14:00:00");
}

}  // namespace
}  // namespace brelmix::rt
