#pragma once
// Payroll days on the commercial calendar of 30-day months (February included; the 31st
// is not paid): the payable days of a period for someone who joins or leaves inside it,
// the days of a month's earlier sub-periods still owed from a date (as a count and as a
// range), working days between two dates, and the next date of a periodic payment.
// Identifiers and kinds are those of payroll_ids; the day counts compare kinds trimmed,
// in their exact case (a period's first and last days come from PayrollPeriodDay, which
// takes the kind in either case). Date texts are read in the regional order; "??" or any text that is not a date
// is not given.
#include <cstdint>
#include <functional>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "dates/date_context.hpp"

namespace brelmix::dates {

// The first (extremo 0) or last (-1) day of a payroll period, as GetNomRango gives it.
using PeriodEnd = std::function<Date(int16_t extremo)>;

// Payable days of a sub-period: 15 for "Q", 7 for weekly "01"/"03" and 8 for "02"/"04"
// (the sub-period is characters 7-8), 10 for "D", 30 for "M" and any other kind ("q"
// included).
int32_t SubPeriodDays(StringView periodo, StringView tipo);

// The payable days less the days before the joining date and after the leaving date; a
// period ending on the 31st ends on the 30th, and one ending on 28 or 29 February owes
// the days up to the 30th after a leaving date before it. Not below 0.
int32_t PayableDays(StringView periodo, StringView tipo, StringView fechaIngreso, StringView fechaRetiro,
                    const PeriodEnd& rango);

// The days of the month before the sub-period: "Q" 15; "S" 7/15/22 for sub-periods
// "02"/"03"/"04" and "D" 10/20 for "02"/"03" when porSubperiodo and the identifier has a
// sub-period (any other sub-period 0), else 22 and 20; 0 for any other kind.
int32_t DaysBeforeSubPeriod(StringView periodo, StringView tipo, bool porSubperiodo);

// Those days still owed from fecha: none once fecha is past them, fewer when it falls
// inside them (fecha's own day counts). A month or year that is not digits is failure 13.
int32_t OwedDays(StringView periodo, StringView tipo, StringView fecha, bool porSubperiodo);

// The date 1 January 1950 stands for "no range" in LabFecIni and LabFecFin.
Date NoRangeDate();

// The same days as a range in LabFecIni..LabFecFin, written as they are found so that a
// failure (failure 13 for a month or year that is not digits) leaves what was reached. No
// earlier days (too short an identifier, a kind without sub-periods, a first sub-period)
// give no range.
void OwedRange(detail::DateContext& contexto, StringView periodo, StringView tipo, StringView fecha,
               bool porSubperiodo);

// Working days from fechaInicial to fechaFinal, both included, on the commercial
// calendar: every month counts 30 days, a 31st is not worked and the last day of
// February closes its month as if it were the 30th. 0 when fechaFinal comes first.
int32_t CommercialWorkingDays(Date fechaInicial, Date fechaFinal);

// The next payment after fechaUltimoPago by periodicidad ("MENSUAL", "BIMENSUAL" in even
// months, "TRIMESTRAL" in March/June/September/December, "SEMESTRAL" in June/December,
// "ANUAL"; any other text monthly, compared trimmed and in upper case). The day of the
// month is kept, except that payments at a month's end stay at the month's end and a day
// past the end of February falls on its last day. The result carries no time.
Date NextPaymentDate(Date fechaUltimoPago, StringView periodicidad);

}  // namespace brelmix::dates
