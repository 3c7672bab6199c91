#include "brelmix/Date.hpp"

#include <cmath>

#include "brelmix/Error.hpp"
#include "runtime/civil.hpp"

namespace brelmix {

namespace {

// Days from 1 January 1970 (proleptic Gregorian), after H. Hinnant's algorithm.
int64_t daysFromUnixCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

constexpr int64_t kUnixToSerial = 25569;  // 1 January 1970 is serial 25569

// 1 January 100 runs from serial -657434 down to (not reaching) -657435, since the fraction
// of a serial before the epoch counts the time of day forward from its day's number. The
// last instant is 31 December 9999 23:59:59 (read to the second, anything later would be a
// day of year 10000).
void checkRange(double serial) {
  constexpr double kEnd = 2958466.0 - 0.5 / 86400.0;
  if (!(serial > Date::kMinSerial - 1.0 && serial < kEnd)) raise(errOverflow);
}

// Splits a linear day count into whole days and seconds of the day, rounded to the second.
void splitLinear(double linear, int64_t& days, int64_t& seconds) {
  double whole = std::floor(linear);
  seconds = static_cast<int64_t>(std::llround((linear - whole) * 86400.0));
  days = static_cast<int64_t>(whole);
  if (seconds >= 86400) {
    ++days;
    seconds -= 86400;
  }
}

}  // namespace

namespace rt {

bool isLeapYear(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int32_t daysInMonth(int32_t year, int32_t month) {
  static constexpr int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && isLeapYear(year)) return 29;
  return kDays[(month - 1) % 12];
}

int64_t daysFromCivil(int32_t year, int32_t month, int32_t day) {
  return daysFromUnixCivil(year, month, day) + kUnixToSerial;
}

CivilDate civilFromDays(int64_t days) {
  int64_t z = days - kUnixToSerial + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  return CivilDate{static_cast<int32_t>(y + (m <= 2)), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

double linearFromSerial(double serial) {
  if (serial >= 0) return serial;
  double day = std::trunc(serial);
  return day + (day - serial);
}

double serialFromLinear(double linear) {
  double day = std::floor(linear);
  double frac = linear - day;
  if (day >= 0) return linear;
  return day - frac;
}

}  // namespace rt

using rt::civilFromDays;
using rt::linearFromSerial;
using rt::serialFromLinear;

Date Date::fromSerial(double serial) {
  checkRange(serial);
  Date d;
  d.serial_ = serial;
  return d;
}

Date Date::fromParts(int32_t year, int32_t month, int32_t day) { return fromParts(year, month, day, 0, 0, 0); }

Date Date::fromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  int64_t m0 = static_cast<int64_t>(month) - 1;
  int64_t y = static_cast<int64_t>(year) + (m0 >= 0 ? m0 / 12 : (m0 - 11) / 12);
  int64_t m = ((m0 % 12) + 12) % 12 + 1;
  if (y < 0 || y > 20000) raise(errOverflow);
  int64_t days = daysFromUnixCivil(y, m, 1) + kUnixToSerial + (static_cast<int64_t>(day) - 1);
  int64_t secs = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
  int64_t extraDays = secs >= 0 ? secs / 86400 : (secs - 86399) / 86400;
  secs -= extraDays * 86400;
  double linear = static_cast<double>(days + extraDays) + static_cast<double>(secs) / 86400.0;
  return fromSerial(serialFromLinear(linear));
}

Date Date::fromTime(int32_t hour, int32_t minute, int32_t second) {
  return fromParts(1899, 12, 30, hour, minute, second);
}

double Date::dayPart() const { return std::trunc(serial_); }
double Date::timeFraction() const { return std::fabs(serial_ - std::trunc(serial_)); }
Date Date::dateOnly() const { return fromSerial(dayPart()); }

Date Date::addDays(double days) const { return fromSerial(serialFromLinear(linearFromSerial(serial_) + days)); }

CivilDate Date::civil() const {
  int64_t days, seconds;
  splitLinear(linearFromSerial(serial_), days, seconds);
  return civilFromDays(days);
}

TimeOfDay Date::time() const {
  int64_t days, seconds;
  splitLinear(linearFromSerial(serial_), days, seconds);
  return TimeOfDay{static_cast<int32_t>(seconds / 3600), static_cast<int32_t>(seconds / 60 % 60),
                   static_cast<int32_t>(seconds % 60)};
}

int32_t Date::weekday() const {
  int64_t days, seconds;
  splitLinear(linearFromSerial(serial_), days, seconds);
  return static_cast<int32_t>(((days % 7) + 7 + 6) % 7 + 1);
}

std::partial_ordering operator<=>(Date a, Date b) {
  return linearFromSerial(a.serial_) <=> linearFromSerial(b.serial_);
}

}  // namespace brelmix
