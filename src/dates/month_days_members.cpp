// clFunc: the days of a month: the first and the last, a due date, the month before (month_days.hpp), each member under
// its own failure regime: silent, its own box, or the common report.
#include "brelmix/clfunc/Dates.hpp"
#include "dates/month_days.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"

namespace brelmix {

String clfunc::Dates::FecCalcVence(Date fecha, const String& plazo, Date fechaDefecto, bool diasCalendario) {
  return detail::reported(u"Fec Calc.Vence", detail::kBoxReport, String(),
                          [&] { return dates::DueDateText(fecha, plazo, fechaDefecto, diasCalendario); });
}

Date clfunc::Dates::FecPrimerDia(Date fecha, int16_t mes, int16_t anno) {
  return detail::reported(u"Primer Dia mes", detail::kBoxReport, fecha,
                          [&] { return dates::FirstDayOfMonth(fecha, mes, anno); });
}

Date clfunc::Dates::FecUltimoDia(Date fecha, int16_t mes, int16_t anno) {
  return detail::reported(u"Ult Dia mes", detail::kBoxReport, fecha,
                          [&] { return dates::LastDayOfMonth(fecha, mes, anno); });
}

int32_t clfunc::Dates::GetMesAnterior(Date fecha) { return dates::PreviousMonth(fecha); }

int32_t clfunc::Dates::GetAnnoAnterior(Date fecha) { return dates::YearOfPreviousMonth(fecha); }

}  // namespace brelmix
