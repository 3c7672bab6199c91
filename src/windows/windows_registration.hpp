#pragma once
// The late-bound members of the windows: the four window controllers, and the clipboard
// and grid helpers of clFunc.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clBarPgs.hpp"
#include "brelmix/clMssge.hpp"
#include "brelmix/clPaleta.hpp"
#include "brelmix/clVisFot.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerBarPgsMembers(automation::Members<clBarPgs>& m);
std::string_view barPgsDocs();  // its documentation
void registerMssgeMembers(automation::Members<clMssge>& m);
std::string_view mssgeDocs();  // its documentation
void registerPaletaMembers(automation::Members<clPaleta>& m);
std::string_view paletaDocs();  // its documentation
void registerVisFotMembers(automation::Members<clVisFot>& m);
std::string_view visFotDocs();  // its documentation
void registerClipboardGridsMembers(automation::Members<clFunc>& m);
std::string_view clipboardGridsDocs();  // its documentation

}  // namespace brelmix
