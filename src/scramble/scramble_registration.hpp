#pragma once
// clEncry as hosts reach it by name ("Brelmix.clEncry"), and EncryptarValor of clFunc.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clEncry.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerEncryMembers(automation::Members<clEncry>& m);
std::string_view encryDocs();  // its documentation
void registerScrambleMembers(automation::Members<clFunc>& m);
std::string_view scrambleDocs();  // its documentation

}  // namespace brelmix
