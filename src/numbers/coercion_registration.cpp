// The value coercion members of clFunc and its working text, reached by name.
#include "numbers/numbers_registration.hpp"

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerCoercionMembers(automation::Members<clFunc>& m) {
  m.method(u"NullToDeft", &clFunc::NullToDeft, u"valor");
  m.method(u"SToNull", &clFunc::SToNull, u"valor");
  m.method(u"SetDftValue", &clFunc::SetDftValue, u"valor");
  m.method(u"NulltoCero", &clFunc::NulltoCero, u"valor");
  m.method(u"ValueToCero", &clFunc::ValueToCero, u"valor");
  m.method(u"BoolToString", &clFunc::BoolToString, u"valor");
  m.method(u"BoolToLong", &clFunc::BoolToLong, u"valor");
  m.method(u"BoolToInt", &clFunc::BoolToInt, u"valor");
  m.method(u"IntToBoolean", &clFunc::IntToBoolean, u"valor");
  m.method(u"ValueToBoolean", &clFunc::ValueToBoolean, u"valor");
  m.method(u"SiNoToBool", &clFunc::SiNoToBool, u"valor");
  m.method(u"ValueToDouble", &clFunc::ValueToDouble, u"valor", u"separador");
  m.method(u"ValueToLong", &clFunc::ValueToLong, u"valor");
  m.method(u"ValorLogicoValido", &clFunc::ValorLogicoValido, u"valor", u"campo", u"mostrarMensaje");
  m.property(u"FunQuery", &clFunc::FunQuery, &clFunc::FunQuery);
  m.document(coercionDocs());
}

}  // namespace brelmix
