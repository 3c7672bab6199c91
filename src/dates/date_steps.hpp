#pragma once
// Steps forward and back from a date: hours or days, the last day of a term of months, and
// one payroll period on the 30-day commercial month.
#include <cstdint>

#include "brelmix/Date.hpp"

namespace brelmix::dates {

// fecha + cantidad hours when enHoras, else + cantidad days; the time of day is kept.
Date AddHoursOrDays(Date fecha, int32_t cantidad, bool enHoras);

// The last day of a term of meses months that starts on fecha: meses months on, then one
// day back (15 January + 3 months gives 14 April). `alcanzada` holds the result so far:
// the date meses months on once that step is done, so a caller still has it when only the
// day back leaves the supported range (failure 6).
Date TermEnd(Date fecha, int32_t meses, Date& alcanzada);

// One payroll period on from fecha on the 30-day commercial month: 30 days move to the
// same day of the next month (its last day when shorter); 15 days move days 1-15 fifteen
// days on (capped at the month's last day) and days 16-31 to days 1-15 of the next month
// (31 gives 15). Other day counts follow the fifteen-day day rule within fecha's own
// month. The day built always exists and carries no time; only a year after 9999 fails
// (failure 6).
Date NextPayPeriodDate(Date fecha, int32_t dias);

}  // namespace brelmix::dates
