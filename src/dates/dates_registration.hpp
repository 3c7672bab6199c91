#pragma once
// The late-bound members of the dates subsystem.
#include <string_view>

#include "binding/members.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerDateMembers(automation::Members<clFunc>& m);
std::string_view dateDocs();  // its documentation

}  // namespace brelmix
