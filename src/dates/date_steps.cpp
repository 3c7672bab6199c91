// Steps forward and back from a date.
#include "dates/date_steps.hpp"

#include <algorithm>

#include "brelmix/Error.hpp"
#include "runtime/calendar.hpp"
#include "runtime/civil.hpp"

namespace brelmix::dates {

Date AddHoursOrDays(Date fecha, int32_t cantidad, bool enHoras) {
  return enHoras ? rt::AddMinutes(fecha, static_cast<int64_t>(cantidad) * 60) : fecha.addDays(cantidad);
}

Date TermEnd(Date fecha, int32_t meses, Date& alcanzada) {
  alcanzada = rt::AddMonths(fecha, meses);
  alcanzada = alcanzada.addDays(-1);
  return alcanzada;
}

Date NextPayPeriodDate(Date fecha, int32_t dias) {
  const CivilDate c = fecha.civil();
  int32_t m = c.month;
  int32_t y = c.year;
  const int32_t d = c.day;
  if (dias == 30 || (dias == 15 && d > 15)) {
    if (m == 12) {
      m = 1;
      ++y;
    } else {
      ++m;
    }
  }
  if (y > 9999) raise(errOverflow);
  const int32_t u = rt::daysInMonth(y, m);
  int32_t dia;
  if (dias == 30)
    dia = std::min(d, u);
  else if (d > 15)
    dia = std::min(d - 15, 15);
  else
    dia = std::min(d + 15, u);
  return Date::fromParts(y, m, dia);
}

}  // namespace brelmix::dates
