// Dates as the system writes and reads them.
#include "dates/date_texts.hpp"

#include "runtime/calendar.hpp"
#include "runtime/date_format.hpp"
#include "runtime/date_text.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

void RecordDateOrder(detail::DateContext& contexto) {
  contexto.fecFmtFecha = 0;
  const String muestra = rt::Trim(rt::ShortDateText(Date::fromParts(1999, 12, 30)));
  if (rt::Left(muestra, 2) == u"12") contexto.fecFmtFecha = 1;
}

String ReformatDateText(StringView fecha, StringView formato) {
  const String t = rt::Trim(fecha);
  if (t.empty()) return String(fecha);
  const auto d = rt::ParseDateText(t);
  if (!d) return String(fecha);
  return rt::FormatDate(*d, formato, rt::WeekStart::Sunday);
}

}  // namespace brelmix::dates
