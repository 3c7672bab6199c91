#pragma once
// The late-bound members of the dates subsystem.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerDateMembers(automation::Members<clFunc>& m);
std::string_view dateDocs();  // its documentation

}  // namespace brelmix
