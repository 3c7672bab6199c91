// The documentation of the members registered in validation_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "validation/validation_registration.hpp"

namespace brelmix {

std::string_view validationDocs() {
  return R"doc(
fails*: Tells a wrong value by a validation message (flags 48) and the result False; has no failure path of its own.
## ValorEnRango
Checks that a field holds a number within a closed range (both bounds allowed).
Messages, title "Mensaje de Validación" unless said: a blank value ("... No puede contener un valor NULO o de longitud cero!"), a value that is not a number ("... requiere un valor de tipo NUMERICO!"), a number outside the range ("... requiere un valor ENTRE min Y max", title "Valor fuera del rango permitido").
- valor: The value typed, as text.
- campo: The field's display name, shown upper-cased in the message.
- minimo: The lowest value allowed.
- maximo: The highest value allowed.
- mostrar: Whether the message is shown.
returns: True when the value is a number from minimo to maximo.
fails: An unexpected failure is reported with `MsgErrorModulo` (label "valor en Rango", flags 274) under the retry/skip protocol; Abort returns False.
example: ok = clFunc.ValorEnRango(txtEdad, "Edad", 18, 99, True)
## ValorLngtudOk
Checks that a value has at least a number of characters (untrimmed); longer values pass.
The message (always shown) is "El campo o variable 'CAMPO' contiene un valor de longitud incorrecta !" / "Escriba un valor correcto en el campo".
- valor: The value.
- campo: The field's display name.
- longitud: The smallest length.
returns: True when long enough.
example: ok = clFunc.ValorLngtudOk(txtCodigo, "Código", 4)
## ValueLongOk
Checks that a number does not exceed 2,147,000,000 (the library's whole-number limit, not the Long maximum).
A blank value counts as 0 and negatives of any size pass. The message (always shown, title "Mensaje de validación") ends in the limit with digit grouping.
- valor: The number as text.
- campo: The field's display name.
returns: True when the value is at most 2147000000.
fails: A value that is not a number is reported with `MsgErrorModulo` (label "Value long ok", flags 17) and gives False.
example: ok = clFunc.ValueLongOk(txtValor, "Valor")
## ValorDiferenteCero
Checks that a field is given and is not the text "0".
The test is on the text: "00", "0.00" or "0,0" pass. Blank: "... no puede contener un valor NULO o de longitud cero !"; "0": "... requiere un valor diferente de cero !" (title "Valor inválido"). Always shown.
- valor: The value.
- campo: The field's display name.
returns: True when given and not "0".
example: ok = clFunc.ValorDiferenteCero(txtCantidad, "Cantidad")
## NumberValueOk
A number text, or "0" for a blank or non-numeric value. Shows nothing.
- valor: The value.
returns: valor unchanged when numeric, otherwise "0".
fails: None.
example: v = clFunc.NumberValueOk(txtValor)
## RangoNumeroOk
Checks that the end of an interval is not before its start (equal is allowed).
With both names given the message is "Intervalo de valores incorrecto ! " / "HASTA no puede ser MENOR QUE DESDE"; when either name is "??" the generic "El valor FINAL del intervalo de valores no puede ser MENOR QUE el valor INICIAL!".
- desde: The start of the interval.
- hasta: The end of the interval.
- nombreDesde: The start's display name; "??" means not given.
- nombreHasta: The end's display name; "??" means not given.
- mostrar: Whether the message is shown.
returns: True when hasta >= desde.
example: ok = clFunc.RangoNumeroOk(1, 10, "Desde", "Hasta", True)
## ItemSelecionado
Checks that an item of a list was chosen (a list box reports -1 when none is).
The message is "Debe seleccionar un elemento de la lista de 'LISTA'".
- indice: The list's chosen index (by reference, only read); below 0 means none.
- lista: The list's display name.
- mostrar: Whether the message is shown.
returns: True for an index of 0 or more.
fails: An unexpected failure is reported with `MsgErrorModulo` (label "Item Select", flags 17) and gives False.
example: i = lstCiudad.ListIndex: ok = clFunc.ItemSelecionado(i, "Ciudades", True)
## DebeValidarse
Whether a field should be validated: it is given and differs from its omitted value. Shows nothing.
- valor: The value; blank gives False.
- valorOmitido: The value that means "left at its default" (compared exactly, e.g. "??").
returns: True when valor trimmed is not empty and differs from valorOmitido.
fails: None.
example: If clFunc.DebeValidarse(txtFecha, "??") Then fechaOk = clFunc.FechaOk(txtFecha, "Fecha", "", "", True, True)
## ValidarEmail
A simple syntax check of an e-mail address. Shows nothing.
The address is lower-cased first; it needs exactly one "@", a point after it, no two separators in a row, no "." or "@" at the start nor ".", "_" or "@" at the end, and only letters a-z, digits, ".", "_" and "@" (a hyphen fails).
- correo: The address.
returns: An Integer: 1 (not -1) for a good address, 0 for a bad one, -1 after an unexpected failure. Test the result for being other than 0, never for equality with True.
  = 1: well formed
  = 0: not well formed
  = -1: an unexpected failure (reported)
fails: An unexpected failure is reported with `MsgErrorModulo` (label "valida email", flags 17) and gives -1.
example: If clFunc.ValidarEmail("ana@correo.com") <> 0 Then MsgBox "Correo no válido"
## ValorDatoOk
Checks that a field is given and well formed for its value kind.
Blank: "El campo o variable 'CAMPO' No puede contener un valor NULO o de longitud cero!" / "Escriba un valor correcto en este campo"; kind 4 not a number: "El valor que introdujo no es válido para este campo." / "El campo o variable 'CAMPO' requiere un valor de tipo NUMERICO!"; kinds 1, 2, 6 not a date in the regional order: the same, "... de tipo FECHA!"; any other kind accepts any text. Title "Mensaje de Validación".
- valor: The value.
- campo: The field's display name.
- tipoValor: The value kind.
  = table TipoValor
- mostrar: Whether the message is shown.
returns: True when the value passes.
writes: `FunMsgeError`: the prompt of the rule broken, "" when the value passes.
fails: An unexpected failure is reported with `MsgErrorModulo` (label "Valor Dato Ok", flags 17) and gives False.
example: ok = clFunc.ValorDatoOk(txtFecha, "Fecha", 1, True)
## ValidarCampo
Checks a field by `ValorDatoOk`'s rules, then a smallest length, then (numbers) a range.
The length gives `ValorLngtudOk`'s message; the range (kind 4, minimo not above maximo) gives `ValorEnRango`'s range message, title "Valor fuera del rango permitido". The first rule broken gives the message.
- valor: The value.
- campo: The field's display name.
- tipoValor: The value kind.
  = table TipoValor
- longitud: The smallest length; 0 or less checks none.
- minimo: The lowest number allowed (kind 4).
- maximo: The highest number allowed; a minimo above maximo sets no range.
- mostrar: Whether the message is shown.
returns: True when every rule passes.
writes: `FunMsgeError`: the prompt of the first rule broken, "" when the value passes.
fails: An unexpected failure is reported with `MsgErrorModulo` (label "Validar Campo", flags 17) and gives False.
example: ok = clFunc.ValidarCampo(txtValor, "Valor", 4, 1, 0, 1000000, True)
## FunMsgeError
The prompt of the last value `ValorDatoOk` or `ValidarCampo` found wrong; "" after one passed and on a new clFunc.
fails: None.
example: If Not clFunc.ValidarCampo(v, "Valor", 4, 0, 1, 0, False) Then lblError = clFunc.FunMsgeError
)doc";
}

}  // namespace brelmix
