#pragma once
// The late-bound members of the query-building subsystem.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerQueryMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
