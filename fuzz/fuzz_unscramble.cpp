// Unscrambling any text: it either gives a clear text or refuses with failure 5, never
// anything else; a clear text that scrambles again comes back the same with every key;
// and clEncry never leaves a partial result behind a refusal.
#include <cstdlib>

#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/clEncry.hpp"
#include "scramble/cipher.hpp"

using namespace brelmix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  fuzz::useSeams(choice);
  const String text = in.text(choice & 4);

  String clear;
  bool ok = true;
  try {
    clear = scramble::Unscramble(text);
  } catch (const Error& e) {
    if (e.number() != errInvalidCall) std::abort();
    ok = false;
  }
  if (ok) {
    if (clear.size() + (text.empty() ? 0 : 1) != text.size()) std::abort();
    const int32_t clave = scramble::kClaveMinima + choice % scramble::kClaves;
    try {
      const String again = scramble::Scramble(String(clear.rbegin(), clear.rend()), clave);
      if (scramble::Unscramble(again) != clear) std::abort();
    } catch (const Error& e) {
      if (e.number() != errInvalidCall) std::abort();
    }
  }

  clEncry e;
  e.EnyCadena(text);
  e.Decrytar();
  if (ok ? e.EnyNuevaCadena() != clear : !e.EnyNuevaCadena().empty()) std::abort();
  return 0;
}
