// The rounding members of clFunc, reached by name.
#include "binding/members.hpp"
#include "brelmix/clfunc/Rounding.hpp"
#include "numbers/numbers_registration.hpp"

namespace brelmix {

using clfunc::Rounding;

void registerRoundingMembers(automation::Members<clFunc>& m) {
  m.method(u"RMiles", &Rounding::RMiles, u"valor", u"mitadArriba");
  m.method(u"RMilesSML", &Rounding::RMilesSML, u"valor");
  m.method(u"RCientos", &Rounding::RCientos, u"valor", u"mitadArriba");
  m.method(u"RCientosSML", &Rounding::RCientosSML, u"valor");
  m.method(u"RCincuenta", &Rounding::RCincuenta, u"valor");
  m.method(u"RoundValues", &Rounding::RoundValues, u"valor", u"nDec");
  m.document(roundingDocs());
}

}  // namespace brelmix
