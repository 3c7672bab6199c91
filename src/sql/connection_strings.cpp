// clFunc: OLE DB connection strings for Jet files and SQL Server, and the Jet clause that
// points a statement at another database file.
#include "brelmix/clFunc.hpp"
#include "frame/working_text.hpp"
#include "files/file_parts.hpp"
#include "runtime/text_rules.hpp"
#include "sql/jet_in_clause.hpp"
#include "sql/literals.hpp"

namespace brelmix {

namespace {

// "Keyword=" + the value quoted by the providers' rules.
String property(StringView clave, StringView valor) {
  return String(clave) + u"=" + sql::ConnectionValue(valor);
}

String sqlServer(const String& servidor, const String& baseDatos, const String& usuario, const String& clave,
                 int32_t autenticacion, const String& libreriaRed, const String& estiloLogin, bool encriptar) {
  String s = u"Provider=SQLOLEDB";
  if (libreriaRed.size() > 2) s += u";" + property(u"Network Library", libreriaRed);
  const String encrypt = encriptar ? u";Encrypt=yes" : u"";
  if (autenticacion == 1)
    return s + u";Integrated Security=SSPI;" + property(u"Initial Catalog", baseDatos) + u";" +
           property(u"Data Source", servidor) + encrypt;
  const String estilo = rt::UCase(rt::Trim(estiloLogin));
  if (estilo == u"LOCAL")
    return s + u";Data Source=(local);" + property(u"Initial Catalog", baseDatos) + u";" +
           property(u"User ID", usuario) + u";" + property(u"Password", clave);
  if (estilo == u"STD")
    return s + u";" + property(u"Data Source", servidor) + u";" + property(u"Initial Catalog", baseDatos) + u";" +
           property(u"User ID", usuario) + u";" + property(u"Password", clave) + encrypt;
  return s + u";" + property(u"server", servidor) + u";" + property(u"database", baseDatos) + u";" +
         property(u"uid", usuario) + u";" + property(u"pwd", clave);
}

}  // namespace

String clFunc::CnnxString(const String& servidor, const String& baseDatos, const String& usuario,
                          const String& clave, const String& claveArchivo, int32_t motor, int32_t autenticacion,
                          const String& libreriaRed, const String& estiloLogin, bool encriptar) {
  auto& q = slice<detail::WorkingText>().funQuery;
  q.clear();
  if (motor == 2) {
    q = sqlServer(servidor, baseDatos, usuario, clave, autenticacion, libreriaRed, estiloLogin, encriptar);
    return q;
  }
  // A folder already ending with "\" (blanks after it aside) is kept as given; any other is
  // trimmed and given one.
  const String ruta = rt::Trim(servidor);
  const String carpeta = ruta.ends_with(u'\\') ? servidor : ruta + u"\\";
  slice<detail::FileParts>().fileRuta = carpeta;
  String archivo = baseDatos;
  if (rt::UCase(rt::Right(archivo, 4)) != u".MDB") archivo += u".mdb";
  slice<detail::FileParts>().fileNombre = archivo;
  q = u"Provider=Microsoft.Jet.OLEDB.4.0;" + property(u"Data Source", carpeta + archivo) +
      u";Persist Security Info=False";
  if (!claveArchivo.empty()) q += u";" + property(u"Jet OLEDB:Database Password", claveArchivo);
  return q;
}

String clFunc::qryDBJetExterna(int32_t motor, const String& baseDatos, const String& clave) {
  if (motor != 1) return {};
  return sql::JetInClause(baseDatos, clave);
}

}  // namespace brelmix
