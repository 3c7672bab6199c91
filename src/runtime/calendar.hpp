#pragma once
// Calendar arithmetic on Date: months with the last-day rule, years, weeks, minutes;
// differences by day, hour and minute boundaries; week numbers; dates built from numbers.
//
// Everything works on the continuous time line behind the serials (before 30 December
// 1899 the fraction still counts the time forward), with times read to the nearest
// second as the dates themselves are read. A result outside 1 January 100 .. 31 December
// 9999 is failure 6.
#include <cstdint>
#include <optional>

#include "brelmix/Date.hpp"

namespace brelmix::rt {

// Same day `months` later (or earlier); when that day does not exist in the target month,
// its last day (31 January + 1 month = 28 or 29 February). The time of day is kept.
Date AddMonths(Date d, int64_t months);
Date AddYears(Date d, int64_t years);
Date AddWeeks(Date d, int64_t weeks);
// d + minutes / 1440 days, on whole seconds.
Date AddMinutes(Date d, int64_t minutes);

// Boundaries crossed from a to b (negative when b is earlier): days between the date
// parts, whole hours and whole minutes counted from the epoch.
int64_t DayDiff(Date a, Date b);
int64_t HourDiff(Date a, Date b);
int64_t MinuteDiff(Date a, Date b);

// Which day opens the week.
enum class WeekStart { Sunday = 1, Monday = 2 };
// 1 = the first day of the week.
int32_t DayOfWeek(Date d, WeekStart start);
// 1 = 1 January.
int32_t DayOfYear(Date d);
// Week 1 is the week that holds 1 January; the rest follow from the week's first day.
int32_t WeekOfYear(Date d, WeekStart start);

// A year written with one or two digits: 00-29 are 2000-2029, 30-99 are 1930-1999.
// Other years stand as given.
int32_t FullYear(int32_t year);

// Builds a date from numbers, normalising: month 0 is December of the previous year,
// month 13 January of the next, day 0 the last day of the previous month. Years 0-99
// read as two-digit years. Failure 6 outside the supported range.
Date BuildDate(int32_t year, int32_t month, int32_t day);

// The day that the library's own day-first text day/month/year (numbers without leading
// zeros, "29/2/2024") names; nullopt when it names no existing day (29/2/2023, 31/4/2024,
// month 0 or 13, a year beyond 9999). Years 0-99 read as two-digit years, as in any date
// text. The result carries no time of day.
std::optional<Date> DayText(int32_t day, int32_t month, int32_t year);

}  // namespace brelmix::rt
