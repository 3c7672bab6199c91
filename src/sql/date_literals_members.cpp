// clFunc: typed values as SQL literals (Fmto), dates for the Jet engine (#...#), for SQL
// Server in the style FecFmtSql selects, for report formulas (Date (y,m,d)), and the
// engine-specific date expressions. The texts come from sql/date_literals.hpp; the
// members read the date context, keep their results and add their failure regimes.
#include "brelmix/clFunc.hpp"
#include "dates/date_context.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "sql/date_literals.hpp"
#include "sql/query_texts.hpp"

namespace brelmix {

String clFunc::Fmto(const String& texto, int32_t tipoValor) {
  return detail::reported(u"qry FldsFmt", detail::kBoxReport, texto, [&] {
    return sql::ValueLiteral(texto, sql::CodeOf<sql::ValueType>(tipoValor), slice<detail::DateContext>());
  });
}

// The regional date order is read again (FecSetFormato) before every Jet date, so a change
// of the system settings shows in the next criterion.
String clFunc::FecFmtJet(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia) {
  auto& f = slice<detail::DateContext>();
  return detail::reported(u"Jet Fmt Fecha", detail::kBoxReport, String(), [&] {
    sql::TakeGivenDates(f, fechaInicial, fechaFinal);
    f.fecQryString.clear();
    FecSetFormato();
    return sql::JetCriterion(f, rango, finDelDia);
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
    sql::TakeGivenDates(f, fechaInicial, fechaFinal);
    return sql::ServerCriterion(f, rango, finDelDia);
  });
}

String clFunc::qryJetFechaFmt(Date fecha) {
  return detail::reported(u"qry Fmt Fecha", detail::kBoxReport, String(), [&] {
    FecSetFormato();
    return sql::JetDateLiteral(fecha, sql::CodeOf<sql::JetDateStyle>(slice<detail::DateContext>().fecFmtFecha));
  });
}

String clFunc::qryFormatFecha(const String& expresion, const String& parte, int32_t motor) {
  return sql::DatePart(expresion, parte, sql::CodeOf<sql::Engine>(motor));
}

String clFunc::qryDateYMD(const String& campo, Date fecha) { return sql::YearMonthDay(campo, fecha); }

// No handler: a failure reading the date text reaches the caller.
void clFunc::qryAddDateYMD(const String& campo, const String& fecha, bool reiniciar) {
  sql::AddYearMonthDay(slice<detail::QueryTexts>().funWhere, campo, fecha, reiniciar);
}

String clFunc::CrSRangoFecha(Date primera, Date ultima, bool rango) {
  auto& q = slice<detail::WorkingText>().funQuery;
  q = sql::FormulaDates(primera, ultima, rango);
  return q;
}

String clFunc::qryCalcFecha(const String& primera, const String& segunda, int32_t motor) {
  return sql::DaysBetween(primera, segunda, sql::CodeOf<sql::Engine>(motor));
}

String clFunc::qryCalcHora(const String& primera, const String& segunda, int32_t motor) {
  return sql::HoursBetween(primera, segunda, sql::CodeOf<sql::Engine>(motor));
}

String clFunc::qryMes(const String& mes) { return sql::TwoDigitMonth(mes); }

}  // namespace brelmix
