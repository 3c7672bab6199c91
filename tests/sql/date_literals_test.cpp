// Typed values as literals per engine and server date style, Jet date criteria, their
// server companion, report-formula dates and the date expressions as rules; and what the
// clFunc members add: the date context they read and write, the regional date order read
// again before each Jet date, and the failures told under each label.
#include <gtest/gtest.h>

#include <functional>

#include "brelmix/Error.hpp"
#include "dates/date_context.hpp"
#include "sql/date_literals.hpp"
#include "tests/sql/SqlFixture.hpp"
#include "tests/support/Dates.hpp"

namespace brelmix::test {
namespace {

// Date texts are read by the fixed regional settings (day first unless a test says
// otherwise).
class DateLiteralRules : public PlatformTest {
 protected:
  // The tests set the context fields directly: the engine (fecMotorDb), the server style
  // (fecFmtSql), the Jet form (fecFmtFecha), the stored bounds and the last Jet criterion.
  detail::DateContext fechas;
};

// Kind 4 turns every comma into a point and keeps blanks, so "1.234,56" gives "1.234.56". Kind 5
// trims, makes apostrophes even and quotes, so an apostrophe that is already doubled is not
// doubled again. Kinds 3 and 0 only trim.
TEST_F(DateLiteralRules, NumbersTextsAndOtherKinds) {
  struct Case {
    const char16_t* texto;
    int32_t tipo;
    const char16_t* esperado;
  } cases[] = {
      {u"1.234,56", 4, u"1.234.56"},   {u"12,5", 4, u"12.5"}, {u" 12 ", 4, u" 12 "}, {u" O'Brien ", 5, u"'O''Brien'"},
      {u"O''Brien", 5, u"'O''Brien'"}, {u"  ", 5, u"''"},     {u" a'b ", 3, u"a'b"}, {u" x ", 0, u"x"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sql::ValueLiteral(c.texto, sql::CodeOf<sql::ValueType>(c.tipo), fechas), c.esperado) << toUtf8(c.texto);
}

// Only engine 2 rewrites a plain date by server style. Style 3 gives the ODBC escape, style 4
// gives CONVERT style 101 with the month unpadded, and style 2 gives year-day-month. Style 1,
// style 0 and any other style give year-month-day. Other engines quote the text as passed, unless
// it carries a time; then it is rewritten day first with seconds.
TEST_F(DateLiteralRules, DateKindsPerEngineAndServerStyle) {
  struct Case {
    int32_t motor;
    int32_t estilo;
    const char16_t* texto;
    const char16_t* esperado;
  } cases[] = {
      {2, 3, u"05/03/2004", u"{ d '2004-03-05'}"},
      {2, 4, u"05/03/2004", u"CONVERT(SMALLDATETIME,'3/05/2004',101)"},
      {2, 2, u"05/03/2004", u"'20040503'"},
      {2, 1, u"05/03/2004", u"'20040305'"},
      {2, 0, u"05/03/2004", u"'20040305'"},
      {2, 9, u"05/03/2004", u"'20040305'"},
      {1, 3, u"05/03/2004", u"'05/03/2004'"},
      {1, 3, u" 5-3-04 ", u"' 5-3-04 '"},  // the text as passed
      {0, 3, u"05/03/2004", u"'05/03/2004'"},
      {3, 4, u"05/03/2004", u"'05/03/2004'"},
      {2, 3, u"05/03/2004 14:30", u"{ ts '2004-03-05 14:30:00'}"},
      {2, 4, u"05/03/2004 14:30", u"CONVERT(SMALLDATETIME,'3/05/2004 14:30:00',101)"},
      {2, 2, u"05/03/2004 14:30", u"'20040503 14:30:00'"},
      {2, 1, u"05/03/2004 14:30:15", u"'20040305 14:30:15'"},
      {1, 1, u"05/03/2004 14:30", u"'05/03/2004 14:30:00'"},
      {3, 1, u"05/03/2004 2:30 p. m.", u"'05/03/2004 14:30:00'"},
      {1, 1, u"5 marzo 2004", u"'05/03/2004 00:00:00'"},  // "a" in the month name reads as a time
      {2, 3, u"5 marzo 2004", u"{ ts '2004-03-05 00:00:00'}"},
      {2, 3, u" null ", u" null "},
      {1, 1, u"NULL", u"NULL"},
      {2, 3, u"", u"Null"},
      {2, 3, u"abc", u"Null"},
      {1, 1, u"31/04/2024", u"Null"},
      {1, 1, u"05/03/2004' OR '1'='1", u"Null"},
  };
  // "null" in any case is kept as written. Blank, unreadable and impossible dates (31/04) become
  // Null, and so does a date followed by extra text, so the extra text never reaches the literal.
  for (const auto& c : cases) {
    fechas.fecMotorDb = c.motor;
    fechas.fecFmtSql = c.estilo;
    // Kinds 1, 2 and 6 are all date kinds and must give the same literal.
    for (int32_t tipo : {1, 2, 6})
      EXPECT_EQ(sql::ValueLiteral(c.texto, sql::CodeOf<sql::ValueType>(tipo), fechas), c.esperado)
          << c.motor << "/" << c.estilo << " " << toUtf8(c.texto);
  }
}

TEST_F(DateLiteralRules, DateTextsFollowTheRegionalOrder) {
  // With month-first settings, "03/05/2004" reads as the fifth day of the third month. Engine 1
  // still passes the text as written.
  useMonthFirstDates();
  fechas.fecMotorDb = 2;
  fechas.fecFmtSql = 3;
  EXPECT_EQ(sql::ValueLiteral(u"03/05/2004", sql::CodeOf<sql::ValueType>(1), fechas), u"{ d '2004-03-05'}");
  fechas.fecMotorDb = 1;
  EXPECT_EQ(sql::ValueLiteral(u"03/05/2004", sql::CodeOf<sql::ValueType>(1), fechas), u"'03/05/2004'");
}

// TakeGivenDates replaces each stored bound separately, and only with a valid text. The marker
// (even padded), an unreadable text and an impossible day keep the stored date. A time given in
// the text is kept.
TEST_F(DateLiteralRules, GivenDatesReplaceTheStoredOnes) {
  fechas.fecInicial = ymd(2024, 1, 1);
  fechas.fecFinal = ymd(2024, 1, 31);
  sql::TakeGivenDates(fechas, u" ?? ", u"abc");
  EXPECT_EQ(fechas.fecInicial, ymd(2024, 1, 1));
  EXPECT_EQ(fechas.fecFinal, ymd(2024, 1, 31));
  sql::TakeGivenDates(fechas, u" 05/03/2004 08:15 ", u"31/02/2004");
  EXPECT_EQ(fechas.fecInicial, at(2004, 3, 5, 8, 15));
  EXPECT_EQ(fechas.fecFinal, ymd(2024, 1, 31));
}

// JetCriterion writes dashed month-first dates between #, and stores its result in fecQryString. A
// range ends with the final date, and end of day sets that date's time to 23:59. With fecFmtFecha
// 0 a time of day is dropped. A single date uses only the initial bound.
TEST_F(DateLiteralRules, JetCriteriaOfTheStoredDates) {
  fechas.fecInicial = ymd(2004, 3, 5);
  fechas.fecFinal = at(2004, 3, 31, 10, 0);
  fechas.fecFmtFecha = 0;
  struct Case {
    bool rango, finDelDia;
    const char16_t* esperado;
  } cases[] = {
      {true, true, u" BETWEEN #03-05-2004# AND #03-31-2004 23:59:00#"},
      {true, false, u" BETWEEN #03-05-2004# AND #03-31-2004#"},
      {false, true, u"#03-05-2004#"},
  };
  for (const auto& c : cases) {
    fechas.fecQryString = u"anterior";
    EXPECT_EQ(sql::JetCriterion(fechas, c.rango, c.finDelDia), c.esperado);
    EXPECT_EQ(fechas.fecQryString, c.esperado);
  }
  // MonthFirst always writes mm-dd-yyyy, so the twelfth month's first day gives 12-01.
  EXPECT_EQ(sql::JetDateLiteral(ymd(2004, 12, 1), sql::JetDateStyle::MonthFirst), u"#12-01-2004#");

  // A month-first system: its short date, with the time of day when there is one.
  useMonthFirstDates();
  // fecFmtFecha 1 uses the system's short date with slashes and keeps a nonzero time with seconds.
  fechas.fecFmtFecha = 1;
  EXPECT_EQ(sql::JetCriterion(fechas, true, false), u" BETWEEN #03/05/2004# AND #03/31/2004 10:00:00#");
  EXPECT_EQ(sql::JetDateLiteral(at(2004, 3, 5, 14, 30), sql::JetDateStyle::Regional), u"#03/05/2004 14:30:00#");
}

// ServerCriterion ignores the engine: engines 1 and 2 give the same text. Style 2 writes
// year-day-month, so day 31 gives '20043103'. Style 7 falls back to year-month-day. End of day
// appends 23:59:00, and in style 3 it turns the last bound into the ts form. A single date ignores
// the end-of-day flag.
TEST_F(DateLiteralRules, ServerCriteriaInEachStyle) {
  struct Case {
    int32_t estilo;
    const char16_t* solo;
    const char16_t* rango;
    const char16_t* finDelDia;
  } cases[] = {
      {1, u"'20040305'", u" BETWEEN '20040305' AND '20040331'", u" BETWEEN '20040305' AND '20040331 23:59:00'"},
      {2, u"'20040503'", u" BETWEEN '20040503' AND '20043103'", u" BETWEEN '20040503' AND '20043103 23:59:00'"},
      {3, u"{ d '2004-03-05'}", u" BETWEEN { d '2004-03-05'} AND { d '2004-03-31'}",
       u" BETWEEN { d '2004-03-05'} AND { ts '2004-03-31 23:59:00'}"},
      {4, u"CONVERT(SMALLDATETIME,'3/05/2004',101)",
       u" BETWEEN CONVERT(SMALLDATETIME,'3/05/2004',101) AND CONVERT(SMALLDATETIME,'3/31/2004',101)",
       u" BETWEEN CONVERT(SMALLDATETIME,'3/05/2004',101) AND CONVERT(SMALLDATETIME,'3/31/2004 23:59:00',101)"},
      {7, u"'20040305'", u" BETWEEN '20040305' AND '20040331'", u" BETWEEN '20040305' AND '20040331 23:59:00'"},
  };
  fechas.fecInicial = ymd(2004, 3, 5);
  fechas.fecFinal = ymd(2004, 3, 31);
  for (const auto& c : cases) {
    fechas.fecFmtSql = c.estilo;
    for (int32_t motor : {1, 2}) {  // always the server forms
      fechas.fecMotorDb = motor;
      EXPECT_EQ(sql::ServerCriterion(fechas, false, true), c.solo) << c.estilo;
      EXPECT_EQ(sql::ServerCriterion(fechas, true, false), c.rango) << c.estilo;
      EXPECT_EQ(sql::ServerCriterion(fechas, true, true), c.finDelDia) << c.estilo;
    }
  }
}

// A time of day chooses the date-and-time form; the end of day replaces the last one's.
TEST_F(DateLiteralRules, ServerCriteriaWithTimesOfDay) {
  fechas.fecFmtSql = 3;
  fechas.fecInicial = at(2004, 3, 5, 8, 15);
  fechas.fecFinal = at(2004, 3, 31, 10, 0);
  // Both bounds carry a time, so both take the ts form.
  EXPECT_EQ(sql::ServerCriterion(fechas, true, false),
            u" BETWEEN { ts '2004-03-05 08:15:00'} AND { ts '2004-03-31 10:00:00'}");
  EXPECT_EQ(sql::ServerCriterion(fechas, true, true),
            u" BETWEEN { ts '2004-03-05 08:15:00'} AND { ts '2004-03-31 23:59:00'}");
}

// Engine 2 trims M, A and D and maps them to DATENAME's Month, Year and Day; it passes any other
// code raw, blanks included. Engines 0 and 1 map the three codes to FORMAT's mmmm, yyyy and dd,
// and write any other code as a quoted literal with its apostrophes made even.
TEST(DateExpressionRules, DateExpressionsPerEngine) {
  struct Case {
    const char16_t* parte;
    int32_t motor;
    const char16_t* esperado;
  } cases[] = {
      {u"M", 2, u"DATENAME(Month,F)"},
      {u" A ", 2, u"DATENAME(Year,F)"},
      {u"D", 2, u"DATENAME(Day,F)"},
      {u"M", 1, u"FORMAT(F,'mmmm')"},
      {u"A", 0, u"FORMAT(F,'yyyy')"},
      {u"D", 1, u"FORMAT(F,'dd')"},
      {u"m", 1, u"FORMAT(F,'m')"},
      {u" q", 2, u"DATENAME( q,F)"},
      // The desktop form writes the code as a text literal: its apostrophes cannot end it.
      {u"mm'", 1, u"FORMAT(F,'mm''')"},
      {u"mm''", 1, u"FORMAT(F,'mm''')"},
      {u"'", 0, u"FORMAT(F,'''')"},
      {u"x') OR ('1'='1", 1, u"FORMAT(F,'x'') OR (''1''=''1')"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sql::DatePart(u"F", c.parte, sql::CodeOf<sql::Engine>(c.motor)), c.esperado) << toUtf8(c.parte);
  // DaysBetween gives DATEDIFF in days for engine 2 and end minus start for engine 1. HoursBetween
  // uses hh for engine 2 and the quoted 'h' for engine 3.
  EXPECT_EQ(sql::DaysBetween(u"A", u"B", sql::CodeOf<sql::Engine>(2)), u"DATEDIFF(Day,A,B)");
  EXPECT_EQ(sql::DaysBetween(u"A", u"B", sql::CodeOf<sql::Engine>(1)), u"B-A");
  EXPECT_EQ(sql::HoursBetween(u"A", u"B", sql::CodeOf<sql::Engine>(2)), u"DATEDIFF(hh,A,B)");
  EXPECT_EQ(sql::HoursBetween(u"A", u"B", sql::CodeOf<sql::Engine>(3)), u"DATEDIFF('h',A,B)");
}

// FormulaDates writes unpadded Date (y,m,d) forms after a leading space and drops the time.
// Without the range flag it writes only the first date.
TEST(DateExpressionRules, ReportFormulaDates) {
  EXPECT_EQ(sql::FormulaDates(ymd(2004, 3, 5), ymd(2004, 3, 31), true), u" Date (2004,3,5) to Date (2004,3,31)");
  EXPECT_EQ(sql::FormulaDates(at(2004, 3, 5, 23, 59), ymd(2004, 3, 31), false), u" Date (2004,3,5)");
}

// TwoDigitMonth pads a single character with a zero, and empty or blank gives "0". A month with
// blanks around it is trimmed but not padded, so " 7" gives "7".
TEST(DateExpressionRules, MonthAsTwoCharacters) {
  struct Case {
    const char16_t* mes;
    const char16_t* esperado;
  } cases[] = {{u"7", u"07"}, {u"", u"0"}, {u" 7", u"7"}, {u"12", u"12"}, {u" ", u"0"}, {u" 12 ", u"12"}};
  for (const auto& c : cases) EXPECT_EQ(sql::TwoDigitMonth(c.mes), c.esperado) << toUtf8(c.mes);
}

TEST_F(DateLiteralRules, YearMonthDayCriteria) {
  // The equalities on year, month and day ignore the time of day.
  EXPECT_EQ(sql::YearMonthDay(u"F", at(2004, 3, 5, 10, 0)), u"Year(F)=2004 AND Month(F)=3 AND Day(F)=5");
  String where;
  // The last flag restarts the criteria; later dates join with AND.
  sql::AddYearMonthDay(where, u"F", u"05/03/2004", true);
  sql::AddYearMonthDay(where, u"G", u"31/12/2023", false);
  const String dos = u"Year(F)=2004 AND Month(F)=3 AND Day(F)=5 AND Year(G)=2023 AND Month(G)=12 AND Day(G)=31";
  EXPECT_EQ(where, dos);
  // An impossible date or a blank one leaves the criteria as it was.
  sql::AddYearMonthDay(where, u"H", u"31/02/2024", false);
  sql::AddYearMonthDay(where, u"H", u"  ", false);
  EXPECT_EQ(where, dos);
  // The restart runs even though "abc" adds nothing.
  sql::AddYearMonthDay(where, u"H", u"abc", true);
  EXPECT_EQ(where, u"");
  where = u"  ";
  // A blank criteria keeps its spaces and takes no AND, and the two-digit year 24 reads as 2024.
  sql::AddYearMonthDay(where, u"H", u"1/1/24", false);
  EXPECT_EQ(where, u"  Year(H)=2024 AND Month(H)=1 AND Day(H)=1");
}

using DateLiteralsTest = SqlTest;

// Fmto reads the engine and server style of the object's date context, seeded by the host
// settings and changed through its properties.
TEST_F(DateLiteralsTest, FmtoReadsTheDateContext) {
  // funcFor builds an object whose context starts with engine 2 and style 4. Each setter changes
  // what the next Fmto writes, and no message is shown.
  auto servidor = funcFor(2, 4);
  EXPECT_EQ(servidor->Fmto(u"05/03/2004", 1), u"CONVERT(SMALLDATETIME,'3/05/2004',101)");
  servidor->FecFmtSql(3);
  EXPECT_EQ(servidor->Fmto(u"05/03/2004", 1), u"{ d '2004-03-05'}");
  servidor->FecMotorDb(1);
  EXPECT_EQ(servidor->Fmto(u"05/03/2004", 1), u"'05/03/2004'");
  EXPECT_TRUE(box->shown.empty());
}

// FecFmtJet reads both texts into the stored bounds, returns the Jet criterion and stores it as
// FecQryString.
TEST_F(DateLiteralsTest, JetCriteriaStoreTheirDatesAndText) {
  EXPECT_EQ(fn.FecFmtJet(u"05/03/2004", u"31/03/2004", true, true), u" BETWEEN #03-05-2004# AND #03-31-2004 23:59:00#");
  EXPECT_EQ(fn.FecQryString(), u" BETWEEN #03-05-2004# AND #03-31-2004 23:59:00#");
  EXPECT_EQ(fn.FecInicial(), ymd(2004, 3, 5));
  EXPECT_EQ(fn.FecFinal(), ymd(2004, 3, 31));
  // The marker and the unreadable text keep the stored dates, so the range is built from them
  // again.
  EXPECT_EQ(fn.FecFmtJet(u"??", u"abc", true, false), u" BETWEEN #03-05-2004# AND #03-31-2004#");
  // A single date reads only the first text and replaces the stored criterion.
  EXPECT_EQ(fn.FecFmtJet(u"06/03/2004", u"??", false, true), u"#03-06-2004#");
  EXPECT_EQ(fn.FecQryString(), u"#03-06-2004#");
}

// The regional date order is read again before each Jet date.
TEST_F(DateLiteralsTest, JetDatesReadTheRegionalOrderEachTime) {
  // The 0 set here does not last: each Jet date reads the regional order again and sets
  // FecFmtFecha from it.
  fn.FecFmtFecha(0);
  useMonthFirstDates();
  EXPECT_EQ(fn.FecFmtJet(u"03/05/2004", u"03/31/2004", true, false), u" BETWEEN #03/05/2004# AND #03/31/2004#");
  EXPECT_EQ(fn.FecFmtFecha(), 1);
  // With the point locale the order goes back to 0, which gives the dashed form without the time.
  usePointLocale();
  EXPECT_EQ(fn.qryJetFechaFmt(at(2004, 3, 5, 14, 30)), u"#03-05-2004#");
  EXPECT_EQ(fn.FecFmtFecha(), 0);
  useMonthFirstDates();
  EXPECT_EQ(fn.qryJetFechaFmt(at(2004, 3, 5, 14, 30)), u"#03/05/2004 14:30:00#");
}

// The server criteria store the dates they are given and leave the Jet criterion alone.
TEST_F(DateLiteralsTest, ServerCriteriaStoreTheirDates) {
  // FecQryFormat builds the server criterion in the style set here and stores valid dates as the
  // new bounds.
  fn.FecFmtSql(3);
  fn.FecQryString(u"#jet#");
  // Markers and invalid texts use the stored dates (the clock's day at creation).
  EXPECT_EQ(fn.FecQryFormat(u"??", u"abc", true, false), u" BETWEEN { d '2024-03-15'} AND { d '2024-03-15'}");
  // The start text's time and the end-of-day flag both choose the ts form.
  EXPECT_EQ(fn.FecQryFormat(u"05/03/2004 08:15", u"31/03/2004", true, true),
            u" BETWEEN { ts '2004-03-05 08:15:00'} AND { ts '2004-03-31 23:59:00'}");
  EXPECT_EQ(fn.FecInicial(), at(2004, 3, 5, 8, 15));
  EXPECT_EQ(fn.FecFinal(), ymd(2004, 3, 31));
  EXPECT_EQ(fn.FecQryString(), u"#jet#");
}

TEST_F(DateLiteralsTest, CriteriaAndFormulaTextsAreKept) {
  fn.FunWhere(u"X=1");
  fn.qryAddDateYMD(u"F", u"05/03/2004", false);
  EXPECT_EQ(fn.FunWhere(), u"X=1 AND Year(F)=2004 AND Month(F)=3 AND Day(F)=5");
  EXPECT_EQ(fn.CrSRangoFecha(ymd(2004, 3, 5), ymd(2004, 3, 31), true), u" Date (2004,3,5) to Date (2004,3,31)");
  EXPECT_EQ(fn.FunQuery(), u" Date (2004,3,5) to Date (2004,3,31)");
}

// A date text without its year reads the clock; a clock that fails makes the members
// with a handler report under their own label and return their default, and the one
// without (qryAddDateYMD) pass the failure on.
TEST_F(DateLiteralsTest, FailuresAreReportedUnderEachLabel) {
  // now() always throws, so any date text that lacks its year fails.
  struct FailingClock : FixedClock {
    Date now() override { throw Error(errOverflow); }
  };
  platform::setClock(std::make_shared<FailingClock>());
  struct Case {
    const char16_t* etiqueta;
    std::function<String()> llamada;
    const char16_t* esperado;
  } cases[] = {
      {u"qry FldsFmt", [&] { return fn.Fmto(u" 05/03 ", 1); }, u" 05/03 "},
      {u"Jet Fmt Fecha", [&] { return fn.FecFmtJet(u"05/03", u"??", true, true); }, u""},
      {u"Qry Format Fecha", [&] { return fn.FecQryFormat(u"05/03", u"??", true, true); }, u""},
      // Fmto answers the text unchanged and the condition is still appended.
      {u"qry FldsFmt",
       [&] {
         // Fmto fails and hands back the text unchanged, and the condition is written with it.
         fn.QryAddWhere(u"Alta", u"05/03", 1, 1, u"AND", u"??", false, true);
         return fn.FunWhere();
       },
       u"Alta=05/03"},
  };
  // Each case starts from an empty box and must show exactly one message, whose prompt ends with
  // the case's label and the module name.
  for (const auto& c : cases) {
    box->shown.clear();
    EXPECT_EQ(c.llamada(), c.esperado) << toUtf8(c.etiqueta);
    ASSERT_EQ(box->shown.size(), 1u) << toUtf8(c.etiqueta);
    const String cola = u" " + String(c.etiqueta) + u" Módulo: Functions Library";
    EXPECT_TRUE(box->shown[0].prompt.ends_with(cola)) << toUtf8(box->shown[0].prompt);
    EXPECT_EQ(box->shown[0].flags, 17);
    EXPECT_EQ(box->shown[0].title, u"Error No. 6");
  }
  box->shown.clear();
  fn.FunWhere(u"X=1");
  // qryAddDateYMD has no handler, so the Error reaches the caller, FunWhere keeps its text and no
  // message appears.
  EXPECT_THROW(fn.qryAddDateYMD(u"Alta", u"05/03", false), Error);
  EXPECT_EQ(fn.FunWhere(), u"X=1");
  EXPECT_TRUE(box->shown.empty());
}

}  // namespace
}  // namespace brelmix::test
