#pragma once
// Durations: "h:mm" texts added to a date or read as decimal hours, and a number of days
// written in words.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"

namespace brelmix::dates {

// fecha + the "h:mm" duration hora. The hours are the leading number of the text before
// the first ":" (the whole text when there is none) and the minutes that of the text
// after it; each is rounded to even, and no number reads as 0. A blank hora gives fecha.
// Hours or a total of minutes beyond a Long, or a date beyond the supported range, fail
// (failure 6).
Date AddDuration(Date fecha, StringView hora);

// "h:mm" as decimal hours: the minutes become hundredths of an hour, rounded to even, and
// the number is read back from hh + separador + two digits (7:30 gives 7.5, 7:05 gives
// 7.08). "" gives -1 and "0" gives 0; no colon, nothing before it, or minutes outside
// 0-59 give -1; hours or minutes that are not a number count as 0.
double DecimalHours(StringView hora, StringView separador);

// A number of days as years, months and days of 360-day years and 30-day months
// ("1 año 1 mes 10 días"); 30 and 31 days are "1 mes", and no more than 0 days reads
// "<n> días".
String DurationInWords(int32_t dias);

}  // namespace brelmix::dates
