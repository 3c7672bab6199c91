#pragma once
// Dates as text by the regional settings.
#include <optional>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"

namespace brelmix::rt {

// Reads a date text in the regional date order: day, month and year as numbers separated
// by "/", "-", "." or blanks (the month may also be a regional month name or
// abbreviation), optionally followed by a time "h:mm" or "h:mm:ss" (with "a. m."/"p. m."
// or AM/PM); or a time alone. A two-digit year reads as 2000-2029 for 00-29 and 1930-1999
// for 30-99; a missing year is the current one. A text that names no existing day
// (29/2/2023, 31/4/2024) is not a date: nullopt.
std::optional<Date> ParseDateText(StringView text);
bool IsDateText(StringView text);

// The date in the regional short-date form ("30/12/1999"), and its time "hh:nn:ss".
String ShortDateText(Date d);
String TimeText(Date d);
// The classic text of a Date value: the short date, the time after a blank when the value
// has one, the time alone when the date is 30 December 1899.
String DateValueText(Date d);

}  // namespace brelmix::rt
