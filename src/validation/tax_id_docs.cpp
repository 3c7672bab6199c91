// The documentation of the members registered in tax_id_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "validation/validation_registration.hpp"

namespace brelmix {

std::string_view taxIdDocs() {
  return R"doc(
## DigitoNit
Computes the check digit (DV) of a Colombian tax identifier (NIT) by the modulus-11 rule with prime weights.
Hyphens are removed; the number is read up to its first other character, so "800.123.456" computes the digit of 800.
- nit: The identifier without its check digit.
returns: The check digit 0 to 9 (800123456 gives 5), or -1 when none can be computed (more than 11 characters, zero, not starting with a number).
fails: An unexpected failure is reported with `MsgErrorModulo` (label "Digito DV NIT", flags 17) and gives -1.
example: dv = clFunc.DigitoNit("800123456")   ' 5
## DvNitCorrecto
Checks the check digit typed for a NIT, letting the user accept a mismatch.
An identifier whose digit cannot be computed is accepted. On a mismatch with mostrar True the box "Dígito de verificación" (flags 307: Yes/No/Cancel, warning) shows both digits; Yes accepts the typed digit.
- nit: The identifier without its check digit.
- dv: The digit typed.
- mostrar: Whether to ask the user on a mismatch.
returns: True when the digit is right, cannot be checked, or the user answered Yes.
fails: Cannot fail: a failure computing the digit is reported by `DigitoNit` (label "Digito DV NIT") and the identifier then counts as one that cannot be checked.
example: ok = clFunc.DvNitCorrecto("800123456", 5, True)
## TipoIdEquiv
The two-letter code of a one-letter identity document type, for tax reports.
- tipo: The type letter (trimmed, any case).
  = N: NI
  = C: CC
  = E: CE
  = U: NU
  = T: TI
  = R: RC
  = P: PA
  = other: CC (also "" or a longer text)
returns: The two-letter code.
fails: None.
example: clFunc.TipoIdEquiv(" n ")   ' NI
)doc";
}

}  // namespace brelmix
