#include "brelmix/clEncry.hpp"

#include <algorithm>

#include "brelmix/Clock.hpp"
#include "frame/handlers.hpp"
#include "frame/module_state.hpp"
#include "runtime/text_rules.hpp"
#include "scramble/cipher.hpp"

namespace brelmix {

namespace {
constexpr char16_t kTitulo[] = u"Error No.";

// The text argument replaces the source text when it is not blank.
void tomar(String& cadena, const String& texto) {
  if (!rt::IsBlank(texto)) cadena = texto;
}
}  // namespace

clEncry::clEncry() { detail::mdTool().gNomModulo = u"Encryp Cad"; }

clEncry::~clEncry() { detail::mdTool().gNomModulo.clear(); }

void clEncry::Encrytar(const String& texto) {
  tomar(cadena_, texto);
  nueva_.clear();
  if (cadena_.empty()) return;
  try {
    std::reverse(cadena_.begin(), cadena_.end());
    Clock& reloj = platform::clock();
    reloj.randomize(reloj.timer());
    nueva_ = scramble::Scramble(cadena_, scramble::DrawKey(reloj.rnd()));
  } catch (...) {
    nueva_.clear();
    detail::showOwnBox(u"Error en función Encryptar: ", kTitulo);
  }
}

void clEncry::Decrytar(const String& texto) {
  tomar(cadena_, texto);
  nueva_.clear();
  if (cadena_.empty()) return;
  try {
    nueva_ = scramble::Unscramble(cadena_);
  } catch (...) {
    nueva_.clear();
    detail::showOwnBox(u"Error en función Decryptar: ", kTitulo);
  }
}

String clEncry::EnyCadena() const { return cadena_; }
void clEncry::EnyCadena(const String& valor) { cadena_ = valor; }
String clEncry::EnyNuevaCadena() const { return nueva_; }
void clEncry::EnyNuevaCadena(const String& valor) { nueva_ = valor; }

}  // namespace brelmix
