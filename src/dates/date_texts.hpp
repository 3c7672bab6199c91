#pragma once
// Dates as the system writes and reads them: its short-date order, and a date text
// rewritten with a mask.
#include <cstdint>

#include "brelmix/String.hpp"
#include "dates/date_context.hpp"

namespace brelmix::dates {

// Records the system's short-date order in the context: FecFmtFecha becomes 1 when the
// short date of 30 December 1999, trimmed, opens with "12" (the month first), else 0.
void RecordDateOrder(detail::DateContext& contexto);

// fecha, read in the regional date order, written with the mask formato (for week
// numbers weeks begin on Sunday); a text that is blank or not a date comes back
// unchanged.
String ReformatDateText(StringView fecha, StringView formato);

}  // namespace brelmix::dates
