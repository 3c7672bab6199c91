#pragma once
// The late-bound members of the dates subsystem.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerDateMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
