#pragma once
// The late-bound members of the number subsystem.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clNumLet.hpp"

namespace brelmix {

void registerNumberFormatMembers(automation::Members<clFunc>& m);
void registerRoundingMembers(automation::Members<clFunc>& m);
void registerTextHelperMembers(automation::Members<clFunc>& m);
void registerNumLetMembers(automation::Members<clNumLet>& m);

}  // namespace brelmix
