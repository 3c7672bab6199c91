#pragma once
// Payroll periods. An identifier is the year (four digits), the month (two) and the
// sub-period (two): "yyyymm" + "01".."04"; six characters name the whole month.
// Kinds: "M" monthly, "Q" fortnightly (1-15, 16 to the end), "S" weekly (1-7, 8-15,
// 16-22, 23 to the end), "D" ten-day (1-10, 11-20, 21 to the end); any other kind counts
// as one period a month. Kinds are compared after trimming.
#include <cstdint>
#include <functional>
#include <optional>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"

namespace brelmix::dates {

// Sub-periods a month holds by kind: 2 for "Q", 4 for "S", 3 for "D", 1 otherwise.
int32_t SubPeriodsPerMonth(StringView tipo);

// The month part of an identifier: mes with two digits ("05"; three or more digits stand
// as they are).
String MonthDigits(int16_t mes);

// The "yyyymm" part of the identifier of the period that holds fecha.
String PeriodMonth(Date fecha);

// The sub-period suffix of day dia for the kind (trimmed, in either case): "01".."04",
// "01" for "M", "" for any other kind (the identifier is then the month alone).
String SubPeriodOf(int32_t dia, StringView tipo);

// The identifier after periodo: the next sub-period of its month, or the first of the next
// month ("yyyy" + MonthDigits + "01") after the month's last one and for any other kind.
// The kind is compared in its exact case. Fewer than 6 characters give "". A year or month
// that is not digits is failure 13.
String NextPayrollPeriod(StringView periodo, StringView tipo);

// The identifier before periodo within its month; the first sub-period (and any kind but
// "Q", "S", "D") gives "": no step back crosses into the previous month.
String PreviousPayrollPeriod(StringView periodo, StringView tipo);

// The month's last day for a month and year of an identifier.
using LastDayOf = std::function<Date(int16_t mes, int16_t anno)>;

// The first day (extremo 0) or the last day (any other extremo) of payroll period
// periodo (trimmed; the kind trimmed, in either case). For "D", "Q", "S" an identifier
// that is not 8 characters long stands for the whole month. The days carry no time and
// do not depend on the regional date order; the month's last day comes from ultimoDia.
// An identifier shorter than 6 characters names no period: nullopt. A year or month that
// is not digits, or a day that does not exist, is failure 13.
std::optional<Date> PayrollPeriodDay(StringView periodo, StringView tipo, int16_t extremo, const LastDayOf& ultimoDia);

// Day dia of the month of identifier periodo (year characters 1-4, month 5-6), carrying no
// time. A year or month that is not digits, or a day that does not exist, is failure 13.
Date DayOfPeriodMonth(StringView periodo, int32_t dia);

// Whether periodo is the last sub-period of its month: "02" for "Q", "04" for "S", "03"
// for "D" (the identifier trimmed); any other kind has one period a month, so true. Fewer
// than 6 characters give false.
bool IsLastSubPeriod(StringView periodo, StringView tipo);

// Whether a month-end calculation is due: never when calcular is false or for monthly
// pay ("M"); otherwise when periodo closes its month.
bool MonthEndDue(bool calcular, StringView periodo, StringView tipo);

}  // namespace brelmix::dates
