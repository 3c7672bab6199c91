#pragma once
// Regional settings: decimal and grouping symbols, currency symbol, short-date order and
// separator, month names. One value in force per thread; tests install fixed ones.
//
// Example:
//
//   brelmix::platform::setRegional(brelmix::RegionalSettings::commaLocale());
//   brelmix::platform::regional().decimalSymbol;      // u','
//   brelmix::CStr(brelmix::Value(1234.5));            // u"1234,5"
//   brelmix::CDbl(brelmix::Value(u"1.234,5"));        // 1234.5
//   brelmix::platform::setRegional(brelmix::RegionalSettings::pointLocale());
//   brelmix::CStr(brelmix::Value(1234.5));            // u"1234.5"
//   brelmix::platform::resetRegional();               // the process locale again
#include <array>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

struct BRELMIX_API RegionalSettings {
  char16_t decimalSymbol = u'.';
  char16_t groupingSymbol = u',';
  String currencySymbol = u"$";
  DateOrder dateOrder = DateOrder::DayMonthYear;
  char16_t dateSeparator = u'/';
  // Short dates write day and month with two digits ("05/03/2004") when true.
  bool shortDateLeadingZeros = true;
  std::array<String, 12> monthNames;    // "enero" ..
  std::array<String, 12> monthAbbrevs;  // "ene" ..

  // Decimal point, comma grouping, day-first dates ("30/12/1999"), Spanish month names.
  static RegionalSettings pointLocale();
  // Decimal comma, point grouping, day-first dates, Spanish month names.
  static RegionalSettings commaLocale();
  // Read from the process locale (LC_NUMERIC, LC_MONETARY, LC_TIME of the environment).
  static RegionalSettings fromProcessLocale();
};

namespace platform {
// The settings in force on this thread (the process locale unless some were installed).
BRELMIX_API const RegionalSettings& regional();
BRELMIX_API void setRegional(const RegionalSettings& settings);
// Back to the process locale.
BRELMIX_API void resetRegional();
}  // namespace platform

}  // namespace brelmix
