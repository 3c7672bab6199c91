#pragma once
// clArry as hosts reach it by name ("Brelmix.clArry").
#include "binding/members.hpp"
#include "brelmix/clArry.hpp"

namespace brelmix {

void registerArryMembers(automation::Members<clArry>& m);

}  // namespace brelmix
