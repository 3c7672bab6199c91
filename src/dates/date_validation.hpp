#pragma once
// The date and period checks of the entry screens and report filters. Each rule returns
// its finding (the message that tells the user what is wrong, nothing when the value
// passes); the members decide whether to show it. Rules that keep their arguments in the
// date context take it explicitly. Dates in messages are written "dd/mmm/yyyy" with the
// regional month abbreviation.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "dates/date_context.hpp"
#include "validation/message.hpp"

namespace brelmix::dates {

using validation::Verdict;

// The latest year a date may carry.
inline constexpr int32_t kLatestYear = 2050;

// A date as the messages write it: "15/mar/2024".
String MessageDate(Date fecha);

// A required date field: the text must be a date of a year up to 2050.
Verdict RequiredDateVerdict(StringView fecha, StringView campo);

// A date text within the limits minimo..maximo (each a date text, or anything else for no
// limit); its date part is compared. A text that is not a date passes.
Verdict DateLimitsVerdict(StringView fecha, StringView campo, StringView minimo, StringView maximo);

// The year of fecha is at most 2050.
Verdict YearOfDateVerdict(Date fecha);

// An accounting document's date against the working date: in its year (mismoAnno), or
// from 1 January two years back to 31 December of the working year (31 January of the
// next when the working date is in December).
Verdict AccountingDateVerdict(Date fecha, Date fechaTrabajo, bool mismoAnno);

// Stores in FecInicial and FecFinal the date part of each text that is a date (the
// marker "??" and blank text are not); the others stay.
void StoreGivenDates(detail::DateContext& contexto, StringView fechaInicial, StringView fechaFinal);

// FecFinal not before FecInicial. The message names the two fields when both names are
// given (neither "??" once trimmed).
Verdict IntervalVerdict(const detail::DateContext& contexto, StringView nombreInicial, StringView nombreFinal);

// The working range in order, and within one year when mismoAnno.
Verdict WorkingRangeVerdict(const detail::DateContext& contexto, bool mismoAnno);

// The working range in order and within one month of one year.
Verdict SameMonthVerdict(const detail::DateContext& contexto);

// Two years to compare must differ.
Verdict DistinctYearsVerdict(int32_t anno1, int32_t anno2);

// A period number and a year text: modo 1 the period only, 2 the year only, any other
// both. A period below 0 is wrong (0 is the opening period); a year text must be at least
// 4 characters long, not blank and of a leading value other than 0.
Verdict PeriodVerdict(int32_t periodo, StringView anno, int32_t modo);

// Stores the given periods, years and type (PerMesInicial, PerMesFinal, FecAnno,
// PerAnnoFinal, PerTipo), then checks them: two periods to compare must differ (comparar),
// a range must be in order.
Verdict PeriodsVerdict(detail::DateContext& contexto, int16_t perInicial, int16_t perFinal, int16_t anno,
                       int16_t annoFinal, int32_t tipo, bool comparar);

// A range of periods chosen from lists: both chosen (not below 0) and, within one year, in
// order (and different when distintos). PerNombre holds the period word ("MES",
// "BIMESTRE", "TRIMESTRE", "SEMESTRE") while it checks, and "" once the range passes.
Verdict PeriodRangeVerdict(detail::DateContext& contexto, int32_t perInicial, int32_t perFinal, int32_t annoInicial,
                           int32_t annoFinal, int32_t tipo, bool distintos);

// The system's short-date format must write day, month and year in that order, with two,
// two and four digits: 17 January 1999 must read "17", "01", "1999" and 1 December 1999
// "01", "12", "1999" around the regional date separator.
Verdict ShortDateFormatVerdict();

// How a document's date is compared with the application's current date, by a one-letter
// code (trimmed, either case): "D" the same day, "M" the same month of the same year, "S"
// the same week of the year (weeks beginning on Sunday, as "ww" counts them), "A" the same
// year, "R" within the working range FecInicial..FecFinal. Times of day are ignored.
// Any other code is failure 5.
Verdict DocumentDateVerdict(const detail::DateContext& contexto, Date fecha, Date fechaActual, StringView modo);

}  // namespace brelmix::dates
