#pragma once
// Value coercion: texts, Booleans and numbers with the library's own defaults, and the
// marker "??" for a missing text. "Blank" means empty after trimming the blanks (U+0020).
// The readers that can fail raise the library's failure; the clFunc members clear it.
#include <cstdint>

#include "brelmix/String.hpp"

namespace brelmix::detail {

// "??" for a blank text, the text unchanged otherwise.
String MissingMarker(const String& valor);

// "" for a text that is "0" once trimmed, the text unchanged otherwise.
String ZeroToEmpty(const String& valor);

// "0" for a text that is "" or "??" once trimmed, the text unchanged otherwise.
String MissingToZero(const String& valor);

// "0" for a blank text, the text unchanged otherwise.
String BlankToZero(const String& valor);

// "1" or "0".
String BoolDigit(bool valor);
// -1 or 0, the Long of a Boolean.
int32_t BoolLong(bool valor);
// 1 or 0.
int16_t BoolOne(bool valor);
// Whether the number is not 0.
bool NonZero(int32_t valor);

// Whether the leading-number value of the text is not 0 (one beyond the Double range is
// failure 6).
bool LeadingNumberIsTrue(const String& valor);

// false when the first character, upper-cased, is "N"; true otherwise (also for "").
bool YesNo(const String& valor);

// An amount typed with a known separator: in a text longer than one character every
// separador becomes the system's decimal symbol simbolo; the result read as a locale
// number, 0 when it is not one.
double AmountWithSeparator(const String& valor, const String& separador, const String& simbolo);

// The text read as a locale number (0 when blank) and rounded half to even to a Long when it
// is at most 2147000000; 0 above. A text that is not a locale number is failure 13, a number
// below the Long range failure 6.
int32_t LongUpToCeiling(const String& valor);

// Whether the text, upper-cased and trimmed, is one of the words a logical field accepts:
// SI, YES, S, 1, TRUE, ENABLED, Y, NO, NOT, N, 0, FALSE, DISABLED.
bool IsLogicalWord(const String& valor);

// What the user is told when a logical field holds another word: the field's name
// upper-cased and the accepted words.
String LogicalWordAdvice(const String& campo);

}  // namespace brelmix::detail
