// Days of a month and due dates.
#include "dates/month_days.hpp"

#include <algorithm>

#include "brelmix/Error.hpp"
#include "dates/period_codes.hpp"
#include "runtime/calendar.hpp"
#include "runtime/civil.hpp"
#include "runtime/date_text.hpp"
#include "runtime/number_format.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::dates {

Date FirstDayOfMonth(Date fecha, int32_t mes, int32_t anno) {
  if (mes != kKeep && anno != kKeep) return mes > 12 ? rt::BuildDate(anno, 12, 31) : rt::BuildDate(anno, mes, 1);
  const CivilDate c = fecha.civil();
  return Date::fromParts(c.year, c.month, 1);
}

Date LastDayOfMonth(Date fecha, int32_t mes, int32_t anno) {
  int32_t m;
  int32_t y;
  if (mes != kKeep && anno != kKeep) {
    m = mes > 12 ? 12 : mes;
    y = anno;
  } else {
    const CivilDate c = fecha.civil();
    m = c.month;
    y = c.year;
  }
  const int32_t dia = m >= 1 ? rt::daysInMonth(rt::FullYear(y), m) : 0;
  const auto ultimo = rt::DayText(dia, m, y);
  if (!ultimo) raise(errTypeMismatch);
  return *ultimo;
}

int32_t PreviousMonth(Date fecha) {
  const int32_t m = fecha.month();
  return m == 1 ? 12 : m - 1;
}

int32_t YearOfPreviousMonth(Date fecha) {
  const CivilDate c = fecha.civil();
  return c.month == 1 ? c.year - 1 : c.year;
}

// A fecha in February gets no cap at 28: day 30 then falls on 30 March.
String DueDateText(Date fecha, StringView plazo, Date fechaDefecto, bool diasCalendario) {
  const int32_t n = rt::ToLong(rt::ParseLocaleNumber(plazo).value_or(0.0));
  if (n <= 0) return rt::ShortDateText(fechaDefecto);
  if (diasCalendario) return rt::ShortDateText(fecha.addDays(n));
  const CivilDate c = fecha.civil();
  const bool diciembre = c.month == 12;
  const int32_t mes = diciembre ? 1 : c.month + 1;
  const int32_t anno = diciembre ? c.year + 1 : c.year;
  const int32_t dia = std::min({n, int32_t{30}, rt::daysInMonth(anno, mes)});
  auto text = [](int64_t v) { return rt::IntegerToText(v); };
  String vence = text(dia) + (diciembre ? String(u"/01/") : u"/" + text(mes) + u"/") + text(anno);
  if (!rt::DayText(dia, mes, anno)) return String();
  return vence;
}

}  // namespace brelmix::dates
