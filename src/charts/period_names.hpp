#pragma once
// The short names of the accounting periods that head the columns of a monthly chart.
#include <cstdint>

#include "brelmix/String.hpp"

namespace brelmix::charts {

// "ENE" to "DIC" for periods 1 to 12, "CIE" for 13 (the closing period), "NONE" for any
// other.
StringView PeriodAbbreviation(int32_t period);

}  // namespace brelmix::charts
