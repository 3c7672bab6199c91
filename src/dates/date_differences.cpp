// Differences between two dates.
#include "dates/date_differences.hpp"

#include "runtime/calendar.hpp"
#include "runtime/rounding.hpp"

namespace brelmix::dates {

namespace {

// A count the hosts receive as a Long: beyond its range is failure 6. Every count here is
// far below 2^53, so the Double it passes through holds it exactly.
int32_t toLong(int64_t n) { return rt::ToLong(static_cast<double>(n)); }

}  // namespace

int32_t DaysBetween(Date fecha1, Date fecha2, bool incluirDia) {
  return toLong(rt::DayDiff(fecha1, fecha2) + (incluirDia ? 1 : 0));
}

int32_t YearsBetween(Date fecha1, Date fecha2) {
  const int64_t n = rt::DayDiff(fecha1, fecha2);
  return n >= 365 ? rt::ToLong(static_cast<double>(n) / 365.0) : 0;
}

int32_t HoursBetween(Date fecha1, Date fecha2, bool enDias) {
  const int32_t horas = toLong(rt::HourDiff(fecha1, fecha2));
  return enDias ? rt::ToLong(horas / 24.0) : horas;
}

double HoursAndMinutesBetween(Date fecha1, Date fecha2) {
  const int32_t n = toLong(rt::MinuteDiff(fecha1, fecha2));
  return n >= 60 ? (n / 60) + (n % 60) / 100.0 : n / 100.0;
}

}  // namespace brelmix::dates
