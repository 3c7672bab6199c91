#pragma once
// The late-bound members of the query-building subsystem.
#include <string_view>

#include "binding/members.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerSqlMembers(automation::Members<clFunc>& m);
std::string_view queryDocs();  // its documentation

}  // namespace brelmix
