#pragma once
// The late-bound members of the validation subsystem.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerValidationMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
