#pragma once
// Dates written with a format mask.
#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "runtime/calendar.hpp"

namespace brelmix::rt {

// Formats a date with a mask (letters in either case):
//   d dd          day, without / with a leading zero
//   ddd dddd      day name, short / full (Spanish: "vie", "viernes")
//   ddddd         the regional short date; dddddd the long date ("viernes, 15 de marzo de 2024")
//   w ww          day of the week (1 = the week's first day) / week of the year (week 1
//                 holds 1 January; `start` says which day opens the week)
//   m mm          month, without / with a leading zero; minutes right after h or hh
//   mmm mmmm      month abbreviation / name from the regional settings
//   q             quarter
//   y yy yyyy     day of the year / two-digit year / four-digit year
//   h hh n nn s ss  hour, minutes, seconds (12-hour clock when the mask has AM/PM)
//   AM/PM am/pm A/P a/p  the half of the day, in the case written
//   c             the date and time as a Date value's text
//   /  :          the regional date separator / the time separator
//   "text"  \c    literal text
// Any other character stands as it is. An empty mask writes the date as a Date value's
// text, as the conventional Format does when it is given no mask.
String FormatDate(Date d, StringView mask, WeekStart start = WeekStart::Sunday);

}  // namespace brelmix::rt
