#pragma once
// The late-bound members of the business calculations.
#include <string_view>

#include "binding/members.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerCalculationsMembers(automation::Members<clFunc>& m);
std::string_view calculationsDocs();  // its documentation

}  // namespace brelmix
