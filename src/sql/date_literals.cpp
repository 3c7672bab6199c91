// clFunc: typed values as SQL literals (Fmto), dates for the Jet engine (#...#), for SQL
// Server in the style FecFmtSql selects, for report formulas (Date (y,m,d)), and the
// engine-specific date expressions.
#include <optional>

#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "dates/date_context.hpp"
#include "frame/working_text.hpp"
#include "sql/query_texts.hpp"
#include "frame/handlers.hpp"
#include "runtime/date_format.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"
#include "sql/literals.hpp"

namespace brelmix {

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

}  // namespace

String clFunc::Fmto(const String& texto, int32_t tipoValor) {
  return detail::reported(u"qry FldsFmt", detail::kBoxReport, texto, [&]() -> String {
    switch (tipoValor) {
      case 4: {
        String n = texto;
        const size_t coma = n.find(u',');
        if (coma != String::npos) n[coma] = u'.';
        return n;
      }
      case 5: return sql::QuotedText(rt::Trim(texto));
      case 1:
      case 2:
      case 6: {
        const String t = rt::Trim(texto);
        if (rt::UCase(t) == u"NULL") return texto;
        const std::optional<Date> d = t.empty() ? std::nullopt : rt::ParseDateText(t);
        if (!d) return u"Null";
        const bool conHora = textHasTime(texto);
        const auto& f = slice<detail::DateContext>();
        if (f.fecMotorDb == 2) return serverLiteral(*d, f.fecFmtSql, conHora);
        if (conHora) return u"'" + rt::FormatDate(*d, u"dd\\/mm\\/yyyy hh:nn:ss") + u"'";
        return sql::QuotedText(texto);
      }
      default: return rt::Trim(texto);
    }
  });
}

String clFunc::FecFmtJet(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia) {
  auto& f = slice<detail::DateContext>();
  return detail::reported(u"Jet Fmt Fecha", detail::kBoxReport, String(), [&] {
    if (auto d = givenDate(fechaInicial)) f.fecInicial = *d;
    if (auto d = givenDate(fechaFinal)) f.fecFinal = *d;
    f.fecQryString.clear();
    FecSetFormato();
    f.fecQryString = u"#" + jetDate(f.fecInicial, f.fecFmtFecha) + u"#";
    if (rango)
      f.fecQryString = u" BETWEEN " + f.fecQryString + u" AND #" + jetDate(f.fecFinal, f.fecFmtFecha) +
                       (finDelDia ? u" 23:59:00#" : u"#");
    return f.fecQryString;
  });
}

// The server companion of FecFmtJet, with the same arguments and the same reading of
// them: a valid date text (not "??") becomes FecInicial or FecFinal, otherwise the stored
// date is used. The result is the first date, or with range " BETWEEN " + first + " AND "
// + last, each in the style FecFmtSql selects (whatever FecMotorDb says: the host calls
// this one for the server). A date with a time of day is written in the style's
// date-and-time form, a whole day in its date form; with range and end of day the last
// date is written as its day at 23:59:00 (its own time dropped), which in style 3 takes
// the "{ ts '...'}" form. FecQryString, the Jet criterion, is left as it is.
String clFunc::FecQryFormat(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia) {
  auto& f = slice<detail::DateContext>();
  return detail::reported(u"Qry Format Fecha", detail::kBoxReport, String(), [&] {
    if (auto d = givenDate(fechaInicial)) f.fecInicial = *d;
    if (auto d = givenDate(fechaFinal)) f.fecFinal = *d;
    auto literal = [&](Date d) { return serverLiteral(d, f.fecFmtSql, d.timeFraction() != 0.0); };
    if (!rango) return literal(f.fecInicial);
    return u" BETWEEN " + literal(f.fecInicial) + u" AND " +
           (finDelDia ? serverEndOfDay(f.fecFinal, f.fecFmtSql) : literal(f.fecFinal));
  });
}

String clFunc::qryJetFechaFmt(Date fecha) {
  return detail::reported(u"qry Fmt Fecha", detail::kBoxReport, String(), [&] {
    FecSetFormato();
    return u"#" + jetDate(fecha, slice<detail::DateContext>().fecFmtFecha) + u"#";
  });
}

String clFunc::qryFormatFecha(const String& expresion, const String& parte, int32_t motor) {
  const String p = rt::Trim(parte);
  const bool servidor = motor == 2;
  String nombre = parte;
  if (p == u"M") nombre = servidor ? u"Month" : u"mmmm";
  else if (p == u"A") nombre = servidor ? u"Year" : u"yyyy";
  else if (p == u"D") nombre = servidor ? u"Day" : u"dd";
  if (servidor) return u"DATENAME(" + nombre + u"," + expresion + u")";
  return u"FORMAT(" + expresion + u",'" + nombre + u"')";
}

String clFunc::qryDateYMD(const String& campo, Date fecha) {
  const CivilDate c = fecha.civil();
  return u"Year(" + campo + u")=" + number(c.year) + u" AND Month(" + campo + u")=" + number(c.month) +
         u" AND Day(" + campo + u")=" + number(c.day);
}

void clFunc::qryAddDateYMD(const String& campo, const String& fecha, bool reiniciar) {
  auto& where = slice<detail::QueryTexts>().funWhere;
  if (reiniciar) where.clear();
  if (rt::IsBlank(fecha)) return;
  const std::optional<Date> d = rt::ParseDateText(rt::Trim(fecha));
  if (!d) return;
  if (!rt::IsBlank(where)) where += u" AND ";
  where += qryDateYMD(campo, *d);
}

String clFunc::CrSRangoFecha(Date primera, Date ultima, bool rango) {
  auto& q = slice<detail::WorkingText>().funQuery;
  q = formulaDate(primera);
  if (rango) q += u" to" + formulaDate(ultima);
  return q;
}

String clFunc::qryCalcFecha(const String& primera, const String& segunda, int32_t motor) {
  if (motor == 2) return u"DATEDIFF(Day," + primera + u"," + segunda + u")";
  return segunda + u"-" + primera;
}

String clFunc::qryCalcHora(const String& primera, const String& segunda, int32_t motor) {
  if (motor == 2) return u"DATEDIFF(hh," + primera + u"," + segunda + u")";
  return u"DATEDIFF('h'," + primera + u"," + segunda + u")";
}

String clFunc::qryMes(const String& mes) {
  if (mes.size() < 2) return u"0" + rt::Trim(mes);
  return rt::Trim(mes);
}

}  // namespace brelmix
