#pragma once
// Amounts between texts and numbers: the system decimal symbol, the check that it is the
// one a host requires, texts with either separator, split amounts, and decimals cut
// without rounding. The readers that can fail raise the library's failure; the clFunc
// members decide what the user sees.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"
#include "frame/working_text.hpp"
#include "numbers/split_amount.hpp"

namespace brelmix::numbers {

// The decimal symbol of the system: 0.5 written with the mask "###0.0" is left in the
// working text as a sample, and its first "," or "." becomes the separator (importe's and
// the result); "." when the sample holds neither.
String FindDecimalSymbol(detail::SplitAmount& importe, detail::WorkingText& trabajo);

// Whether the system writes separador as its decimal symbol, both in a plain number
// ("####.0") and in an amount ("$ ####.0").
bool SystemUsesSeparator(const String& separador);

// What the user is told to set when the system's symbol is not separador: the decimal
// symbol asked for, and the other one as the thousands separator.
String SeparatorAdvice(const String& separador);

// Every "." of the text replaced by nuevo; failing any, every ",". Only one of the two is
// replaced.
String ReplaceDecimalSeparator(const String& valor, const String& nuevo);

// A number the system reads (locale number), not blank, and without exponent ("E", "e").
bool IsPlainNumber(const String& valor);

// The number in a text that may hold other characters: the text itself when it is a plain
// number, otherwise its digits and the characters equal to the first of separador, kept in
// order, read as a locale number; 0 for a blank text or when nothing readable is kept. An
// empty separador with a non-digit in the text is failure 5.
double NumberInText(const String& valor, const String& separador);

// The text before the first "." (failing one, the first ","), untrimmed; the text itself
// without either; "0" for a blank text.
String IntegerPart(const String& valor);

// Splits an amount text at the separator IntegerPart looks for: funValor gets what is
// before it, funDecimales what is after it (possibly ""). Without a separator funValor is
// the text and funDecimales "0"; a blank text gives "0" and "0".
void SplitDecimals(detail::SplitAmount& importe, const String& valor);

// A Long from a text: the text itself when it is a plain number up to 2147000000, otherwise
// its digits 0-9 alone (everything else dropped); 0 for a blank text, a text without
// digits, or digits beyond 2147000000.
int32_t LongOfDigits(const String& valor);

// The amount with its decimals after the first nDec cut, not rounded (nDec <= 0 keeps the
// integer part). The cut is made on the amount's plain decimal form; under a decimal symbol
// that is neither "." nor "," that form has no separator and the amount is read back whole.
Currency TruncateDecimals(Currency valor, int16_t nDec);
double TruncateDecimals(double valor, int16_t nDec);

}  // namespace brelmix::numbers
