// clFunc: the setters of the date context and the month names read from it. The rules
// live in date_setters, date_texts and accounting_periods; these members chain them and
// add their failure regimes.
#include "brelmix/Error.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "dates/accounting_periods.hpp"
#include "dates/date_context.hpp"
#include "dates/date_setters.hpp"
#include "dates/date_texts.hpp"
#include "dates/date_validation.hpp"
#include "dates/period_codes.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

namespace {

String monthName(detail::DateContext& contexto, int32_t mes, bool abreviado) {
  return dates::MonthName(contexto, mes, abreviado);
}

}  // namespace

String clfunc::Dates::FecMesNombre() const {
  auto& c = *context_;
  return monthName(c, c.fecMes, true);
}
String clfunc::Dates::FecMesAntName() const {
  auto& c = *context_;
  return monthName(c, c.fecMesAnterior, true);
}
String clfunc::Dates::FecMesAntContaName() const {
  auto& c = *context_;
  return monthName(c, c.fecMesAntConta, true);
}
String clfunc::Dates::FecFmtoMes() const {
  auto& c = *context_;
  return monthName(c, c.fecMes, false);
}
String clfunc::Dates::FecFmtoMesAnt() const {
  auto& c = *context_;
  return monthName(c, c.fecMesAnterior, false);
}
String clfunc::Dates::FecFmtoMesAntConta() const {
  auto& c = *context_;
  return monthName(c, c.fecMesAntConta, false);
}

// "SAN" and "DIC" are fixed sigla: PerNombre stays as it is.
String clfunc::Dates::FecMesAntSigla() const {
  auto& c = *context_;
  if (c.fecMes == 1) return u"SAN";
  return monthName(c, c.fecMesAnterior, true);
}

String clfunc::Dates::FecMesAntContaSigla() const {
  auto& c = *context_;
  if (c.fecMes == 1) return u"SAN";
  if (c.fecMesAntConta == 12) return u"DIC";
  return monthName(c, c.fecMesAntConta, true);
}

// The dates and the month and year given are stored before the trap (only date texts are
// converted, keeping their date part); a failure later leaves what was set by then.
void clfunc::Dates::FecFechas(const String& fechaInicial, const String& fechaFinal, int16_t mes, int16_t anno,
                              bool validar, bool mismoAnno) {
  auto& contexto = *context_;
  dates::StoreGivenDates(contexto, fechaInicial, fechaFinal);
  dates::StoreMonthAndYear(contexto, mes, anno);
  detail::reported(u"Set Fechas", detail::kBoxReport, false, [&] {
    dates::SpanWorkingMonth(contexto, mes != dates::kKeep && anno != dates::kKeep);
    dates::RecordDateOrder(contexto);
    if (validar) FecRangoFechaOk(mismoAnno);
    dates::DerivePreviousMonths(contexto);
    return true;
  });
}

void clfunc::Dates::FecSetMesAnterior(int32_t mes, int32_t anno, const String& fecha, bool contable) {
  dates::SetPreviousMonth(*context_, mes, anno, fecha, contable);
}

void clfunc::Dates::FecMesesPeriodos(int16_t perInicial, int16_t perFinal, int16_t anno, int32_t tipo,
                                     bool fijarFechas) {
  detail::ownBox(u"Meses / Periodos: ", [&] {
    auto& contexto = *context_;
    dates::MonthsOfPeriods(contexto, perInicial, perFinal, anno, tipo);
    if (fijarFechas) FecFechas(u"??", u"??", contexto.perMesInicial, contexto.fecAnno, true, true);
  });
}

Date clfunc::Dates::SetFechaInicial(Date fechaCorte, const String& fechaPropuesta) {
  return detail::reported(u"Set fecha inicial", detail::kBoxReport, fechaCorte,
                          [&] { return dates::FirstDateAfter(fechaCorte, fechaPropuesta); });
}

void clfunc::Dates::ClearVarFecha(const std::shared_ptr<Object>& control) {
  detail::reported(u"Limpia Var Fecha", detail::kBoxReport, false, [&] {
    if (!control) raise(errObjectNotSet);
    dates::ClearMaskedText(*control);
    return true;
  });
}

}  // namespace brelmix
