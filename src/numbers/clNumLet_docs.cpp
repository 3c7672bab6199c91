// The documentation of the members registered in clNumLet_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "numbers/numbers_registration.hpp"

namespace brelmix {

std::string_view numLetDocs() {
  return R"doc(
fails*: Reports a failure with `MsgErrorModulo` (label "numero a Letras", flags 17, shown); `nlLetras` keeps what was last stored.
## NumeroALetras
Writes an amount in Spanish capital words, as cheques and invoices write it.
1,234.50 gives "MIL DOSCIENTOS TREINTA Y CUATRO PESOS CON 50/100 M/L. " (the trailing blank belongs to the text). Cents are rounded to two decimals; a zero amount gives "CERO PESOS " without cents. Whole thousands and millions keep the double blanks of the pieces ("DOS MIL  PESOS ...", "UN MILLON  DE  PESOS ..."). Words carry no accents. An amount below zero has no words: `nlLetras` is its plain text ("-1234.5").
- valor: The amount.
  = -1: use the amount already stored in `nlValor`
  = other: stored into `nlValor` first
writes: `nlValor`, `nlLetras`, `nlPesos`, `nlCentavos`.
example: clNumLet.NumeroALetras 1234.5
  clNumLet.nlLetras
## PesosYcentavos
Splits `nlValor` into whole pesos and the two cent digits.
The amount is formatted with two decimals (halves away from zero) first: 12.345 gives cents "35".
writes: `nlPesos` and `nlCentavos`.
fails: No handler when called by the host: a failure reaches the caller.
example: clNumLet.nlValor = 12.5: clNumLet.PesosYcentavos: clNumLet.nlCentavos   ' 50
## nlValor
The amount to write in words (0 on creation).
fails: None.
example: clNumLet.nlValor = 5: clNumLet.NumeroALetras -1
## nlLetras
The amount in words written by the last `NumeroALetras` ("" on creation).
fails: None.
example: texto = clNumLet.nlLetras
## nlPesos
The whole pesos of the last split (`PesosYcentavos`, `NumeroALetras`).
fails: None.
example: p = clNumLet.nlPesos
## nlCentavos
The two cent digits of the last split, as text ("" on creation).
fails: None.
example: c = clNumLet.nlCentavos
)doc";
}

}  // namespace brelmix
