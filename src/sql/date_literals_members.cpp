// clFunc: typed values as SQL literals (Fmto), dates for the Jet engine (#...#), for SQL
// Server in the style FecFmtSql selects, for report formulas (Date (y,m,d)), and the
// engine-specific date expressions. The texts come from sql/date_literals.hpp; the
// members read the date context, keep their results and add their failure regimes.
#include "brelmix/clfunc/Sql.hpp"
#include "dates/date_context.hpp"
#include "dates/date_texts.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "sql/date_literals.hpp"
#include "sql/query_texts.hpp"

namespace brelmix {

String clfunc::Sql::Fmto(const String& texto, int32_t tipoValor) {
  return detail::reported(u"qry FldsFmt", detail::kBoxReport, texto,
                          [&] { return sql::ValueLiteral(texto, sql::CodeOf<sql::ValueType>(tipoValor), *context_); });
}

// The regional date order is read again (FecSetFormato) before every Jet date, so a change
// of the system settings shows in the next criterion.
String clfunc::Sql::FecFmtJet(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia) {
  auto& f = *context_;
  return detail::reported(u"Jet Fmt Fecha", detail::kBoxReport, String(), [&] {
    sql::TakeGivenDates(f, fechaInicial, fechaFinal);
    f.fecQryString.clear();
    dates::RecordDateOrder(*context_);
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
String clfunc::Sql::FecQryFormat(const String& fechaInicial, const String& fechaFinal, bool rango, bool finDelDia) {
  auto& f = *context_;
  return detail::reported(u"Qry Format Fecha", detail::kBoxReport, String(), [&] {
    sql::TakeGivenDates(f, fechaInicial, fechaFinal);
    return sql::ServerCriterion(f, rango, finDelDia);
  });
}

String clfunc::Sql::qryJetFechaFmt(Date fecha) {
  return detail::reported(u"qry Fmt Fecha", detail::kBoxReport, String(), [&] {
    dates::RecordDateOrder(*context_);
    return sql::JetDateLiteral(fecha, sql::CodeOf<sql::JetDateStyle>(context_->fecFmtFecha));
  });
}

String clfunc::Sql::qryFormatFecha(const String& expresion, const String& parte, int32_t motor) {
  return sql::DatePart(expresion, parte, sql::CodeOf<sql::Engine>(motor));
}

String clfunc::Sql::qryDateYMD(const String& campo, Date fecha) { return sql::YearMonthDay(campo, fecha); }

// No handler: a failure reading the date text reaches the caller.
void clfunc::Sql::qryAddDateYMD(const String& campo, const String& fecha, bool reiniciar) {
  sql::AddYearMonthDay(queries_->funWhere, campo, fecha, reiniciar);
}

String clfunc::Sql::CrSRangoFecha(Date primera, Date ultima, bool rango) {
  auto& q = text_->funQuery;
  q = sql::FormulaDates(primera, ultima, rango);
  return q;
}

String clfunc::Sql::qryCalcFecha(const String& primera, const String& segunda, int32_t motor) {
  return sql::DaysBetween(primera, segunda, sql::CodeOf<sql::Engine>(motor));
}

String clfunc::Sql::qryCalcHora(const String& primera, const String& segunda, int32_t motor) {
  return sql::HoursBetween(primera, segunda, sql::CodeOf<sql::Engine>(motor));
}

String clfunc::Sql::qryMes(const String& mes) { return sql::TwoDigitMonth(mes); }

}  // namespace brelmix
