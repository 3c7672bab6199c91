// Dates found by week number.
#include "dates/week_dates.hpp"

#include "runtime/calendar.hpp"

namespace brelmix::dates {

Date WeekDate(int32_t anno, int32_t mes, int32_t semana, Date& alcanzada) {
  const int32_t year = rt::FullYear(anno);
  alcanzada = rt::BuildDate(anno, mes, 1);
  while (rt::WeekOfYear(alcanzada, rt::WeekStart::Monday) != semana) {
    alcanzada = alcanzada.addDays(1);
    if (alcanzada.year() != year) break;
  }
  return alcanzada;
}

Date WeeksForward(Date fecha, int32_t semanaActual, int32_t semanaDestino) {
  if (semanaDestino <= semanaActual) return fecha;
  return rt::AddWeeks(fecha, static_cast<int64_t>(semanaDestino) - semanaActual);
}

}  // namespace brelmix::dates
