#pragma once
// The description of registered classes (signatures in the hosts' notation), for any table.
#include <vector>

#include "automation/registry.hpp"
#include "brelmix/Automation.hpp"

namespace brelmix::automation {

ClassDescription describeClass(const ClassInfo& info);
// The classes of a table ordered by programmatic identifier, members by name (any case).
std::vector<ClassDescription> describeClasses(const ClassTable& table);

}  // namespace brelmix::automation
