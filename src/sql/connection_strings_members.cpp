// clFunc: OLE DB connection strings for Jet files and SQL Server, and the Jet clause that
// points a statement at another database file. The texts come from
// sql/connection_strings.hpp; the connection string is also left in the working text.
#include "brelmix/clfunc/Sql.hpp"
#include "files/file_parts.hpp"
#include "frame/working_text.hpp"
#include "sql/connection_strings.hpp"

namespace brelmix {

String clfunc::Sql::CnnxString(const String& servidor, const String& baseDatos, const String& usuario,
                               const String& clave, const String& claveArchivo, int32_t motor, int32_t autenticacion,
                               const String& libreriaRed, const String& estiloLogin, bool encriptar) {
  auto& q = text_->funQuery;
  q.clear();
  q = sql::ConnectionString({servidor, baseDatos, usuario, clave, claveArchivo, sql::CodeOf<sql::Engine>(motor),
                             autenticacion, libreriaRed, estiloLogin, encriptar},
                            *fileParts_);
  return q;
}

String clfunc::Sql::qryDBJetExterna(int32_t motor, const String& baseDatos, const String& clave) {
  return sql::ExternalDatabase(sql::CodeOf<sql::Engine>(motor), baseDatos, clave);
}

}  // namespace brelmix
