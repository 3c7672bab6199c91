#pragma once
// Days of a month: its first and last day, the month before a date, and due dates on the
// 30-day commercial month.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"

namespace brelmix::dates {

// The first day of month mes of year anno (mes > 12: 31 December of anno, the closing
// period's only day; month 0 is December of the year before); when mes or anno is -1, the
// first day of fecha's month. Years 0-99 read as two-digit years, as in every date the
// library builds. Failure 6 outside the supported range.
Date FirstDayOfMonth(Date fecha, int32_t mes, int32_t anno);

// The last day of month mes of year anno (mes > 12 counts as 12); when mes or anno is -1,
// of fecha's month. The day is built as the library's day-first text day/month/year, so
// a month below 1 or a year beyond 9999 names no day: failure 13.
Date LastDayOfMonth(Date fecha, int32_t mes, int32_t anno);

// The month before fecha's (12 for January) and that month's year.
int32_t PreviousMonth(Date fecha);
int32_t YearOfPreviousMonth(Date fecha);

// The due date as text. plazo is read as a number (a text that is not a number counts as
// 0); n <= 0 gives fechaDefecto in the regional short-date form. With diasCalendario,
// fecha + n days in that form. Otherwise n is the due day in the month after fecha's on
// 30-day commercial months, written day-first ("15/2/2024"; after December
// "30/01/2025"); a due day past the month's end falls on its last day (day 30 of a plazo
// due in February gives 28/2 or 29/2); a month after December 9999 gives "". A plazo
// beyond a Long, or a date beyond the supported range, fails (failure 6).
String DueDateText(Date fecha, StringView plazo, Date fechaDefecto, bool diasCalendario);

}  // namespace brelmix::dates
