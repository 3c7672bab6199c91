// clArry as hosts reach it by name ("Brelmix.clArry").
#include "numbers/numbers_registration.hpp"

namespace brelmix {

void registerArryMembers(automation::Members<clArry>& m) {
  m.readOnly(u"DicIniciado", &clArry::DicIniciado);
  m.method(u"ArrCantidad", &clArry::ArrCantidad);
  m.method(u"Iniciar", &clArry::Iniciar);
  m.method(u"Existe", &clArry::Existe, u"clave");
  m.method(u"SetValor", &clArry::SetValor, u"clave", u"valor", u"limpiar");
  m.method(u"UpValue", &clArry::UpValue, u"clave", u"valor");
  m.method(u"QuitarItem", &clArry::QuitarItem, u"clave");
  m.method(u"GetValor", &clArry::GetValor, u"clave");
  m.method(u"GetValMoney", &clArry::GetValMoney, u"clave");
  m.method(u"GetValDouble", &clArry::GetValDouble, u"clave");
  m.method(u"GetValLong", &clArry::GetValLong, u"clave");
  m.method(u"GetValBoolean", &clArry::GetValBoolean, u"clave");
  m.document(arryDocs());
}

}  // namespace brelmix
