// clFunc: padding and cutting for fixed-width records, flat digit strings, cleaning of
// codes and lines, zero codes, folder paths and random whole numbers.
#include "brelmix/MessageBox.hpp"
#include "brelmix/clfunc/TextHelpers.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "numbers/number_formats.hpp"
#include "numbers/split_amount.hpp"
#include "numbers/text_helpers.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

// The padders and cutters have no handler: an empty fill text or a negative width is
// failure 5 for the caller.
String clfunc::TextHelpers::LlenarIzquierda(const String& s, int16_t n, const String& c) {
  return numbers::LlenarIzquierda(s, n, c);
}

String clfunc::TextHelpers::LlenarDerecha(const String& s, int16_t n, const String& c) {
  return numbers::LlenarDerecha(s, n, c);
}

String clfunc::TextHelpers::LlenarEspacios(const String& s, int16_t n) { return numbers::LlenarEspacios(s, n); }

String clfunc::TextHelpers::CerosIzquierda(const String& s, int16_t n, bool salvoCero) {
  if (rt::IsBlank(s)) return {};
  if (!numbers::IsPlainNumber(s)) return s;
  if (salvoCero && rt::LocaleNumber(s) == 0) return s;
  return numbers::LlenarIzquierda(s, n, u"0");
}

String clfunc::TextHelpers::RecortarSTR(const String& s, int16_t n) { return numbers::RecortarSTR(s, n); }

String clfunc::TextHelpers::NumeroFmtPlano(const String& entero, const String& decimales, int16_t nEnteros,
                                           int16_t nDecimales) {
  return detail::silent(String(),
                        [&] { return numbers::NumeroFmtPlano(*amount_, entero, decimales, nEnteros, nDecimales); });
}

String clfunc::TextHelpers::NumeroLongPlano(const String& valor, int16_t nEnteros) {
  return detail::silent(valor, [&] {
    numbers::SplitDecimals(*amount_, valor);
    return numbers::NumeroLongPlano(*amount_, nEnteros);
  });
}

String clfunc::TextHelpers::RecortarCharSalto(const String& s) {
  return detail::silent(s, [&] { return numbers::RecortarCharSalto(s); });
}

// The text it works on is its own: the working text (FunQuery) is left alone.
String clfunc::TextHelpers::QuitarCaracter(const String& s, const String& c) { return numbers::QuitarCaracter(s, c); }

String clfunc::TextHelpers::StrSinComillas(const String& s) {
  try {
    return numbers::StrSinComillas(s);
  } catch (...) {
    detail::showOwnBox(u"str sin comillas: ");
    return s;
  }
}

bool clfunc::TextHelpers::ValidaCodigoCero(const String& codigo, bool mostrar) {
  if (!ValorEsCero(codigo)) return true;
  if (mostrar)
    MsgBox(u"El valor CERO no es un Código válido para el registro!", detail::kBoxWarning, u"Mensaje de validación");
  return false;
}

bool clfunc::TextHelpers::ValorEsCero(const String& valor) {
  return numbers::IsPlainNumber(valor) && rt::LocaleNumber(valor) == 0;
}

String clfunc::TextHelpers::BarraInvert(const String& ruta) { return numbers::BarraInvert(ruta); }

// Every call reseeds the generator from the timer, so two calls within one tick of the
// timer draw the same number.
int32_t clfunc::TextHelpers::GetNumRandom(int32_t superior, int32_t inferior) {
  return numbers::GetNumRandom(superior, inferior);
}

}  // namespace brelmix
