#pragma once
// The late-bound members of the validation subsystem.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerValidationMembers(automation::Members<clFunc>& m);
std::string_view validationDocs();  // its documentation

}  // namespace brelmix
