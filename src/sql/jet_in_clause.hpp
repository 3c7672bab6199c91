#pragma once
// The Jet clause that points a statement at another database file.
#include "brelmix/String.hpp"

namespace brelmix::sql {

// " IN '" + file + "'", or " IN '' [;PWD=" + password + ";DATABASE=" + file + "]" when
// the password is given (not blank). The file is quoted as a text literal; in the
// bracketed form both values are quoted as connection values (a "]" in them is failure 5).
String JetInClause(StringView archivo, StringView clave);

}  // namespace brelmix::sql
