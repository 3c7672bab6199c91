#include "sql/statements.hpp"

#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"
#include "sql/dialect.hpp"

namespace brelmix::sql {

namespace {

bool given(StringView s) { return !rt::IsBlank(s); }

// The optional tail shared by the SELECT texts, each piece only when given.
void appendClauses(String& sql, const String& criterio, const String& grupo, const String& criterioGrupo,
                   const String& orden) {
  if (given(criterio)) sql += u" WHERE " + criterio;
  if (given(grupo)) sql += u" GROUP BY " + grupo;
  if (given(criterioGrupo)) sql += u" HAVING " + criterioGrupo;
  if (given(orden)) sql += u" ORDER BY " + orden;
}

}  // namespace

String Select(const String& campos, const String& tabla, const String& criterio, const String& orden,
              const String& grupo, const String& criterioGrupo) {
  String sql = given(campos) ? u"SELECT " + campos + u" FROM " + tabla : u"SELECT * FROM " + tabla;
  appendClauses(sql, criterio, grupo, criterioGrupo, orden);
  return sql;
}

String Insert(const String& tabla, const String& campos, const String& valores, const String& origen,
              const String& prefijo) {
  String sql = u"INSERT INTO " + tabla + u" (" + campos + u") ";
  if (rt::Trim(origen) == u"VALUES") return sql + origen + u" (" + valores + u")";
  if (given(prefijo) && prefijo != u"??") sql += u" " + prefijo;
  return sql + u" " + origen;
}

String Update(const String& tabla, const String& asignaciones, const String& criterio) {
  String sql = u"UPDATE " + tabla + u" SET " + asignaciones;
  if (!criterio.empty()) sql += u" WHERE " + criterio;  // blanks count as criteria here
  return sql;
}

String Delete(const String& tabla, const String& criterio) {
  String sql = u"DELETE FROM " + tabla;
  if (!criterio.empty()) sql += u" WHERE " + criterio;
  return sql;
}

String CopyRowsStatement(const CopyRows& p, Engine motor) {
  const CopyTarget destino = DialectOf(motor).CopyInto(p);
  String sql = u"INSERT INTO " + destino.table + u" (" + p.camposDestino + u") " + destino.inClause + u" SELECT " +
               p.camposOrigen + u" FROM " + p.tablaOrigen;
  appendClauses(sql, p.criterio, p.grupo, p.criterioGrupo, p.orden);
  return sql;
}

String Substring(const String& expresion, int16_t inicio, int16_t longitud, Engine motor) {
  return DialectOf(motor).Substring(expresion + u"," + rt::IntegerToText(inicio) + u"," + rt::IntegerToText(longitud) +
                                    u")");
}

String Conditional(const String& expresion, const String& prueba, const String& siVerdadero, const String& siFalso,
                   Engine motor) {
  return DialectOf(motor).Conditional(expresion, prueba, siVerdadero, siFalso);
}

String DoubleApostrophes(const String& texto) { return rt::Replace(texto, u"'", u"''"); }

}  // namespace brelmix::sql
