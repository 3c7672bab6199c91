// The value coercion members of clFunc and its working text, reached by name.
#include "brelmix/clfunc/Coercion.hpp"
#include "brelmix/clfunc/WorkingText.hpp"
#include "numbers/numbers_registration.hpp"

#include "binding/members.hpp"

namespace brelmix {

using clfunc::Coercion;
using clfunc::WorkingText;

void registerCoercionMembers(automation::Members<clFunc>& m) {
  m.method(u"NullToDeft", &Coercion::NullToDeft, u"valor");
  m.method(u"SToNull", &Coercion::SToNull, u"valor");
  m.method(u"SetDftValue", &Coercion::SetDftValue, u"valor");
  m.method(u"NulltoCero", &Coercion::NulltoCero, u"valor");
  m.method(u"ValueToCero", &Coercion::ValueToCero, u"valor");
  m.method(u"BoolToString", &Coercion::BoolToString, u"valor");
  m.method(u"BoolToLong", &Coercion::BoolToLong, u"valor");
  m.method(u"BoolToInt", &Coercion::BoolToInt, u"valor");
  m.method(u"IntToBoolean", &Coercion::IntToBoolean, u"valor");
  m.method(u"ValueToBoolean", &Coercion::ValueToBoolean, u"valor");
  m.method(u"SiNoToBool", &Coercion::SiNoToBool, u"valor");
  m.method(u"ValueToDouble", &Coercion::ValueToDouble, u"valor", u"separador");
  m.method(u"ValueToLong", &Coercion::ValueToLong, u"valor");
  m.method(u"ValorLogicoValido", &Coercion::ValorLogicoValido, u"valor", u"campo", u"mostrarMensaje");
  m.property(u"FunQuery", &WorkingText::FunQuery, &WorkingText::FunQuery);
  m.document(coercionDocs());
}

}  // namespace brelmix
