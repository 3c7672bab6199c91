#pragma once
// Differences between two dates as the hosts count them: days, whole years, hours, and
// hours-and-minutes written as one number. Each result is a Long: beyond its range is
// failure 6.
#include <cstdint>

#include "brelmix/Date.hpp"

namespace brelmix::dates {

// Date part of fecha2 minus date part of fecha1, plus 1 when both ends count.
int32_t DaysBetween(Date fecha1, Date fecha2, bool incluirDia);

// The days between them over 365, rounded to even; 0 below 365 days (negative included).
int32_t YearsBetween(Date fecha1, Date fecha2);

// Whole-hour boundaries crossed from fecha1 to fecha2; with enDias, that count over 24
// rounded to even (36 hours: 2 days, 84 hours: 4).
int32_t HoursBetween(Date fecha1, Date fecha2, bool enDias);

// Minute boundaries crossed, written H.MM: the whole hours plus the minutes left over
// hundredths (90 minutes: 1.30, 125: 2.05); below an hour the minutes over 100 (45: 0.45,
// -90: -0.90).
double HoursAndMinutesBetween(Date fecha1, Date fecha2);

}  // namespace brelmix::dates
