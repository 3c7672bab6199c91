#include "sql/date_literals.hpp"

#include <optional>

#include "runtime/date_format.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"
#include "sql/dialect.hpp"
#include "sql/literals.hpp"

namespace brelmix::sql {

namespace {

// The pieces of one server date-literal style. The "/" of the month-first style is
// written as such, whatever the regional date separator: the text is read by the server
// (style 101 of CONVERT), not by the user.
struct ServerStyle {
  StringView abreFecha;      // opening of a date alone
  StringView abreFechaHora;  // opening of a date with its time
  StringView mascara;        // the date
  StringView cierre;
};

ServerStyle serverStyle(ServerDateStyle estilo) {
  switch (estilo) {
    case ServerDateStyle::YearDayMonth: return {u"'", u"'", u"yyyyddmm", u"'"};
    case ServerDateStyle::OdbcEscape: return {u"{ d '", u"{ ts '", u"yyyy-mm-dd", u"'}"};
    case ServerDateStyle::Convert101:
      return {u"CONVERT(SMALLDATETIME,'", u"CONVERT(SMALLDATETIME,'", u"m\\/dd\\/yyyy", u"',101)"};
    default: return {u"'", u"'", u"yyyymmdd", u"'"};
  }
}

constexpr StringView kHora = u" hh:nn:ss";
constexpr StringView kFinDelDia = u" 23:59:00";

// The server literal of the last minute of a day ("... 23:59:00"), the time of d dropped.
String serverEndOfDay(Date d, ServerDateStyle estilo) {
  const ServerStyle s = serverStyle(estilo);
  return String(s.abreFechaHora) + rt::FormatDate(d, s.mascara) + String(kFinDelDia) + String(s.cierre);
}

// A date text typed with a time of day (or with a month name holding "a" or "p", which
// the classic test also takes for one).
bool textHasTime(StringView texto) { return texto.find_first_of(u":PApa") != StringView::npos; }

// The date a text names, unless it is the marker "??" or names no date.
std::optional<Date> givenDate(const String& texto) {
  const String t = rt::Trim(texto);
  if (t == u"??") return std::nullopt;
  return rt::ParseDateText(t);
}

// A date as the Jet criteria write it: "mm-dd-yyyy", or the regional short date (with
// its time, when it has one) when that is month-first.
String jetDate(Date d, JetDateStyle estilo) {
  return estilo == JetDateStyle::Regional ? rt::DateValueText(d) : rt::FormatDate(d, u"mm-dd-yyyy");
}

String number(int64_t n) { return rt::IntegerToText(n); }

// " Date (y,m,d)" of a report formula.
String formulaDate(Date d) {
  const CivilDate c = d.civil();
  return u" Date (" + number(c.year) + u"," + number(c.month) + u"," + number(c.day) + u")";
}

String dateLiteral(const String& texto, const detail::DateContext& fechas) {
  const String t = rt::Trim(texto);
  if (rt::UCase(t) == u"NULL") return texto;
  const std::optional<Date> d = t.empty() ? std::nullopt : rt::ParseDateText(t);
  if (!d) return u"Null";
  const bool conHora = textHasTime(texto);
  return DialectOf(CodeOf<Engine>(fechas.fecMotorDb))
      .DateLiteral(texto, *d, conHora, CodeOf<ServerDateStyle>(fechas.fecFmtSql));
}

}  // namespace

String ServerDateLiteral(Date d, ServerDateStyle estilo, bool conHora) {
  const ServerStyle s = serverStyle(estilo);
  String mascara(s.mascara);
  if (conHora) mascara += kHora;
  return String(conHora ? s.abreFechaHora : s.abreFecha) + rt::FormatDate(d, mascara) + String(s.cierre);
}

String ValueLiteral(const String& texto, ValueType tipoValor, const detail::DateContext& fechas) {
  switch (tipoValor) {
    case ValueType::Number: {
      String n = texto;
      const size_t coma = n.find(u',');
      if (coma != String::npos) n[coma] = u'.';
      return n;
    }
    case ValueType::Text: return QuotedText(rt::Trim(texto));
    case ValueType::Date:
    case ValueType::DateAndTime:
    case ValueType::DateOfRecord: return dateLiteral(texto, fechas);
    default: return rt::Trim(texto);
  }
}

void TakeGivenDates(detail::DateContext& fechas, const String& fechaInicial, const String& fechaFinal) {
  if (auto d = givenDate(fechaInicial)) fechas.fecInicial = *d;
  if (auto d = givenDate(fechaFinal)) fechas.fecFinal = *d;
}

String JetCriterion(detail::DateContext& fechas, bool rango, bool finDelDia) {
  String& criterio = fechas.fecQryString;
  criterio = u"#" + jetDate(fechas.fecInicial, CodeOf<JetDateStyle>(fechas.fecFmtFecha)) + u"#";
  if (rango)
    criterio = u" BETWEEN " + criterio + u" AND #" +
               jetDate(fechas.fecFinal, CodeOf<JetDateStyle>(fechas.fecFmtFecha)) + (finDelDia ? u" 23:59:00#" : u"#");
  return criterio;
}

String ServerCriterion(const detail::DateContext& fechas, bool rango, bool finDelDia) {
  const ServerDateStyle estilo = CodeOf<ServerDateStyle>(fechas.fecFmtSql);
  auto literal = [&](Date d) { return ServerDateLiteral(d, estilo, d.timeFraction() != 0.0); };
  if (!rango) return literal(fechas.fecInicial);
  return u" BETWEEN " + literal(fechas.fecInicial) + u" AND " +
         (finDelDia ? serverEndOfDay(fechas.fecFinal, estilo) : literal(fechas.fecFinal));
}

String JetDateLiteral(Date fecha, JetDateStyle estilo) { return u"#" + jetDate(fecha, estilo) + u"#"; }

String DatePart(const String& expresion, const String& parte, Engine motor) {
  const Dialect& dialect = DialectOf(motor);
  const DatePartNames names = dialect.PartNames();
  const DatePartCode p = rt::LetterCodeOf<DatePartCode>(rt::Trim(parte));
  String nombre = parte;
  if (p == DatePartCode::Month)
    nombre = names.month;
  else if (p == DatePartCode::Year)
    nombre = names.year;
  else if (p == DatePartCode::Day)
    nombre = names.day;
  return dialect.DatePartCall(expresion, nombre);
}

String YearMonthDay(const String& campo, Date fecha) {
  const CivilDate c = fecha.civil();
  return u"Year(" + campo + u")=" + number(c.year) + u" AND Month(" + campo + u")=" + number(c.month) + u" AND Day(" +
         campo + u")=" + number(c.day);
}

void AddYearMonthDay(String& criterios, const String& campo, const String& fecha, bool reiniciar) {
  if (reiniciar) criterios.clear();
  if (rt::IsBlank(fecha)) return;
  const std::optional<Date> d = rt::ParseDateText(rt::Trim(fecha));
  if (!d) return;
  if (!rt::IsBlank(criterios)) criterios += u" AND ";
  criterios += YearMonthDay(campo, *d);
}

String FormulaDates(Date primera, Date ultima, bool rango) {
  String formula = formulaDate(primera);
  if (rango) formula += u" to" + formulaDate(ultima);
  return formula;
}

String DaysBetween(const String& primera, const String& segunda, Engine motor) {
  return DialectOf(motor).DaysBetween(primera, segunda);
}

String HoursBetween(const String& primera, const String& segunda, Engine motor) {
  return DialectOf(motor).HoursBetween(primera, segunda);
}

String TwoDigitMonth(const String& mes) {
  if (mes.size() < 2) return u"0" + rt::Trim(mes);
  return rt::Trim(mes);
}

}  // namespace brelmix::sql
