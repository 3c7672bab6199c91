#pragma once
// clEncry as hosts reach it by name ("Brelmix.clEncry"), and EncryptarValor of clFunc.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clEncry.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerEncryMembers(automation::Members<clEncry>& m);
std::string_view encryDocs();  // its documentation
void registerCipherMembers(automation::Members<clFunc>& m);
std::string_view cipherDocs();  // its documentation

}  // namespace brelmix
