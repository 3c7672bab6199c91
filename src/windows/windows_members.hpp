#pragma once
// The late-bound members of the windows: the four window controllers, and the clipboard
// and grid helpers of clFunc.
#include "binding/members.hpp"
#include "brelmix/clBarPgs.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clMssge.hpp"
#include "brelmix/clPaleta.hpp"
#include "brelmix/clVisFot.hpp"

namespace brelmix {

void registerBarPgsMembers(automation::Members<clBarPgs>& m);
void registerMssgeMembers(automation::Members<clMssge>& m);
void registerPaletaMembers(automation::Members<clPaleta>& m);
void registerVisFotMembers(automation::Members<clVisFot>& m);
void registerWindowHelperMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
