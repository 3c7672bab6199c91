#pragma once
// Typed values as SQL literals, and dates for each engine: Jet criteria between "#" signs,
// SQL Server literals in the style FecFmtSql selects, report-formula dates (Date (y,m,d))
// and the engine-specific date expressions. The rules read, and where said write, the date
// context of a clFunc.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "dates/date_context.hpp"
#include "sql/codes.hpp"

namespace brelmix::sql {

// A value typed by the user as a literal of its kind: 4 a number (its first "," turned into
// "."); 5 a text between apostrophes (trimmed, apostrophes made safe); 1, 2 and 6 a date: a
// text reading "NULL" comes back as passed, one naming no date gives "Null", others become
// the server literal of fechas.fecFmtSql when fechas.fecMotorDb is 2, else the text quoted
// as passed (as "dd/mm/yyyy hh:nn:ss" when it holds a time of day). Any other kind: the
// text trimmed.
String ValueLiteral(const String& texto, ValueType tipoValor, const detail::DateContext& fechas);

// The date texts of a range, as the date criteria read them: each one that is not "??" and
// names a date becomes fecInicial or fecFinal; the stored dates stay otherwise.
void TakeGivenDates(detail::DateContext& fechas, const String& fechaInicial, const String& fechaFinal);

// The Jet criterion of the stored dates: "#" + first + "#", or with rango " BETWEEN #" +
// first + "# AND #" + last + "#" (" 23:59:00#" to the end of the day). The dates are written
// "mm-dd-yyyy", or as the regional short date when fecFmtFecha is 1 (a month-first system).
// The criterion is also left in fecQryString.
String JetCriterion(detail::DateContext& fechas, bool rango, bool finDelDia);

// The server companion of JetCriterion: the stored dates in the style fecFmtSql selects, a
// date with a time of day in the style's date-and-time form; with rango and finDelDia the
// last date is its day at 23:59:00.
String ServerCriterion(const detail::DateContext& fechas, bool rango, bool finDelDia);

// "#" + the date as JetCriterion writes it + "#".
String JetDateLiteral(Date fecha, JetDateStyle estilo);

// The server literal of a date in a style, with or without its time of day.
String ServerDateLiteral(Date d, ServerDateStyle estilo, bool conHora);

// An expression naming a part of a date: the part code "M", "A" or "D" (trimmed,
// case-sensitive) names the month, year or day; any other code is used as passed. Engine 2
// gives "DATENAME(" + name + "," + expresion + ")"; any other "FORMAT(" + expresion + "," +
// the name as a text literal (QuotedText: apostrophes in the code cannot end it) + ")".
String DatePart(const String& expresion, const String& parte, Engine motor);

// "Year(campo)=y AND Month(campo)=m AND Day(campo)=d".
String YearMonthDay(const String& campo, Date fecha);

// Appends the YearMonthDay criterion of a date text to the criteria (after " AND " when they
// are not blank); a blank text, or one naming no date, adds nothing. The restart runs first.
void AddYearMonthDay(String& criterios, const String& campo, const String& fecha, bool reiniciar);

// " Date (y,m,d)" of the first date, followed with rango by " to Date (y,m,d)" of the last.
String FormulaDates(Date primera, Date ultima, bool rango);

// The days from the first date expression to the second: "DATEDIFF(Day,a,b)" on engine 2,
// "b-a" on any other.
String DaysBetween(const String& primera, const String& segunda, Engine motor);

// The hours between two expressions: "DATEDIFF(hh,a,b)" on engine 2, "DATEDIFF('h',a,b)" on
// any other.
String HoursBetween(const String& primera, const String& segunda, Engine motor);

// A month as two characters: "0" + the text trimmed when it has fewer than two characters
// as passed, the text trimmed otherwise.
String TwoDigitMonth(const String& mes);

}  // namespace brelmix::sql
