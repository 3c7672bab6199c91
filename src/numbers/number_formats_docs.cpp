// The documentation of the members registered in number_formats_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "numbers/numbers_registration.hpp"

namespace brelmix {

std::string_view numberFormatDocs() {
  return R"doc(
fails*: Traps every failure silently and returns the default stated under Returns; shows no message.
## SimboloDecSistema
Finds the decimal symbol of the system's regional settings.
Formats 0.5 with the mask "###0.0" and takes the first "," or "." of the text; with another symbol the answer stays ".". The formatted sample is left in the work text (`FunQuery`).
returns: "." or ",".
writes: `FunSeparador` (the symbol found) and the work text.
example: sep = clFunc.SimboloDecSistema()
## NumberFormatOk
Checks that the system's decimal symbol is the one the application requires, and tells the user how to fix it.
The method never changes a system setting. When the check fails it shows the box "Sepador decimal Incorrecto" (flags 16) asking to change CONFIGURACION REGIONAL-NUMERO Y MONEDA.
- separador: The decimal separator the application requires: "," or ".".
returns: True when the system writes decimals with that separator; False after the message.
writes: The work text (`FunQuery`) becomes "".
fails: Shows its own message box when the check fails; no other failure.
example: If Not clFunc.NumberFormatOk(",") Then MsgBox "Configure la coma como símbolo decimal"
## ReemplazaSepDec
Replaces the decimal separator of an amount text.
Only one character is ever replaced: every "." when the text holds one, otherwise every ",". In "1.234,56" the point is replaced and the comma stays.
- valor: The amount text.
- nuevo: The text that replaces each separator.
returns: The text with the separators replaced, or valor unchanged when it holds neither.
example: clFunc.ReemplazaSepDec("12.50", ",")   ' 12,50
## ConvertToNumber
Reads a number out of a text that may hold other characters.
A numeric text is read by the regional settings; otherwise only the digits and the first character of separador are kept ("Valor: 1.5 kg" gives 1.5).
- valor: The text.
- separador: The decimal separator to keep among the digits.
returns: The number; 0 for a blank text or when nothing numeric remains.
example: n = clFunc.ConvertToNumber("Valor: 1.5 kg", ".")
## ValorEsNumerico
Tells whether a text is a number (without exponent).
Blanks around the number are allowed; "1E5" is not accepted.
- valor: The text.
returns: True for a numeric text without "E" or "e"; False for a blank text or anything else.
example: ok = clFunc.ValorEsNumerico(" 12 ")   ' True
## NumeroSinDecimales
The integer part of an amount text, cut at its first "." (or, without one, its first ",").
- valor: The amount text.
returns: The characters before the separator (untrimmed); "0" for a blank text; valor unchanged without separator or on a failure.
example: clFunc.NumeroSinDecimales("12,50")   ' 12
## NumeroSeparaDec
Splits an amount text into its integer and decimal parts.
The separator is found as by `NumeroSinDecimales`. "12." gives the parts "12" and "" (empty, not "0").
- valor: The amount text.
writes: `FunValor` (integer part; "0" for a blank text) and `FunDecimales` (decimal part; "0" without separator).
fails: Clears a failure silently; the properties keep what was set before it.
example: clFunc.NumeroSeparaDec "1234,50"
  clFunc.FunValor       ' 1234
  clFunc.FunDecimales   ' 50
## NumeroSinLetras
A Long from a text, ignoring everything that is not a digit.
A numeric text is read by the regional settings and rounded (12.7 gives 13); otherwise only its digits are kept ("NIT 800.123" gives 800123). Values above 2147000000 give 0.
- valor: The text.
returns: The Long; 0 for a blank text, a text without digits or a value too large.
example: n = clFunc.NumeroSinLetras("NIT 800.123")
## TruncarDec
Cuts the decimals of a Currency amount without rounding.
- valor: The amount.
- nDec: The decimals to keep; 0 or less keeps none.
returns: The amount cut to nDec decimals (12.3456, 2 gives 12.34; -1.999, 1 gives -1.9); valor unchanged on a failure.
example: x = clFunc.TruncarDec(12.3456, 2)
## TruncarDecDbl
Cuts the decimals of a Double without rounding, as `TruncarDec` does for Currency.
- valor: The number.
- nDec: The decimals to keep; 0 or less keeps none.
returns: The number cut to nDec decimals; valor unchanged on a failure.
example: x = clFunc.TruncarDecDbl(2.71828, 3)   ' 2.718
## FunSeparador
The decimal symbol found by the last `SimboloDecSistema`, or the one the host set ("." at start).
fails: None.
example: clFunc.FunSeparador = ","
## FunValor
The integer part of the last amount split by `NumeroSeparaDec` or `NumeroFmtPlano` ("" at start).
fails: None.
example: clFunc.NumeroSeparaDec "12,5": v = clFunc.FunValor
## FunDecimales
The decimal part of the last amount split by `NumeroSeparaDec` or `NumeroFmtPlano` ("" at start).
fails: None.
example: clFunc.NumeroSeparaDec "12,5": d = clFunc.FunDecimales
)doc";
}

}  // namespace brelmix
