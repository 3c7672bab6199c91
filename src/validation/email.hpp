#pragma once
// The e-mail syntax check of ValidarEmail.
#include "brelmix/String.hpp"

namespace brelmix::validation {

// Whether correo reads as a simple e-mail address. The address is lower-cased by the locale
// first (the one normalising step), so capitals pass and blanks anywhere fail; then: no
// "." or "@" first, no ".", "_" or "@" last, exactly one "@", a "." somewhere after it, no
// "." or "@" right after a "." or "@", and only "a"-"z", "0"-"9", ".", "_" and "@".
bool wellFormedEmail(StringView correo);

}  // namespace brelmix::validation
