#pragma once
// clDocumento as hosts reach it by name ("Brelmix.clDocumento").
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clDocumento.hpp"

namespace brelmix {

void registerDocumentoMembers(automation::Members<clDocumento>& m);
std::string_view documentoDocs();  // its documentation (clDocumento_docs.cpp)

}  // namespace brelmix
