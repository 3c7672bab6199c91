#include "runtime/calendar.hpp"

#include <algorithm>
#include <cmath>

#include "brelmix/Error.hpp"
#include "runtime/civil.hpp"

namespace brelmix::rt {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// No month count moves a supported date to another supported date beyond this.
constexpr int64_t kMaxMonths = 12 * 10000;

int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds from the epoch on the continuous line, to the nearest second.
int64_t secondsOf(Date d) {
  return static_cast<int64_t>(std::llround(rt::linearFromSerial(d.serial()) * kSecondsPerDay));
}

int64_t dayNumber(Date d) { return floorDiv(secondsOf(d), kSecondsPerDay); }

// 1 = Sunday .. 7 = Saturday for a day count from the epoch (a Saturday).
int32_t weekdayOfDay(int64_t day) { return static_cast<int32_t>(((day % 7) + 13) % 7 + 1); }

// The date at a number of seconds from the epoch on the continuous line.
Date fromSeconds(int64_t seconds) {
  const int64_t day = floorDiv(seconds, kSecondsPerDay);
  const double linear = static_cast<double>(day) + static_cast<double>(seconds - day * kSecondsPerDay) / kSecondsPerDay;
  return Date::fromSerial(rt::serialFromLinear(linear));
}

int32_t dayOfWeek(int64_t day, WeekStart start) {
  return (weekdayOfDay(day) - static_cast<int32_t>(start) + 7) % 7 + 1;
}

}  // namespace

Date AddMonths(Date d, int64_t months) {
  if (months > kMaxMonths || months < -kMaxMonths) raise(errOverflow);
  const int64_t seconds = secondsOf(d);
  const int64_t day = floorDiv(seconds, kSecondsPerDay);
  const int64_t timeOfDay = seconds - day * kSecondsPerDay;
  const CivilDate c = rt::civilFromDays(day);
  const int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
  const int64_t year = floorDiv(index, 12);
  const int32_t month = static_cast<int32_t>(index - year * 12) + 1;
  if (year < 100 || year > 9999) raise(errOverflow);
  const int32_t y = static_cast<int32_t>(year);
  const int32_t dd = std::min(c.day, rt::daysInMonth(y, month));
  return fromSeconds(rt::daysFromCivil(y, month, dd) * kSecondsPerDay + timeOfDay);
}

Date AddYears(Date d, int64_t years) {
  if (years > kMaxMonths || years < -kMaxMonths) raise(errOverflow);
  return AddMonths(d, years * 12);
}

Date AddWeeks(Date d, int64_t weeks) {
  if (weeks > kMaxMonths * 5 || weeks < -kMaxMonths * 5) raise(errOverflow);
  return d.addDays(static_cast<double>(weeks * 7));
}

Date AddMinutes(Date d, int64_t minutes) {
  // Beyond this no supported date reaches another one.
  if (minutes > kMaxMonths * 31 * 1440 || minutes < -kMaxMonths * 31 * 1440) raise(errOverflow);
  return fromSeconds(secondsOf(d) + minutes * 60);
}

int64_t DayDiff(Date a, Date b) { return dayNumber(b) - dayNumber(a); }

int64_t HourDiff(Date a, Date b) { return floorDiv(secondsOf(b), 3600) - floorDiv(secondsOf(a), 3600); }

int64_t MinuteDiff(Date a, Date b) { return floorDiv(secondsOf(b), 60) - floorDiv(secondsOf(a), 60); }

int32_t DayOfWeek(Date d, WeekStart start) { return dayOfWeek(dayNumber(d), start); }

int32_t DayOfYear(Date d) {
  const int64_t day = dayNumber(d);
  const CivilDate c = rt::civilFromDays(day);
  return static_cast<int32_t>(day - rt::daysFromCivil(c.year, 1, 1)) + 1;
}

int32_t WeekOfYear(Date d, WeekStart start) {
  const int64_t day = dayNumber(d);
  const CivilDate c = rt::civilFromDays(day);
  const int64_t jan1 = rt::daysFromCivil(c.year, 1, 1);
  // Days of week 1 that fall before 1 January.
  const int64_t lead = dayOfWeek(jan1, start) - 1;
  return static_cast<int32_t>((day - jan1 + lead) / 7) + 1;
}

int32_t FullYear(int32_t year) {
  if (year >= 0 && year <= 29) return 2000 + year;
  if (year >= 30 && year <= 99) return 1900 + year;
  return year;
}

Date BuildDate(int32_t year, int32_t month, int32_t day) { return Date::fromParts(FullYear(year), month, day); }

std::optional<Date> DayText(int32_t day, int32_t month, int32_t year) {
  if (year < 0 || year > 9999) return std::nullopt;
  const int32_t y = FullYear(year);
  if (month < 1 || month > 12 || day < 1 || day > rt::daysInMonth(y, month)) return std::nullopt;
  return Date::fromParts(y, month, day);
}

}  // namespace brelmix::rt
