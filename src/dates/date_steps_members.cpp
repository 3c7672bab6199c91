// clFunc: steps forward: days, months, a term, a pay period, hours (date_steps.hpp), each member under its own failure
// regime: silent, its own box, or the common report.
#include "brelmix/clfunc/Dates.hpp"
#include "dates/date_steps.hpp"
#include "frame/handlers.hpp"
#include "runtime/calendar.hpp"

namespace brelmix {

Date clfunc::Dates::FecSumaDias(Date fecha, int16_t dias) {
  return detail::silent(Date{}, [&] { return fecha.addDays(dias); });
}

Date clfunc::Dates::FecSumaMeses(Date fecha, int32_t meses) {
  return detail::silent(Date{}, [&] { return rt::AddMonths(fecha, meses); });
}

// The result so far survives a failure: the zero date when the months themselves leave
// the range (as FecSumaMeses gives), the date meses months on when only the day back does.
Date clfunc::Dates::FecCalcFinal(Date fecha, int32_t meses) {
  Date alcanzada;
  try {
    return dates::TermEnd(fecha, meses, alcanzada);
  } catch (...) {
    return alcanzada;
  }
}

Date clfunc::Dates::FecSumaPeriodo(Date fecha, int16_t dias) {
  return detail::silent(fecha, [&] { return dates::NextPayPeriodDate(fecha, dias); });
}

Date clfunc::Dates::FecCalculaFecHora(Date fecha, int16_t cantidad, bool enHoras) {
  return detail::silent(fecha, [&] { return dates::AddHoursOrDays(fecha, cantidad, enHoras); });
}

}  // namespace brelmix
