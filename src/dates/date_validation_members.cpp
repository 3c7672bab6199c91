// clFunc: the date and period checks. The rules live in date_validation; these members
// show their findings by the validation message convention and add each check's failure
// regime: retry/skip, the common report, its own box, silent, or none.
#include "brelmix/clfunc/Dates.hpp"
#include "dates/date_context.hpp"
#include "dates/date_validation.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "validation/message.hpp"

namespace brelmix {

using validation::settle;

bool clfunc::Dates::FechaOk(const String& fecha, const String& campo, const String& minimo, const String& maximo,
                            bool requerido, bool mostrar) {
  dates::Verdict verdict;
  const bool terminado = detail::runSteps(u"FECHA OK", detail::kBoxAbortRetryIgnore,
                                          {[&] {
                                             if (requerido) verdict = dates::RequiredDateVerdict(fecha, campo);
                                           },
                                           [&] {
                                             if (!verdict)
                                               verdict = dates::DateLimitsVerdict(fecha, campo, minimo, maximo);
                                           }});
  if (!terminado) return false;
  return settle(verdict, mostrar);
}

bool clfunc::Dates::FecAnnoFechaOk(Date fecha) { return settle(dates::YearOfDateVerdict(fecha), true); }

bool clfunc::Dates::FecAnnoContabOk(Date fecha, Date fechaTrabajo, bool mismoAnno) {
  bool valida = false;
  detail::ownBox(u"Fec Anno Contab Ok: ",
                 [&] { valida = settle(dates::AccountingDateVerdict(fecha, fechaTrabajo, mismoAnno), true); });
  return valida;
}

// The dates are stored before the trap: only texts that are dates are converted.
bool clfunc::Dates::FecIntervaloOk(const String& fechaInicial, const String& fechaFinal, const String& nombreInicial,
                                   const String& nombreFinal, bool mostrar) {
  auto& contexto = *context_;
  dates::StoreGivenDates(contexto, fechaInicial, fechaFinal);
  return detail::reported(u"Intervalo Fechas", detail::kBoxReport, false, [&] {
    return settle(dates::IntervalVerdict(contexto, nombreInicial, nombreFinal), mostrar);
  });
}

void clfunc::Dates::FecRangoFechaOk(bool mismoAnno) {
  auto& contexto = *context_;
  contexto.fecRangoOk = false;
  contexto.fecRangoOk = settle(dates::WorkingRangeVerdict(contexto, mismoAnno), true);
}

bool clfunc::Dates::FecRangoMesOk() { return settle(dates::SameMonthVerdict(*context_), true); }

bool clfunc::Dates::FecRangoAnnoOk(int16_t anno1, int16_t anno2, bool mostrar) {
  return detail::silent(false, [&] { return settle(dates::DistinctYearsVerdict(anno1, anno2), mostrar); });
}

bool clfunc::Dates::FecPeriodoOk(int16_t periodo, const String& anno, int32_t modo, bool mostrar) {
  return detail::reported(u"Valida Períodos", detail::kBoxReport, false,
                          [&] { return settle(dates::PeriodVerdict(periodo, anno, modo), mostrar); });
}

bool clfunc::Dates::FecPeriodosOk(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                                  bool comparar) {
  return settle(dates::PeriodsVerdict(*context_, perInicial, perFinal, anno, annoFinal, tipo, comparar), true);
}

bool clfunc::Dates::FecRangoPeriodoOk(int16_t perInicial, int16_t perFinal, int16_t annoInicial, int16_t annoFinal,
                                      int32_t tipo, bool distintos, bool mostrar) {
  return detail::reported(u"Validar Rango de Periodos", detail::kBoxReport, false, [&] {
    return settle(dates::PeriodRangeVerdict(*context_, perInicial, perFinal, annoInicial, annoFinal, tipo, distintos),
                  mostrar);
  });
}

// Reading the regional settings cannot fail: no handler.
bool clfunc::Dates::FecFormatoOk(bool mostrar) { return settle(dates::ShortDateFormatVerdict(), mostrar); }

bool clfunc::Dates::FecDocumentoOk(Date fecha, Date fechaActual, const String& modo, bool mostrar) {
  return detail::reported(u"Valida Fecha Doc", detail::kBoxReport, false, [&] {
    return settle(dates::DocumentDateVerdict(*context_, fecha, fechaActual, modo), mostrar);
  });
}

}  // namespace brelmix
