#pragma once
// The text of the code tables that several members' documentation refers to.
#include <string_view>

namespace brelmix::automation {

std::string_view sharedCodeTablesText();

}  // namespace brelmix::automation
