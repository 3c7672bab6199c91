#pragma once
// The proleptic Gregorian calendar behind Date: leap years, month lengths, day numbers
// counted from 30 December 1899, and the continuous time line behind the serials.
#include <cstdint>

#include "brelmix/Date.hpp"

namespace brelmix::rt {

bool isLeapYear(int32_t year);
int32_t daysInMonth(int32_t year, int32_t month);
// Days from 30 December 1899 to the given (valid) civil date, and back.
int64_t daysFromCivil(int32_t year, int32_t month, int32_t day);
CivilDate civilFromDays(int64_t days);
// The continuous time line behind serials (days, fraction moving forward), and back.
double linearFromSerial(double serial);
double serialFromLinear(double linear);

}  // namespace brelmix::rt
