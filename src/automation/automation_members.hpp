#pragma once
// The scripting dictionary as hosts reach it by name ("Scripting.Dictionary").
#include "binding/members.hpp"
#include "brelmix/Automation.hpp"

namespace brelmix {

void registerDictionaryMembers(automation::Members<Dictionary>& m);

}  // namespace brelmix
