#pragma once
// The class registry: every registered class by type and by programmatic identifier. The
// member tables are filled on first use, once every registration (made while the program
// starts) is in.
#include <memory>
#include <typeindex>
#include <vector>

#include "automation/class_info.hpp"

namespace brelmix::automation {

// nullptr when no class of that type or identifier (any case) is registered.
const ClassInfo* findClass(std::type_index type);
const ClassInfo* findProgId(StringView progId);
// Every class, in registration order.
const std::vector<std::unique_ptr<ClassInfo>>& allClasses();

}  // namespace brelmix::automation
