#include "sql/connection_strings.hpp"

#include "sql/dialect.hpp"
#include "sql/literals.hpp"

namespace brelmix::sql {

String ConnectionProperty(StringView clave, StringView valor) { return String(clave) + u"=" + ConnectionValue(valor); }

String ConnectionString(const ConnectionSettings& s, detail::FileParts& archivo) {
  return DialectOf(s.motor).ConnectionString(s, archivo);
}

String ExternalDatabase(Engine motor, const String& archivo, const String& clave) {
  return DialectOf(motor).ExternalDatabase(archivo, clave);
}

}  // namespace brelmix::sql
