#pragma once
// The late-bound members of the frame: clToolIni.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clToolIni.hpp"

namespace brelmix {

void registerToolIniMembers(automation::Members<clToolIni>& m);
std::string_view toolIniDocs();  // its documentation

}  // namespace brelmix
