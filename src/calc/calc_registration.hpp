#pragma once
// The late-bound members of the business calculations.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerCalcMembers(automation::Members<clFunc>& m);
std::string_view calcDocs();  // its documentation

}  // namespace brelmix
