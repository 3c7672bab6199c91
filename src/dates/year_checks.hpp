#pragma once
// The short year checks of the entry screens (the members tell the user what failed).
#include <cstdint>

#include "brelmix/Date.hpp"

namespace brelmix::dates {

// fecha lies in year anno or later.
inline bool YearNotBefore(Date fecha, int32_t anno) { return fecha.year() >= anno; }

// The year is the application's current one.
inline bool IsCurrentYear(int32_t anno, int32_t annoActual) { return anno == annoActual; }

}  // namespace brelmix::dates
