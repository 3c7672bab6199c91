// clFunc: the setters of the date context and the month names read from it. The rules
// live in date_setters, date_texts and accounting_periods; these members chain them and
// add their failure regimes.
#include "brelmix/Error.hpp"
#include "brelmix/clFunc.hpp"
#include "dates/accounting_periods.hpp"
#include "dates/date_context.hpp"
#include "dates/date_setters.hpp"
#include "dates/date_texts.hpp"
#include "dates/date_validation.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

namespace {

String monthName(detail::DateContext& contexto, int32_t mes, bool abreviado) {
  return dates::MonthName(contexto, mes, abreviado);
}

}  // namespace

String clFunc::FecMesNombre() const {
  auto& c = slice<detail::DateContext>();
  return monthName(c, c.fecMes, true);
}
String clFunc::FecMesAntName() const {
  auto& c = slice<detail::DateContext>();
  return monthName(c, c.fecMesAnterior, true);
}
String clFunc::FecMesAntContaName() const {
  auto& c = slice<detail::DateContext>();
  return monthName(c, c.fecMesAntConta, true);
}
String clFunc::FecFmtoMes() const {
  auto& c = slice<detail::DateContext>();
  return monthName(c, c.fecMes, false);
}
String clFunc::FecFmtoMesAnt() const {
  auto& c = slice<detail::DateContext>();
  return monthName(c, c.fecMesAnterior, false);
}
String clFunc::FecFmtoMesAntConta() const {
  auto& c = slice<detail::DateContext>();
  return monthName(c, c.fecMesAntConta, false);
}

// "SAN" and "DIC" are fixed sigla: PerNombre stays as it is.
String clFunc::FecMesAntSigla() const {
  auto& c = slice<detail::DateContext>();
  if (c.fecMes == 1) return u"SAN";
  return monthName(c, c.fecMesAnterior, true);
}

String clFunc::FecMesAntContaSigla() const {
  auto& c = slice<detail::DateContext>();
  if (c.fecMes == 1) return u"SAN";
  if (c.fecMesAntConta == 12) return u"DIC";
  return monthName(c, c.fecMesAntConta, true);
}

// The dates and the month and year given are stored before the trap (only date texts are
// converted, keeping their date part); a failure later leaves what was set by then.
void clFunc::FecFechas(const String& fechaInicial, const String& fechaFinal, int16_t mes, int16_t anno, bool validar,
                       bool mismoAnno) {
  auto& contexto = slice<detail::DateContext>();
  dates::StoreGivenDates(contexto, fechaInicial, fechaFinal);
  dates::StoreMonthAndYear(contexto, mes, anno);
  detail::reported(u"Set Fechas", detail::kBoxReport, false, [&] {
    dates::SpanWorkingMonth(contexto, mes != -1 && anno != -1);
    dates::RecordDateOrder(contexto);
    if (validar) FecRangoFechaOk(mismoAnno);
    dates::DerivePreviousMonths(contexto);
    return true;
  });
}

void clFunc::FecSetMesAnterior(int32_t mes, int32_t anno, const String& fecha, bool contable) {
  dates::SetPreviousMonth(slice<detail::DateContext>(), mes, anno, fecha, contable);
}

void clFunc::FecMesesPeriodos(int16_t perInicial, int16_t perFinal, int16_t anno, int32_t tipo, bool fijarFechas) {
  detail::ownBox(u"Meses / Periodos: ", [&] {
    auto& contexto = slice<detail::DateContext>();
    dates::MonthsOfPeriods(contexto, perInicial, perFinal, anno, tipo);
    if (fijarFechas) FecFechas(u"??", u"??", contexto.perMesInicial, contexto.fecAnno, true, true);
  });
}

Date clFunc::SetFechaInicial(Date fechaCorte, const String& fechaPropuesta) {
  return detail::reported(u"Set fecha inicial", detail::kBoxReport, fechaCorte,
                          [&] { return dates::FirstDateAfter(fechaCorte, fechaPropuesta); });
}

void clFunc::ClearVarFecha(const std::shared_ptr<Object>& control) {
  detail::reported(u"Limpia Var Fecha", detail::kBoxReport, false, [&] {
    if (!control) raise(errObjectNotSet);
    dates::ClearMaskedText(*control);
    return true;
  });
}

}  // namespace brelmix
