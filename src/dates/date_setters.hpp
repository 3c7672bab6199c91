#pragma once
// Setting the date context: the working month and its range, the previous month (plain
// and by the accounting calendar, where January follows the closing period 13 of the year
// before), the months of a range of periods, and the first date after a cut-off. A month
// or year of -1 is not given: the stored field stays.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "dates/date_context.hpp"

namespace brelmix::dates {

// FecMes and FecAnno from the given month and year.
void StoreMonthAndYear(detail::DateContext& contexto, int32_t mes, int32_t anno);

// The working range of the month: with month and year both given, the whole month
// FecMes of FecAnno (the closing period, a month above 12, is 31 December alone);
// otherwise FecMes and FecAnno follow FecInicial.
void SpanWorkingMonth(detail::DateContext& contexto, bool mesYAnnoDados);

// FecMesAnterior, FecMesAntConta and FecAnnoAnterior from FecMes, FecAnno and FecInicial:
// January gives 12 and 13 of the year before; a range opening on 31 December (the closing
// period) gives 12 for the accounting month; any other month the month before.
void DerivePreviousMonths(detail::DateContext& contexto);

// FecMesAnterior and FecAnnoAnterior from the given month and year (and FecInicial from
// fecha when it is a date): the month before, or by the accounting calendar (contable)
// 13 of the year before January and 12 for a 31 December. A month or year beyond 16 bits
// is failure 6. FecMesAntConta stays.
void SetPreviousMonth(detail::DateContext& contexto, int32_t mes, int32_t anno, StringView fecha, bool contable);

// PerMesInicial..PerMesFinal: the months that periods perInicial..perFinal of type tipo
// span (1..12 for a type it does not know), and FecAnno when anno is given.
void MonthsOfPeriods(detail::DateContext& contexto, int16_t perInicial, int16_t perFinal, int16_t anno, int32_t tipo);

// The first date of the next range after fechaCorte: fechaPropuesta's date when it is a
// date on or after the cut-off; else the next day on 30-day months (from 28 or 29
// February, or from a 30th or 31st, the first of the next month).
Date FirstDateAfter(Date fechaCorte, StringView fechaPropuesta);

// Blanks a masked-edit date control reached by member name: the mask is taken off while
// the text is emptied, then put back.
void ClearMaskedText(Object& control);

}  // namespace brelmix::dates
