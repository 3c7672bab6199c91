#pragma once
// clArry as hosts reach it by name ("Brelmix.clArry").
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clArry.hpp"

namespace brelmix {

void registerArryMembers(automation::Members<clArry>& m);
std::string_view arryDocs();  // its documentation

}  // namespace brelmix
