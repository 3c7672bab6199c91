#pragma once
// The late-bound members of the number subsystem: clFunc's parts, clNumLet and clArry.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/clArry.hpp"
#include "brelmix/clNumLet.hpp"

namespace brelmix {

class clFunc;  // composed of the clfunc:: parts that register their members

void registerCoercionMembers(automation::Members<clFunc>& m);
std::string_view coercionDocs();  // its documentation
void registerNumberFormatMembers(automation::Members<clFunc>& m);
std::string_view numberFormatDocs();  // its documentation
void registerRoundingMembers(automation::Members<clFunc>& m);
std::string_view roundingDocs();  // its documentation
void registerTextHelperMembers(automation::Members<clFunc>& m);
std::string_view textHelperDocs();  // its documentation
void registerNumLetMembers(automation::Members<clNumLet>& m);
std::string_view numLetDocs();  // its documentation
void registerArryMembers(automation::Members<clArry>& m);
std::string_view arryDocs();  // its documentation

}  // namespace brelmix
