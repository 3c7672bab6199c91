#pragma once
// The late-bound members of the files subsystem: the file members of clFunc and clFile.
#include "binding/members.hpp"
#include "brelmix/clFile.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerFileMembers(automation::Members<clFunc>& m);
void registerClFileMembers(automation::Members<clFile>& m);

}  // namespace brelmix
