// The documentation of the members registered in clEncry_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "scramble/scramble_registration.hpp"

namespace brelmix {

std::string_view encryDocs() {
  return R"doc(
## Encrytar
Scrambles a text so that it cannot be read at a glance (not real encryption).
The result carries its own random key in its first character, so the same text scrambles differently each time; `Decrytar` gives it back. Characters are handled as Windows-1252 codes: a text scrambles when its characters stay below code 254 once shifted (digits, letters, blanks, punctuation, "ñ" and "Ñ" always do); lower-case accented vowels cannot be scrambled (a failure).
- texto: The text; a blank or omitted text uses `EnyCadena`.
writes: `EnyNuevaCadena` (the scrambled text, one character longer); `EnyCadena` (the text, reversed).
fails: Shows its own box ("Error en función Encryptar: " and the description, flags 16, title "Error No." and the number); `EnyNuevaCadena` becomes "".
example: clEncry.Encrytar "clave123": s = clEncry.EnyNuevaCadena
## Decrytar
Gives back the clear text of a text scrambled by `Encrytar`.
A text that no scrambling made may fail.
- texto: The scrambled text; a blank or omitted text uses `EnyCadena`.
writes: `EnyNuevaCadena` (the clear text); `EnyCadena` (the text given).
fails: Shows its own box ("Error en función Decryptar: ", flags 16); `EnyNuevaCadena` becomes "".
example: clEncry.Decrytar s: t = clEncry.EnyNuevaCadena
## EnyCadena
The text to scramble or unscramble; reversed after each `Encrytar`, so set it (or pass the text) before every call.
fails: None.
example: clEncry.EnyCadena = "clave"
## EnyNuevaCadena
The last result of `Encrytar` or `Decrytar`; "" after a failure.
fails: None.
example: r = clEncry.EnyNuevaCadena
)doc";
}

}  // namespace brelmix
