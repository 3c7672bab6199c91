#pragma once
// How a Boolean argument reads a number (convert.hpp, booleanArgument): only the classic
// true counts.
#include <cstdint>

#include "runtime/code_names.hpp"

namespace brelmix::automation {

enum class BooleanCode : int32_t { True = -1, False = 0, One = 1 };

inline constexpr auto kBooleanCodeNames = rt::CodeNamesOf<BooleanCode>({
    {BooleanCode::True, "True", "True (set)"},
    {BooleanCode::False, "False", "False (not set)"},
    {BooleanCode::One, "One", "not set: only -1 is true"},
});

}  // namespace brelmix::automation
