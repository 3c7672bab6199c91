#pragma once
// The late-bound members of the frame: clToolIni, and the value coercion and working text of
// clFunc.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"

namespace brelmix {

void registerToolIniMembers(automation::Members<clToolIni>& m);
void registerFrameMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
