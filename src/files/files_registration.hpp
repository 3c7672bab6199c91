#pragma once
// The late-bound members of the files subsystem: the file helpers and backups of clFunc,
// clFile and clFSobj.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clFSobj.hpp"
#include "brelmix/clFile.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerFileMembers(automation::Members<clFunc>& m);
std::string_view fileDocs();  // its documentation
void registerClFileMembers(automation::Members<clFile>& m);
std::string_view clFileDocs();  // its documentation
void registerClFSobjMembers(automation::Members<clFSobj>& m);
std::string_view clFSobjDocs();  // its documentation

}  // namespace brelmix
