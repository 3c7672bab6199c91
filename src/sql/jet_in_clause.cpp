#include "sql/jet_in_clause.hpp"

#include "runtime/text_rules.hpp"
#include "sql/literals.hpp"

namespace brelmix::sql {

String JetInClause(StringView archivo, StringView clave) {
  if (rt::IsBlank(clave)) return u" IN " + QuotedText(archivo);
  return u" IN '' [;PWD=" + JetConnectValue(clave) + u";DATABASE=" + JetConnectValue(archivo) + u"]";
}

}  // namespace brelmix::sql
