// Dates as the system writes and reads them.
#include <gtest/gtest.h>

#include "dates/date_context.hpp"
#include "dates/date_texts.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

using DateTextsTest = PlatformTest;

// RecordDateOrder stores 1 in fecFmtFecha only for month-first regional order. Day-first and
// year-first both give 0.
TEST_F(DateTextsTest, RecordDateOrderTellsWhetherShortDatesWriteTheMonthFirst) {
  const struct {
    DateOrder orden;
    int32_t expected;
  } cases[] = {
      {DateOrder::DayMonthYear, 0},  // 30/12/1999
      {DateOrder::MonthDayYear, 1},  // 12/30/1999
      {DateOrder::YearMonthDay, 0},  // 1999/12/30
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // The regional settings are read, changed only in their date order, and set back, so each case
    // differs from the platform's settings in that one field.
    RegionalSettings r = platform::regional();
    r.dateOrder = c.orden;
    platform::setRegional(r);
    detail::DateContext contexto;
    // Both fields start at values no case expects. The check on fecFmtFecha then proves it was
    // written, and the check on fecMes proves it was left alone.
    contexto.fecFmtFecha = 7;
    contexto.fecMes = 5;
    dates::RecordDateOrder(contexto);
    EXPECT_EQ(contexto.fecFmtFecha, c.expected);
    EXPECT_EQ(contexto.fecMes, 5);  // nothing else
  }
}

// ReformatDateText reads the text as a date and writes it back through the mask, with month names
// in Spanish. Weeks start on Sunday: 6 Jan 2024 is a Saturday in week 1, and 7 Jan opens week 2.
// 31 Dec 2000 is the Sunday that opens week 54, because 1 Jan 2000 was a Saturday. Impossible days
// such as 29/2/2023 and 31/4/2024 are treated like any other text that is not a date and come back
// as given.
TEST_F(DateTextsTest, ReformatDateTextWritesADateTextWithAMask) {
  const struct {
    const char16_t* fecha;
    const char16_t* formato;
    const char16_t* expected;
  } cases[] = {
      {u"15/03/2024", u"yyyymm", u"202403"},
      {u"15/03/2024", u"dd/mmm/yyyy", u"15/mar/2024"},
      {u"15/03/2024", u"mm-dd-yyyy", u"03-15-2024"},
      {u"15/03/2024", u"mmmm", u"marzo"},
      {u" 15/03/2024 ", u"dd", u"15"},
      {u"7/1/2024", u"ww", u"2"},  // a Sunday opens week 2
      {u"6/1/2024", u"ww", u"1"},
      {u"31/12/2000", u"ww", u"54"},
      {u"15/03/2024 14:05", u"hh:nn", u"14:05"},
      {u"15 marzo 2024", u"dd/mm/yyyy", u"15/03/2024"},
      {u"29/2/2024", u"yyyy", u"2024"},
      {u"1/1/1850", u"dd/mm/yyyy", u"01/01/1850"},
      {u"15/3/2024", u"", u"15/03/2024"},  // no mask: the date's own text, nothing lost
      // Not a date: the text unchanged.
      {u"abc", u"yyyy", u"abc"},
      {u"  ", u"yyyy", u"  "},
      {u"", u"yyyy", u""},
      {u"29/2/2023", u"yyyy", u"29/2/2023"},
      {u"31/4/2024", u"yyyy", u"31/4/2024"},
  };
  // The trace joins the input text and the mask.
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.fecha) + " " + toUtf8(c.formato));
    EXPECT_EQ(dates::ReformatDateText(c.fecha, c.formato), c.expected);
  }
}

// The same digits are read through the regional short-date order. 05/03/2024 is 5 March by default
// but 5 May once month-first dates are in use, and 03/15/2024 becomes readable only then.
TEST_F(DateTextsTest, ReformatDateTextReadsTheTextInTheRegionalOrder) {
  EXPECT_EQ(dates::ReformatDateText(u"05/03/2024", u"mmmm"), u"marzo");
  useMonthFirstDates();
  EXPECT_EQ(dates::ReformatDateText(u"05/03/2024", u"mmmm"), u"mayo");
  EXPECT_EQ(dates::ReformatDateText(u"03/15/2024", u"dd/mm/yyyy"), u"15/03/2024");
}

}  // namespace
}  // namespace brelmix::test
