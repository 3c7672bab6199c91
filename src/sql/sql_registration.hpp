#pragma once
// The late-bound members of the query-building subsystem.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerQueryMembers(automation::Members<clFunc>& m);
std::string_view queryDocs();  // its documentation

}  // namespace brelmix
