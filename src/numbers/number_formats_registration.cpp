// The number-format members of clFunc, reached by name.
#include "numbers/numbers_registration.hpp"

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerNumberFormatMembers(automation::Members<clFunc>& m) {
  m.method(u"SimboloDecSistema", &clFunc::SimboloDecSistema);
  m.method(u"NumberFormatOk", &clFunc::NumberFormatOk, u"separador");
  m.method(u"ReemplazaSepDec", &clFunc::ReemplazaSepDec, u"valor", u"nuevo");
  m.method(u"ConvertToNumber", &clFunc::ConvertToNumber, u"valor", u"separador");
  m.method(u"ValorEsNumerico", &clFunc::ValorEsNumerico, u"valor");
  m.method(u"NumeroSinDecimales", &clFunc::NumeroSinDecimales, u"valor");
  m.method(u"NumeroSeparaDec", &clFunc::NumeroSeparaDec, u"valor");
  m.method(u"NumeroSinLetras", &clFunc::NumeroSinLetras, u"valor");
  m.method(u"TruncarDec", &clFunc::TruncarDec, u"valor", u"nDec");
  m.method(u"TruncarDecDbl", &clFunc::TruncarDecDbl, u"valor", u"nDec");
  m.property(u"FunSeparador", &clFunc::FunSeparador, &clFunc::FunSeparador);
  m.readOnly(u"FunValor", &clFunc::FunValor);
  m.readOnly(u"FunDecimales", &clFunc::FunDecimales);
  m.document(numberFormatDocs());
}

}  // namespace brelmix
