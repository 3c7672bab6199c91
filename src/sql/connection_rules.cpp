#include "sql/connection_rules.hpp"

#include "runtime/text_rules.hpp"
#include "sql/jet_in_clause.hpp"
#include "sql/literals.hpp"

namespace brelmix::sql {

namespace {

// "Keyword=" + the value quoted by the providers' rules.
String property(StringView clave, StringView valor) { return String(clave) + u"=" + ConnectionValue(valor); }

String sqlServer(const ConnectionSettings& s) {
  String c = u"Provider=SQLOLEDB";
  if (s.libreriaRed.size() > 2) c += u";" + property(u"Network Library", s.libreriaRed);
  const String encrypt = s.encriptar ? u";Encrypt=yes" : u"";
  if (s.autenticacion == 1)
    return c + u";Integrated Security=SSPI;" + property(u"Initial Catalog", s.baseDatos) + u";" +
           property(u"Data Source", s.servidor) + encrypt;
  const String estilo = rt::UCase(rt::Trim(s.estiloLogin));
  if (estilo == u"LOCAL")
    return c + u";Data Source=(local);" + property(u"Initial Catalog", s.baseDatos) + u";" +
           property(u"User ID", s.usuario) + u";" + property(u"Password", s.clave);
  if (estilo == u"STD")
    return c + u";" + property(u"Data Source", s.servidor) + u";" + property(u"Initial Catalog", s.baseDatos) + u";" +
           property(u"User ID", s.usuario) + u";" + property(u"Password", s.clave) + encrypt;
  return c + u";" + property(u"server", s.servidor) + u";" + property(u"database", s.baseDatos) + u";" +
         property(u"uid", s.usuario) + u";" + property(u"pwd", s.clave);
}

String jet(const ConnectionSettings& s, detail::FileParts& archivo) {
  // A folder already ending with "\" (blanks after it aside) is kept as given; any other is
  // trimmed and given one.
  const String ruta = rt::Trim(s.servidor);
  archivo.fileRuta = ruta.ends_with(u'\\') ? s.servidor : ruta + u"\\";
  archivo.fileNombre = s.baseDatos;
  if (rt::UCase(rt::Right(archivo.fileNombre, 4)) != u".MDB") archivo.fileNombre += u".mdb";
  String c = u"Provider=Microsoft.Jet.OLEDB.4.0;" + property(u"Data Source", archivo.fileRuta + archivo.fileNombre) +
             u";Persist Security Info=False";
  if (!s.claveArchivo.empty()) c += u";" + property(u"Jet OLEDB:Database Password", s.claveArchivo);
  return c;
}

}  // namespace

String ConnectionString(const ConnectionSettings& s, detail::FileParts& archivo) {
  return s.motor == 2 ? sqlServer(s) : jet(s, archivo);
}

String ExternalDatabase(int32_t motor, const String& archivo, const String& clave) {
  if (motor != 1) return {};
  return JetInClause(archivo, clave);
}

}  // namespace brelmix::sql
