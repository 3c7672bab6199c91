#pragma once
// The late-bound members of the files subsystem: the file helpers and backups of clFunc,
// clFile and clFSobj.
#include "binding/members.hpp"
#include "brelmix/clFSobj.hpp"
#include "brelmix/clFile.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerFileMembers(automation::Members<clFunc>& m);
void registerClFileMembers(automation::Members<clFile>& m);
void registerClFSobjMembers(automation::Members<clFSobj>& m);

}  // namespace brelmix
