#pragma once
// Accounting months and period types: their Spanish names, the period number of a month,
// and the words for a range or a pair of periods. The rules read and write the period
// fields of the date context, as the members that expose them do.
//
// Accounting months: 0 the opening balances ("SAA"), 1-12 the calendar months, 13 the
// closing period ("CIE"). Period types: 1 monthly, 2 two-monthly, 3 quarterly,
// 4 half-yearly, 5 yearly. A month, period or year of -1 and a type of 0 are not given:
// the stored field stays.
#include <cstdint>

#include "brelmix/String.hpp"
#include "dates/date_context.hpp"

namespace brelmix::dates {

// The Spanish name of accounting month mes, or its first three characters when
// abreviado; "CIE" for any number outside 0-12. PerNombre keeps the name.
String MonthName(detail::DateContext& contexto, int32_t mes, bool abreviado);

// Stores mes in FecMes and tipo in PerTipo (when given), then numbers the working month
// within the year by PerTipo: two months, quarters and halves count only months 1-12
// (others keep their own number), a year is always period 1, any other type keeps the
// month. PerNumero keeps the number.
int32_t PeriodNumber(detail::DateContext& contexto, int16_t mes, int32_t tipo);

// Stores tipo in PerTipo and numero in PerNumero (when given), then names period PerNumero
// of type PerTipo: the month's name (MonthName, which also sets PerNombre), "BIM n",
// "TRI n", "SEM n", the number alone for a year, "Periodo:n" for any other type.
String PeriodName(detail::DateContext& contexto, int16_t numero, int32_t tipo, bool abreviado);

// Stores the range given (PerMesInicial, PerMesFinal, FecAnno, PerAnnoFinal, PerTipo) and
// describes it in words with the periods' full names A and B: comparativo, two periods to
// compare ("A y B de <year>" in one year, else "A/<year> y B/<final year>"); otherwise a
// range within FecAnno ("A de <year>" for one period, else "Entre: A y B de <year>").
String PeriodRangeText(detail::DateContext& contexto, int16_t perInicial, int16_t perFinal, int16_t anno,
                       int16_t annoFinal, int32_t tipo, bool comparativo);

}  // namespace brelmix::dates
