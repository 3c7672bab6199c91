// The documentation of the members registered in text_helpers_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "numbers/numbers_registration.hpp"

namespace brelmix {

std::string_view textHelperDocs() {
  return R"doc(
fails*: No handler: an invalid argument (an empty fill text, a negative length) is failure 5 for the caller.
## LlenarIzquierda
Pads a text on the left with a fill character to n characters, for fixed-width records.
Takes the first n characters of s (untrimmed) and puts up to 30 fill characters in front: with n larger than 30 plus the text's length the result is shorter than n. "123", 2 gives "12" (the first two characters, not the last).
- s: The text; a blank text gives "".
- n: The width; 0 gives "".
- c: The fill text; its first character after trimming is used (a blank c is a failure).
returns: The padded text ("123", 6, "0" gives "000123").
example: clFunc.LlenarIzquierda("123", 6, "0")
## LlenarDerecha
Trims a text and pads it on the right with a fill character to n characters, or cuts it to n.
- s: The text; a blank text gives "".
- n: The width; 0 gives "".
- c: The fill text; its first character is used untrimmed (a blank c pads with blanks, an empty c is a failure).
returns: The trimmed text padded or cut to n characters (" AB ", 5, "*" gives "AB***").
example: clFunc.LlenarDerecha(" AB ", 5, "*")
## LlenarEspacios
Cuts or pads a text (untrimmed) with blanks on the right to exactly n characters.
- s: The text.
- n: The width (a negative n is a failure).
returns: The text of n characters ("ABC", 5 gives "ABC" and two blanks).
example: clFunc.LlenarEspacios("ABC", 5)
## CerosIzquierda
Pads a number text on the left with zeros to n characters.
A text that is not numeric is returned unchanged ("12A" stays "12A"), and so is a zero when salvoCero is True.
- s: The number as text; a blank text gives "".
- n: The width.
- salvoCero: Whether a zero value is left as it is.
  = True: "0", 4 gives "0"
  = False: "0", 4 gives "0000"
returns: The padded text, or s unchanged.
example: clFunc.CerosIzquierda("42", 5, False)   ' 00042
## RecortarSTR
Trims a text and cuts it to at most n characters.
- s: The text.
- n: The largest length.
returns: The trimmed text, cut to its first n characters (" ABCDEF", 3 gives "ABC").
example: clFunc.RecortarSTR(" ABCDEF", 3)
## NumeroFmtPlano
A digit string of exactly nEnteros + nDecimales characters without separator, for fixed-width export files.
A blank or omitted part keeps the value of `FunValor` / `FunDecimales`, so a call with both blank reuses the parts of the last `NumeroSeparaDec`. Both parts are padded on the left with zeros, the decimal part too; a part longer than its width is trimmed and cut.
- entero: The integer part ("" keeps `FunValor`).
- decimales: The decimal part ("" keeps `FunDecimales`).
- nEnteros: The width of the integer part.
- nDecimales: The width of the decimal part.
returns: The digit string ("123", "5", 6, 2 gives "00012305").
writes: `FunValor` and `FunDecimales` when given.
fails: Clears a failure silently and returns "".
example: clFunc.NumeroFmtPlano("123", "5", 6, 2)
## NumeroLongPlano
The integer part of an amount as a zero-padded digit string of nEnteros characters.
- valor: The amount text ("1234.56").
- nEnteros: The width; a longer integer part is cut to its first nEnteros characters.
returns: The digits ("1234.56", 8 gives "00001234"; with 3 gives "123").
writes: `FunValor` and `FunDecimales` (through `NumeroSeparaDec`).
fails: Clears a failure silently and returns valor unchanged.
example: clFunc.NumeroLongPlano("1234.56", 8)
## RecortarCharSalto
Drops the line break (carriage return + line feed) at the end of a line read from a file.
Exactly two characters are dropped from the end of a text without leading blanks; a text of one character is returned as it is.
- s: The line.
returns: The text without its last two characters.
fails: Returns s unchanged on a failure.
example: linea = clFunc.RecortarCharSalto(linea)
## QuitarCaracter
Removes every occurrence of one character from a text.
A c of more than one character (after trimming), or a blank c, removes nothing.
- s: The text.
- c: The character to remove (trimmed).
returns: The text without that character ("1.234.567", "." gives "1234567").
example: clFunc.QuitarCaracter("1.234.567", ".")
## StrSinComillas
Removes every double quote from a text.
A text made only of quotes and blanks is returned unchanged.
- s: The text.
returns: The text without double quotes.
fails: Shows its own box ("str sin comillas: " and the description, flags 16, title "No." and the number) and returns s.
example: clFunc.StrSinComillas("""ABC""")   ' ABC
## ValidaCodigoCero
Refuses a code that is the number zero ("0", "000"), optionally telling the user.
Non-numeric codes such as "A01" or "" are accepted.
- codigo: The code.
- mostrar: Whether to show "El valor CERO no es un Código válido para el registro!" (flags 48, title "Mensaje de validación") when the code is zero.
returns: False for a numeric zero code; True otherwise.
example: codigoOk = clFunc.ValidaCodigoCero(txtCodigo, True)
## ValorEsCero
Tells whether a text is a number equal to zero.
- valor: The text.
returns: True for a numeric text worth 0 ("0.00"); False for "", non-numeric texts and other numbers.
example: clFunc.ValorEsCero("0.00")   ' True
## BarraInvert
Completes a folder path with a final "\".
- ruta: The folder path.
returns: The trimmed path followed by "\" when it does not end in one; otherwise ruta unchanged. "" gives "\".
example: clFunc.BarraInvert("C:\DATOS")   ' C:\DATOS\
## GetNumRandom
A random whole number between two bounds, both included.
The upper bound comes first. Every call reseeds from the timer, so calls within one tick may return the same number.
- superior: The upper bound.
- inferior: The lower bound.
returns: A Long from inferior to superior.
example: dado = clFunc.GetNumRandom(6, 1)
)doc";
}

}  // namespace brelmix
