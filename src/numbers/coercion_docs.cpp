// The documentation of the members registered in coercion_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "numbers/numbers_registration.hpp"

namespace brelmix {

std::string_view coercionDocs() {
  return R"doc(
fails*: Cannot fail.
## NullToDeft
The library's marker "??" for a blank text; any other text unchanged (untrimmed).
"??" stands for "not given" throughout the library (date texts, names, optional arguments).
- valor: The text.
returns: "??" when valor is blank, else valor.
example: clFunc.NullToDeft("   ")   ' ??
## SToNull
The same rule as `NullToDeft`: "??" for a blank text, else the text unchanged.
- valor: The text.
returns: "??" when valor is blank, else valor.
example: clFunc.SToNull("")   ' ??
## SetDftValue
An empty text for a zero code ("0" after trimming); any other text unchanged ("00" stays).
- valor: The text.
returns: "" when valor trimmed is "0", else valor.
example: clFunc.SetDftValue(" 0 ")   ' ""
## NulltoCero
Reads the marker "??" (or a blank text) back as "0".
- valor: The text.
returns: "0" when valor trimmed is "" or "??", else valor.
example: clFunc.NulltoCero("??")   ' 0
## ValueToCero
"0" for a blank text, else the text unchanged.
- valor: The text.
returns: "0" or valor.
example: clFunc.ValueToCero("  ")   ' 0
## BoolToString
A Boolean as the text "1" or "0".
- valor: The Boolean (only True, -1, counts as true).
returns: "1" for True, "0" otherwise.
example: clFunc.BoolToString(True)   ' 1
## BoolToLong
A Boolean as the Long -1 or 0.
- valor: The Boolean.
returns: -1 for True, 0 otherwise.
example: clFunc.BoolToLong(True)   ' -1
## BoolToInt
A Boolean as the Integer 1 or 0 (1, not -1, for True).
- valor: The Boolean.
returns: 1 for True, 0 otherwise.
example: clFunc.BoolToInt(True)   ' 1
## IntToBoolean
True for any number other than 0.
- valor: The number.
returns: valor <> 0.
example: clFunc.IntToBoolean(5)   ' True
## ValueToBoolean
True when the number at the start of a text is not 0 ("2abc" is True; "0,5" is False, the reading stops at the comma).
- valor: The text, read up to its first non-number character with "." as decimal point.
returns: True for a leading number other than 0.
example: clFunc.ValueToBoolean("1")   ' True
## SiNoToBool
False when a text starts with "N" or "n" (No); True otherwise, also for "".
- valor: The text ("SI", "NO", "S", "N"...).
returns: False for a first letter N, else True.
example: clFunc.SiNoToBool("no")   ' False
## ValueToDouble
Reads an amount typed with a known decimal separator, whatever the system's symbol.
Every separador is replaced by the system's decimal symbol (a one-character text is not touched), then the text is read by the regional settings.
- valor: The amount text.
- separador: The decimal separator the text was typed with.
returns: The number; 0 when the text is not a number.
writes: `FunSeparador` (through `SimboloDecSistema`).
fails: Clears a failure silently and returns 0.
example: clFunc.ValueToDouble("1.5", ".")   ' 1.5 under any locale
## ValueToLong
A Long from a number text, read by the regional settings and rounded half to even (2.5 gives 2).
Numbers above 2,147,000,000 (the library's limit, below the Long maximum) give 0.
- valor: The number text; blank gives 0.
returns: The Long, or 0 for a blank, non-numeric or too large value.
fails: Clears a failure silently and returns 0.
example: clFunc.ValueToLong("3.5")   ' 4 under a point locale
## ValorLogicoValido
Checks that a yes/no field holds one of the accepted words (it does not say which way).
Accepted, upper-cased and trimmed: SI, YES, S, 1, TRUE, ENABLED, Y, NO, NOT, N, 0, FALSE, DISABLED. `SiNoToBool` and `ValueToBoolean` turn the word into a Boolean.
- valor: The word typed.
- campo: The field's display name, upper-cased in the message.
- mostrarMensaje: Whether to show "El campo o variable 'CAMPO' de tipo LOGICO, solo permite uno de los siguientes valores (...)" (flags 48, title "Mensaje de Validación").
returns: True for an accepted word.
example: ok = clFunc.ValorLogicoValido(" si ", "Activo", True)
## FunQuery
The working text: the statement or criterion built last by the SQL members, and scratch of a few others.
`SimboloDecSistema` leaves its formatted sample here, `NumberFormatOk` empties it, `EncryptarValor` and `CrSRangoFecha` leave their results. "" on a new clFunc.
example: clFunc.QrySelect "Clientes", "*": sql = clFunc.FunQuery
)doc";
}

}  // namespace brelmix
