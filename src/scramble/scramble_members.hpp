#pragma once
// clEncry as hosts reach it by name ("Brelmix.clEncry"), and EncryptarValor of clFunc.
#include "binding/members.hpp"
#include "brelmix/clEncry.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerEncryMembers(automation::Members<clEncry>& m);
void registerScrambleMembers(automation::Members<clFunc>& m);

}  // namespace brelmix
