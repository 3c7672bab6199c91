// clFunc: accounting months and period types, their numbers and names, the words for a
// range of periods, and dates written with a mask. The rules live in accounting_periods,
// payroll_ids (the two-digit month) and date_texts; these members hand them the date
// context and keep the range's words in the working text.
#include "brelmix/clfunc/Dates.hpp"
#include "dates/accounting_periods.hpp"
#include "dates/date_context.hpp"
#include "dates/date_texts.hpp"
#include "dates/payroll_ids.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"

namespace brelmix {

String clfunc::Dates::FecMesName(int32_t mes, bool abreviado) { return dates::MonthName(*context_, mes, abreviado); }

int32_t clfunc::Dates::FecIdPeriodo(int16_t mes, int32_t tipo) { return dates::PeriodNumber(*context_, mes, tipo); }

String clfunc::Dates::FecNombrePdo(int16_t numero, int32_t tipo, bool abreviado) {
  return dates::PeriodName(*context_, numero, tipo, abreviado);
}

String clfunc::Dates::FecSperiodos(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                                   bool comparativo) {
  auto& funQuery = text_->funQuery;
  funQuery.clear();
  funQuery = dates::PeriodRangeText(*context_, perInicial, perFinal, anno, annoFinal, tipo, comparativo);
  return funQuery;
}

String clfunc::Dates::FecFmtMes(int16_t mes) { return dates::MonthDigits(mes); }

String clfunc::Dates::FecToText(const String& fecha, const String& formato) {
  return detail::reported(u"Fec to text", detail::kBoxReport, String(),
                          [&] { return dates::ReformatDateText(fecha, formato); });
}

}  // namespace brelmix
