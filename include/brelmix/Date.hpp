#pragma once
// Date: days since 30 December 1899; the fraction is the time of day. Before the epoch the
// serial is negative while its fraction still counts the time forward (-1.25 is
// 29 December 1899, 06:00). Valid from 1 January 100 to 31 December 9999.
//
// Example:
//
//   brelmix::Date d = brelmix::Date::fromParts(2024, 2, 30);   // day 30 spills into March
//   d.day();                                         // 1
//   d.month();                                       // 3
//   d.serial();                                      // 45352
//   d.weekday();                                     // 6: a Friday
//   brelmix::Date::fromParts(2024, 13, 1).year();    // 2025
//   brelmix::Date::fromSerial(-1.25).hour();         // 6: 29 December 1899, 06:00
#include <compare>
#include <cstdint>

#include "brelmix/export.hpp"

namespace brelmix {

struct CivilDate {
  int32_t year = 1899;
  int32_t month = 12;  // 1..12
  int32_t day = 30;    // 1..31
};

struct TimeOfDay {
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

class BRELMIX_API Date {
 public:
  static constexpr double kMinSerial = -657434.0;         // 1 January 100
  static constexpr double kMaxSerial = 2958465.99998843;  // 31 December 9999 23:59:59

  constexpr Date() = default;
  // A serial as stored; outside the supported range is failure 6.
  static Date fromSerial(double serial);

  // Builds a date, normalising out-of-range months and days the classic way: month 0 is
  // December of the previous year, month 13 January of the next, day 0 the last day of
  // the previous month, day 32 spills into the next month. Failure 6 outside the range.
  static Date fromParts(int32_t year, int32_t month, int32_t day);
  static Date fromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);
  // A time of day alone (on 30 December 1899), normalising seconds and minutes.
  static Date fromTime(int32_t hour, int32_t minute, int32_t second);

  constexpr double serial() const { return serial_; }

  // Whole-day part (toward zero, as stored) and the time of day as a fraction in [0, 1).
  double dayPart() const;
  double timeFraction() const;
  // The date alone (time of day dropped) and the date moved by whole days, time kept.
  Date dateOnly() const;
  Date addDays(double days) const;

  // The calendar day and the time of day, rounded to the nearest second as the classic
  // runtime reads them.
  CivilDate civil() const;
  TimeOfDay time() const;
  int32_t year() const { return civil().year; }
  int32_t month() const { return civil().month; }
  int32_t day() const { return civil().day; }
  int32_t hour() const { return time().hour; }
  int32_t minute() const { return time().minute; }
  int32_t second() const { return time().second; }
  // 1 = Sunday .. 7 = Saturday.
  int32_t weekday() const;

  friend constexpr bool operator==(Date a, Date b) { return a.serial_ == b.serial_; }
  // Chronological order (serials before the epoch do not sort by their raw value).
  friend std::partial_ordering operator<=>(Date a, Date b);

 private:
  double serial_ = 0.0;
};

}  // namespace brelmix
