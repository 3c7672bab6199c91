#include "sql/date_literal_rules.hpp"

#include <optional>

#include "runtime/date_format.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"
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

ServerStyle serverStyle(int32_t fmtSql) {
  switch (fmtSql) {
    case 2: return {u"'", u"'", u"yyyyddmm", u"'"};
    case 3: return {u"{ d '", u"{ ts '", u"yyyy-mm-dd", u"'}"};
    case 4: return {u"CONVERT(SMALLDATETIME,'", u"CONVERT(SMALLDATETIME,'", u"m\\/dd\\/yyyy", u"',101)"};
    default: return {u"'", u"'", u"yyyymmdd", u"'"};
  }
}

constexpr StringView kHora = u" hh:nn:ss";
constexpr StringView kFinDelDia = u" 23:59:00";

// The server literal of a date, with or without its time of day.
String serverLiteral(Date d, int32_t fmtSql, bool conHora) {
  const ServerStyle s = serverStyle(fmtSql);
  String mascara(s.mascara);
  if (conHora) mascara += kHora;
  return String(conHora ? s.abreFechaHora : s.abreFecha) + rt::FormatDate(d, mascara) + String(s.cierre);
}

// The server literal of the last minute of a day ("... 23:59:00"), the time of d dropped.
String serverEndOfDay(Date d, int32_t fmtSql) {
  const ServerStyle s = serverStyle(fmtSql);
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
String jetDate(Date d, int32_t fmtFecha) {
  return fmtFecha == 1 ? rt::DateValueText(d) : rt::FormatDate(d, u"mm-dd-yyyy");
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
  if (fechas.fecMotorDb == 2) return serverLiteral(*d, fechas.fecFmtSql, conHora);
  if (conHora) return u"'" + rt::FormatDate(*d, u"dd\\/mm\\/yyyy hh:nn:ss") + u"'";
  return QuotedText(texto);
}

}  // namespace

String ValueLiteral(const String& texto, int32_t tipoValor, const detail::DateContext& fechas) {
  switch (tipoValor) {
    case 4: {
      String n = texto;
      const size_t coma = n.find(u',');
      if (coma != String::npos) n[coma] = u'.';
      return n;
    }
    case 5: return QuotedText(rt::Trim(texto));
    case 1:
    case 2:
    case 6: return dateLiteral(texto, fechas);
    default: return rt::Trim(texto);
  }
}

void TakeGivenDates(detail::DateContext& fechas, const String& fechaInicial, const String& fechaFinal) {
  if (auto d = givenDate(fechaInicial)) fechas.fecInicial = *d;
  if (auto d = givenDate(fechaFinal)) fechas.fecFinal = *d;
}

String JetCriterion(detail::DateContext& fechas, bool rango, bool finDelDia) {
  String& criterio = fechas.fecQryString;
  criterio = u"#" + jetDate(fechas.fecInicial, fechas.fecFmtFecha) + u"#";
  if (rango)
    criterio = u" BETWEEN " + criterio + u" AND #" + jetDate(fechas.fecFinal, fechas.fecFmtFecha) +
               (finDelDia ? u" 23:59:00#" : u"#");
  return criterio;
}

String ServerCriterion(const detail::DateContext& fechas, bool rango, bool finDelDia) {
  auto literal = [&](Date d) { return serverLiteral(d, fechas.fecFmtSql, d.timeFraction() != 0.0); };
  if (!rango) return literal(fechas.fecInicial);
  return u" BETWEEN " + literal(fechas.fecInicial) + u" AND " +
         (finDelDia ? serverEndOfDay(fechas.fecFinal, fechas.fecFmtSql) : literal(fechas.fecFinal));
}

String JetDateLiteral(Date fecha, int32_t fmtFecha) { return u"#" + jetDate(fecha, fmtFecha) + u"#"; }

String DatePart(const String& expresion, const String& parte, int32_t motor) {
  const String p = rt::Trim(parte);
  const bool servidor = motor == 2;
  String nombre = parte;
  if (p == u"M")
    nombre = servidor ? u"Month" : u"mmmm";
  else if (p == u"A")
    nombre = servidor ? u"Year" : u"yyyy";
  else if (p == u"D")
    nombre = servidor ? u"Day" : u"dd";
  if (servidor) return u"DATENAME(" + nombre + u"," + expresion + u")";
  return u"FORMAT(" + expresion + u"," + QuotedText(nombre) + u")";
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

String DaysBetween(const String& primera, const String& segunda, int32_t motor) {
  if (motor == 2) return u"DATEDIFF(Day," + primera + u"," + segunda + u")";
  return segunda + u"-" + primera;
}

String HoursBetween(const String& primera, const String& segunda, int32_t motor) {
  if (motor == 2) return u"DATEDIFF(hh," + primera + u"," + segunda + u")";
  return u"DATEDIFF('h'," + primera + u"," + segunda + u")";
}

String TwoDigitMonth(const String& mes) {
  if (mes.size() < 2) return u"0" + rt::Trim(mes);
  return rt::Trim(mes);
}

}  // namespace brelmix::sql
