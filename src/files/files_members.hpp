#pragma once
// The late-bound members of the files subsystem.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerFileMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
