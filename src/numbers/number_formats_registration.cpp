// The number-format members of clFunc, reached by name.
#include "brelmix/clfunc/NumberFormats.hpp"
#include "numbers/numbers_registration.hpp"

#include "binding/members.hpp"

namespace brelmix {

using clfunc::NumberFormats;

void registerNumberFormatMembers(automation::Members<clFunc>& m) {
  m.method(u"SimboloDecSistema", &NumberFormats::SimboloDecSistema);
  m.method(u"NumberFormatOk", &NumberFormats::NumberFormatOk, u"separador");
  m.method(u"ReemplazaSepDec", &NumberFormats::ReemplazaSepDec, u"valor", u"nuevo");
  m.method(u"ConvertToNumber", &NumberFormats::ConvertToNumber, u"valor", u"separador");
  m.method(u"ValorEsNumerico", &NumberFormats::ValorEsNumerico, u"valor");
  m.method(u"NumeroSinDecimales", &NumberFormats::NumeroSinDecimales, u"valor");
  m.method(u"NumeroSeparaDec", &NumberFormats::NumeroSeparaDec, u"valor");
  m.method(u"NumeroSinLetras", &NumberFormats::NumeroSinLetras, u"valor");
  m.method(u"TruncarDec", &NumberFormats::TruncarDec, u"valor", u"nDec");
  m.method(u"TruncarDecDbl", &NumberFormats::TruncarDecDbl, u"valor", u"nDec");
  m.property(u"FunSeparador", &NumberFormats::FunSeparador, &NumberFormats::FunSeparador);
  m.readOnly(u"FunValor", &NumberFormats::FunValor);
  m.readOnly(u"FunDecimales", &NumberFormats::FunDecimales);
  m.document(numberFormatDocs());
}

}  // namespace brelmix
