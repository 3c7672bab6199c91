#pragma once
// The late-bound members of the frame: clToolIni, and the value coercion and working text of
// clFunc.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"
#include "brelmix/clToolIni.hpp"

namespace brelmix {

void registerToolIniMembers(automation::Members<clToolIni>& m);
std::string_view toolIniDocs();  // its documentation
void registerFrameMembers(automation::Members<clFunc>& m);
std::string_view frameDocs();  // its documentation

}  // namespace brelmix
