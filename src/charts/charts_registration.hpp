#pragma once
// The late-bound members of the chart controller.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clGraph.hpp"

namespace brelmix {

void registerGraphMembers(automation::Members<clGraph>& m);
std::string_view graphDocs();  // its documentation

}  // namespace brelmix
