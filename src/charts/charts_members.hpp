#pragma once
// The late-bound members of the chart controller.
#include "binding/members.hpp"
#include "brelmix/clGraph.hpp"

namespace brelmix {

void registerGraphMembers(automation::Members<clGraph>& m);

}  // namespace brelmix
