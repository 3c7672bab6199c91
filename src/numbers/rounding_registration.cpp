// The rounding members of clFunc, reached by name.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"
#include "numbers/numbers_registration.hpp"

namespace brelmix {

void registerRoundingMembers(automation::Members<clFunc>& m) {
  m.method(u"RMiles", &clFunc::RMiles, u"valor", u"mitadArriba");
  m.method(u"RMilesSML", &clFunc::RMilesSML, u"valor");
  m.method(u"RCientos", &clFunc::RCientos, u"valor", u"mitadArriba");
  m.method(u"RCientosSML", &clFunc::RCientosSML, u"valor");
  m.method(u"RCincuenta", &clFunc::RCincuenta, u"valor");
  m.method(u"RoundValues", &clFunc::RoundValues, u"valor", u"nDec");
  m.document(roundingDocs());
}

}  // namespace brelmix
