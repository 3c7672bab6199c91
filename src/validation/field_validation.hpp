#pragma once
// The rules of the field validators: each takes the value and the field's display name
// and returns the message for a wrong value (see message.hpp), or nothing when the value
// passes. They show nothing themselves.
#include <cstdint>

#include "brelmix/String.hpp"
#include "validation/message.hpp"

namespace brelmix::validation {

// ValorEnRango: not blank, a locale number, and within minimo..maximo (both allowed).
Verdict rangeRule(StringView valor, StringView campo, double minimo, double maximo);
// ValorLngtudOk: at least longitud characters (untrimmed).
Verdict lengthRule(StringView valor, StringView campo, int64_t longitud);
// ValueLongOk: blank or a number up to 2147000000. A text that is not a locale number is
// failure 13, one beyond the Double range failure 6.
Verdict longLimitRule(StringView valor, StringView campo);
// ValorDiferenteCero: not blank, and not the text "0" (trimmed).
Verdict nonZeroRule(StringView valor, StringView campo);
// NumberValueOk: valor when it is a locale number, else "0".
String numberOrZero(StringView valor);
// RangoNumeroOk: hasta not below desde. The names are "??" when the form has none.
Verdict intervalRule(double desde, double hasta, StringView nombreDesde, StringView nombreHasta);
// ItemSelecionado: a list index of 0 or more.
Verdict listChoiceRule(int32_t indice, StringView lista);
// DebeValidarse: the value is not blank and not the one left when the field is skipped.
bool mustValidate(StringView valor, StringView valorOmitido);

// ValorDatoOk: a value given (not blank) and well formed for its kind: a locale number for
// kind 4, a date in the regional order for kinds 1, 2 and 6, any text otherwise.
Verdict datumRule(StringView valor, StringView campo, int32_t tipoValor);
// ValidarCampo: the datum rule, then at least longitud characters (when longitud > 0),
// then, for kind 4 and minimo <= maximo, a number within minimo..maximo.
Verdict fieldRule(StringView valor, StringView campo, int32_t tipoValor, int64_t longitud, double minimo,
                  double maximo);

}  // namespace brelmix::validation
