#pragma once
// The string cipher of clEncry and the amount letters of EncryptarValor. This is a keyed
// substitution to keep texts out of casual reading, NOT encryption: the substitution is
// fixed, and the key travels in the first character of the scrambled text.
//
// The substitution S swaps digits with vowels (digit d <-> position d of kVocales),
// swaps each consonant with its partner in kParejas (upper and lower case alike) and
// leaves every other character as it is; each part is its own inverse, so S(S(x)) = x.
// Scrambling shifts the Windows-1252 code of every substituted character up by the key k
// (35 to 60) and puts the character of code 3k + 11 in front; "ñ" and "Ñ" travel as the
// codes 254 and 255.
#include <cstdint>

#include "brelmix/String.hpp"

namespace brelmix::scramble {

// The five vowels in both cases, each once: digit d stands for the vowel at position d.
inline constexpr char16_t kVocales[] = u"OaEuIoAiUe";
// The 21 consonants in alphabetical order, and the partner of each (a pairing that is its
// own inverse; Q is its own partner).
inline constexpr char16_t kConsonantes[] = u"BCDFGHJKLMNPQRSTVWXYZ";
inline constexpr char16_t kParejas[] = u"XMVTRZPSWCYJQGKFDLBNH";
// The letters of the digits 0 to 9 in EncryptarValor.
inline constexpr char16_t kAmountLetters[] = u"KDRMTSBLNP";

// The codes that stand for "ñ" and "Ñ" in a scrambled text.
inline constexpr int32_t kCodigoEnie = 254;
inline constexpr int32_t kCodigoEnieMayuscula = 255;
// The keys: 35 to 60.
inline constexpr int32_t kClaveMinima = 35;
inline constexpr int32_t kClaves = 26;

// One character through S.
char16_t Sustituir(char16_t c);
// The key of a draw r in [0, 1).
int32_t DrawKey(double r);

// The scrambled form of a text that is already reversed: the key character, then S and
// the shift of each character. A character outside Windows-1252, or one whose shifted code
// would pass 253 (where it would read back as "ñ", "Ñ" or not at all), is refused with
// failure 5: such a text cannot come back intact.
String Scramble(StringView invertido, int32_t clave);
// The clear text of a scrambled one (S of each character unshifted, then reversed). A
// character outside Windows-1252 or an unshifted code outside 0 to 255 is failure 5. An
// empty text gives "".
String Unscramble(StringView revuelto);

}  // namespace brelmix::scramble
