// The desktop engine (Jet), and the engine of a code that names none, which speaks Jet
// but has no substring call, no copy target and no external database clause.
#include "runtime/date_format.hpp"
#include "runtime/text_rules.hpp"
#include "sql/dialect.hpp"
#include "sql/jet_in_clause.hpp"
#include "sql/literals.hpp"

namespace brelmix::sql {

namespace {

class Jet : public Dialect {
 public:
  DatePartNames PartNames() const override { return {u"mmmm", u"yyyy", u"dd"}; }
  String DatePartCall(const String& expresion, const String& parte) const override {
    return u"FORMAT(" + expresion + u"," + QuotedText(parte) + u")";
  }
  String DaysBetween(const String& primera, const String& segunda) const override { return segunda + u"-" + primera; }
  String HoursBetween(const String& primera, const String& segunda) const override {
    return u"DATEDIFF('h'," + primera + u"," + segunda + u")";
  }
  String Substring(const String& argumentos) const override { return u"MID(" + argumentos; }
  String Conditional(const String& expresion, const String& prueba, const String& siVerdadero,
                     const String& siFalso) const override {
    return u"IIF(" + expresion + prueba + u"," + siVerdadero + u"," + siFalso + u")";
  }
  CopyTarget CopyInto(const CopyRows& p) const override {
    return {p.tablaDestino, JetInClause(p.carpeta + p.baseDatos, p.clave)};
  }
  String ConnectionString(const ConnectionSettings& s, detail::FileParts& archivo) const override {
    // A folder already ending with "\" (blanks after it aside) is kept as given; any other
    // is trimmed and given one.
    const String ruta = rt::Trim(s.servidor);
    archivo.fileRuta = ruta.ends_with(u'\\') ? s.servidor : ruta + u"\\";
    archivo.fileNombre = s.baseDatos;
    if (rt::UCase(rt::Right(archivo.fileNombre, 4)) != u".MDB") archivo.fileNombre += u".mdb";
    String c = u"Provider=Microsoft.Jet.OLEDB.4.0;" +
               ConnectionProperty(u"Data Source", archivo.fileRuta + archivo.fileNombre) +
               u";Persist Security Info=False";
    if (!s.claveArchivo.empty()) c += u";" + ConnectionProperty(u"Jet OLEDB:Database Password", s.claveArchivo);
    return c;
  }
  String ExternalDatabase(const String& archivo, const String& clave) const override {
    return JetInClause(archivo, clave);
  }
  String DateLiteral(const String& texto, Date d, bool conHora, ServerDateStyle) const override {
    if (conHora) return u"'" + rt::FormatDate(d, u"dd\\/mm\\/yyyy hh:nn:ss") + u"'";
    return QuotedText(texto);
  }
};

class UnnamedEngine final : public Jet {
 public:
  String Substring(const String&) const override { return {}; }
  CopyTarget CopyInto(const CopyRows&) const override { return {}; }
  String ExternalDatabase(const String&, const String&) const override { return {}; }
};

}  // namespace

const Dialect& JetDialect() {
  static const Jet dialect;
  return dialect;
}

const Dialect& UnnamedEngineDialect() {
  static const UnnamedEngine dialect;
  return dialect;
}

}  // namespace brelmix::sql
