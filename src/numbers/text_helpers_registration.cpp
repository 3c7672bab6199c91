// The text helpers of clFunc, reached by name.
#include "binding/members.hpp"
#include "brelmix/clfunc/TextHelpers.hpp"
#include "numbers/numbers_registration.hpp"

namespace brelmix {

using clfunc::TextHelpers;

using automation::opt;

void registerTextHelperMembers(automation::Members<clFunc>& m) {
  m.method(u"LlenarIzquierda", &TextHelpers::LlenarIzquierda, u"s", u"n", u"c");
  m.method(u"LlenarDerecha", &TextHelpers::LlenarDerecha, u"s", u"n", u"c");
  m.method(u"LlenarEspacios", &TextHelpers::LlenarEspacios, u"s", u"n");
  m.method(u"CerosIzquierda", &TextHelpers::CerosIzquierda, u"s", u"n", u"salvoCero");
  m.method(u"RecortarSTR", &TextHelpers::RecortarSTR, u"s", u"n");
  // entero and decimales may be omitted (blank: the parts of the last split stay); the
  // widths after them then may be too, and stand for 0.
  m.method(u"NumeroFmtPlano", &TextHelpers::NumeroFmtPlano, opt(u"entero", u""), opt(u"decimales", u""),
           opt(u"nEnteros", int16_t{0}), opt(u"nDecimales", int16_t{0}));
  m.method(u"NumeroLongPlano", &TextHelpers::NumeroLongPlano, u"valor", u"nEnteros");
  m.method(u"RecortarCharSalto", &TextHelpers::RecortarCharSalto, u"s");
  m.method(u"QuitarCaracter", &TextHelpers::QuitarCaracter, u"s", u"c");
  m.method(u"StrSinComillas", &TextHelpers::StrSinComillas, u"s");
  m.method(u"ValidaCodigoCero", &TextHelpers::ValidaCodigoCero, u"codigo", u"mostrar");
  m.method(u"ValorEsCero", &TextHelpers::ValorEsCero, u"valor");
  m.method(u"BarraInvert", &TextHelpers::BarraInvert, u"ruta");
  m.method(u"GetNumRandom", &TextHelpers::GetNumRandom, u"superior", u"inferior");
  m.document(textHelperDocs());
}

}  // namespace brelmix
