// The server engine (SQL Server).
#include "runtime/text_rules.hpp"
#include "sql/date_literals.hpp"
#include "sql/dialect.hpp"

namespace brelmix::sql {

namespace {

class Server final : public Dialect {
 public:
  DatePartNames PartNames() const override { return {u"Month", u"Year", u"Day"}; }
  String DatePartCall(const String& expresion, const String& parte) const override {
    return u"DATENAME(" + parte + u"," + expresion + u")";
  }
  String DaysBetween(const String& primera, const String& segunda) const override {
    return u"DATEDIFF(Day," + primera + u"," + segunda + u")";
  }
  String HoursBetween(const String& primera, const String& segunda) const override {
    return u"DATEDIFF(hh," + primera + u"," + segunda + u")";
  }
  String Substring(const String& argumentos) const override { return u"SUBSTRING(" + argumentos; }
  String Conditional(const String& expresion, const String& prueba, const String& siVerdadero,
                     const String& siFalso) const override {
    return u" CASE " + expresion + u" WHEN " + prueba + u" THEN " + siVerdadero + u" ELSE " + siFalso + u" END ";
  }
  CopyTarget CopyInto(const CopyRows& p) const override {
    String table = p.baseDatos;
    if (!rt::IsBlank(p.propietario)) table += u"." + p.propietario;
    return {table + u"." + p.tablaDestino, {}};
  }
  String ConnectionString(const ConnectionSettings& s, detail::FileParts&) const override {
    const auto property = ConnectionProperty;
    String c = u"Provider=SQLOLEDB";
    if (s.libreriaRed.size() > 2) c += u";" + property(u"Network Library", s.libreriaRed);
    const String encrypt = s.encriptar ? u";Encrypt=yes" : u"";
    if (CodeOf<Authentication>(s.autenticacion) == Authentication::Windows)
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
  String ExternalDatabase(const String&, const String&) const override { return {}; }
  String DateLiteral(const String&, Date d, bool conHora, ServerDateStyle estilo) const override {
    return ServerDateLiteral(d, estilo, conHora);
  }
};

}  // namespace

const Dialect& ServerDialect() {
  static const Server dialect;
  return dialect;
}

}  // namespace brelmix::sql
