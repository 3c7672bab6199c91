// clFunc: padding and cutting for fixed-width records, flat digit strings, cleaning of
// codes and lines, zero codes, folder paths and random whole numbers.
#include "brelmix/Clock.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "numbers/split_amount.hpp"
#include "numbers/text_helpers.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

// The padders and cutters have no handler: an empty fill text or a negative width is
// failure 5 for the caller.
String clFunc::LlenarIzquierda(const String& s, int16_t n, const String& c) {
  return numbers::LlenarIzquierda(s, n, c);
}

String clFunc::LlenarDerecha(const String& s, int16_t n, const String& c) { return numbers::LlenarDerecha(s, n, c); }

String clFunc::LlenarEspacios(const String& s, int16_t n) { return numbers::LlenarEspacios(s, n); }

String clFunc::CerosIzquierda(const String& s, int16_t n, bool salvoCero) {
  if (rt::IsBlank(s)) return {};
  if (!ValorEsNumerico(s)) return s;
  if (salvoCero && rt::LocaleNumber(s) == 0) return s;
  return numbers::LlenarIzquierda(s, n, u"0");
}

String clFunc::RecortarSTR(const String& s, int16_t n) { return numbers::RecortarSTR(s, n); }

String clFunc::NumeroFmtPlano(const String& entero, const String& decimales, int16_t nEnteros, int16_t nDecimales) {
  return detail::silent(String(), [&] {
    return numbers::NumeroFmtPlano(slice<detail::SplitAmount>(), entero, decimales, nEnteros, nDecimales);
  });
}

String clFunc::NumeroLongPlano(const String& valor, int16_t nEnteros) {
  return detail::silent(valor, [&] {
    NumeroSeparaDec(valor);
    return numbers::NumeroLongPlano(slice<detail::SplitAmount>(), nEnteros);
  });
}

String clFunc::RecortarCharSalto(const String& s) {
  return detail::silent(s, [&] { return numbers::RecortarCharSalto(s); });
}

// The text it works on is its own: the working text (FunQuery) is left alone.
String clFunc::QuitarCaracter(const String& s, const String& c) { return numbers::QuitarCaracter(s, c); }

String clFunc::StrSinComillas(const String& s) {
  try {
    return numbers::StrSinComillas(s);
  } catch (...) {
    detail::showOwnBox(u"str sin comillas: ");
    return s;
  }
}

bool clFunc::ValidaCodigoCero(const String& codigo, bool mostrar) {
  if (!ValorEsCero(codigo)) return true;
  if (mostrar)
    MsgBox(u"El valor CERO no es un Código válido para el registro!", detail::kBoxWarning, u"Mensaje de validación");
  return false;
}

bool clFunc::ValorEsCero(const String& valor) { return ValorEsNumerico(valor) && rt::LocaleNumber(valor) == 0; }

String clFunc::BarraInvert(const String& ruta) { return numbers::BarraInvert(ruta); }

// Every call reseeds the generator from the timer, so two calls within one tick of the
// timer draw the same number.
int32_t clFunc::GetNumRandom(int32_t superior, int32_t inferior) {
  Clock& reloj = platform::clock();
  reloj.randomize(reloj.timer());
  return numbers::NumeroEntre(reloj.rnd(), superior, inferior);
}

}  // namespace brelmix
