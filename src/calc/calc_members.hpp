#pragma once
// The late-bound members of the business calculations.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerCalcMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
