#include "sql/statement_rules.hpp"

#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"
#include "sql/jet_in_clause.hpp"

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

String CopyRowsStatement(const CopyRows& p, int32_t motor) {
  String destino;
  String clausulaIn;
  if (motor == 2) {
    destino = p.baseDatos;
    if (given(p.propietario)) destino += u"." + p.propietario;
    destino += u"." + p.tablaDestino;
  } else if (motor == 1) {
    destino = p.tablaDestino;
    clausulaIn = JetInClause(p.carpeta + p.baseDatos, p.clave);
  }
  String sql = u"INSERT INTO " + destino + u" (" + p.camposDestino + u") " + clausulaIn + u" SELECT " + p.camposOrigen +
               u" FROM " + p.tablaOrigen;
  appendClauses(sql, p.criterio, p.grupo, p.criterioGrupo, p.orden);
  return sql;
}

String Substring(const String& expresion, int16_t inicio, int16_t longitud, int32_t motor) {
  const String args = expresion + u"," + rt::IntegerToText(inicio) + u"," + rt::IntegerToText(longitud) + u")";
  if (motor == 2) return u"SUBSTRING(" + args;
  if (motor == 1) return u"MID(" + args;
  return {};
}

String Conditional(const String& expresion, const String& prueba, const String& siVerdadero, const String& siFalso,
                   int32_t motor) {
  if (motor == 2)
    return u" CASE " + expresion + u" WHEN " + prueba + u" THEN " + siVerdadero + u" ELSE " + siFalso + u" END ";
  return u"IIF(" + expresion + prueba + u"," + siVerdadero + u"," + siFalso + u")";
}

String DoubleApostrophes(const String& texto) { return rt::Replace(texto, u"'", u"''"); }

}  // namespace brelmix::sql
