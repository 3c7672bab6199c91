// The text helpers of clFunc, reached by name.
#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"
#include "numbers/numbers_registration.hpp"

namespace brelmix {

using automation::opt;

void registerTextHelperMembers(automation::Members<clFunc>& m) {
  m.method(u"LlenarIzquierda", &clFunc::LlenarIzquierda, u"s", u"n", u"c");
  m.method(u"LlenarDerecha", &clFunc::LlenarDerecha, u"s", u"n", u"c");
  m.method(u"LlenarEspacios", &clFunc::LlenarEspacios, u"s", u"n");
  m.method(u"CerosIzquierda", &clFunc::CerosIzquierda, u"s", u"n", u"salvoCero");
  m.method(u"RecortarSTR", &clFunc::RecortarSTR, u"s", u"n");
  // entero and decimales may be omitted (blank: the parts of the last split stay); the
  // widths after them then may be too, and stand for 0.
  m.method(u"NumeroFmtPlano", &clFunc::NumeroFmtPlano, opt(u"entero", u""), opt(u"decimales", u""),
           opt(u"nEnteros", int16_t{0}), opt(u"nDecimales", int16_t{0}));
  m.method(u"NumeroLongPlano", &clFunc::NumeroLongPlano, u"valor", u"nEnteros");
  m.method(u"RecortarCharSalto", &clFunc::RecortarCharSalto, u"s");
  m.method(u"QuitarCaracter", &clFunc::QuitarCaracter, u"s", u"c");
  m.method(u"StrSinComillas", &clFunc::StrSinComillas, u"s");
  m.method(u"ValidaCodigoCero", &clFunc::ValidaCodigoCero, u"codigo", u"mostrar");
  m.method(u"ValorEsCero", &clFunc::ValorEsCero, u"valor");
  m.method(u"BarraInvert", &clFunc::BarraInvert, u"ruta");
  m.method(u"GetNumRandom", &clFunc::GetNumRandom, u"superior", u"inferior");
  m.document(textHelperDocs());
}

}  // namespace brelmix
