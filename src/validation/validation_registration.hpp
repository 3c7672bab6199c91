#pragma once
// The late-bound members of the validation subsystem.
#include <string_view>

#include "binding/members.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerValidationMembers(automation::Members<clFunc>& m);
std::string_view validationDocs();  // its documentation
void registerTaxIdMembers(automation::Members<clFunc>& m);
std::string_view taxIdDocs();  // its documentation

}  // namespace brelmix
