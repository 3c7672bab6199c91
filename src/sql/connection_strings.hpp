#pragma once
// OLE DB connection strings for SQL Server and for Jet files, and the Jet clause that
// points a statement at another database file. Every value is written as the providers'
// quoting rules require (sql/literals.hpp), so no value can add or change a property.
#include <cstdint>

#include "brelmix/String.hpp"
#include "files/file_parts.hpp"
#include "sql/codes.hpp"

namespace brelmix::sql {

struct ConnectionSettings {
  String servidor{};   // the server, or the folder of a Jet file
  String baseDatos{};  // the database, or the Jet file name
  String usuario{};
  String clave{};
  String claveArchivo{};       // Jet: the file's password ("" for none)
  Engine motor = Engine::Jet;  // any other code speaks Jet here
  int32_t autenticacion = 0;   // 1 the Windows login of the user
  String libreriaRed{};        // written when longer than two characters
  String estiloLogin{};        // "LOCAL", "STD" or another style (trimmed, any case)
  bool encriptar = false;
};

// The connection string of the settings. For SQL Server: "Provider=SQLOLEDB", the network
// library, then by authentication and login style the integrated-security, "(local)",
// standard or lower-case (server, database, uid, pwd) form, with ";Encrypt=yes" where the
// form takes it. For Jet: the folder (trimmed and given a final "\" unless it already ends
// with one) and the file (given ".mdb" unless it ends with it, any case) are left in
// archivo, and the string names folder + file, with the file's password when it is not "".
String ConnectionString(const ConnectionSettings& s, detail::FileParts& archivo);

// The Jet clause for a database file (JetInClause) on engine 1; "" on any other engine.
String ExternalDatabase(Engine motor, const String& archivo, const String& clave);

// "Keyword=" + the value quoted by the providers' rules.
String ConnectionProperty(StringView clave, StringView valor);

}  // namespace brelmix::sql
