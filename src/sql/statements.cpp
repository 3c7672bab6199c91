// clFunc: SELECT, INSERT, UPDATE and DELETE texts, the INSERT ... SELECT between
// databases, the engine-specific substring and conditional expressions, and the
// query-state properties.
#include "brelmix/clFunc.hpp"
#include "frame/working_text.hpp"
#include "sql/query_texts.hpp"
#include "runtime/number_format.hpp"
#include "runtime/text_rules.hpp"
#include "sql/jet_in_clause.hpp"

namespace brelmix {

namespace {

bool given(StringView s) { return !rt::IsBlank(s); }

// The optional tail shared by the SELECT builders, each piece only when given.
void appendClauses(String& sql, const String& criterio, const String& grupo, const String& criterioGrupo,
                   const String& orden) {
  if (given(criterio)) sql += u" WHERE " + criterio;
  if (given(grupo)) sql += u" GROUP BY " + grupo;
  if (given(criterioGrupo)) sql += u" HAVING " + criterioGrupo;
  if (given(orden)) sql += u" ORDER BY " + orden;
}

}  // namespace

String clFunc::FunWhere() const { return slice<detail::QueryTexts>().funWhere; }
void clFunc::FunWhere(const String& valor) { slice<detail::QueryTexts>().funWhere = valor; }
String clFunc::FunUpdate() const { return slice<detail::QueryTexts>().funUpdate; }
String clFunc::FunDelete() const { return slice<detail::QueryTexts>().funDelete; }
String clFunc::FunInsert() const { return slice<detail::QueryTexts>().funInsert; }
String clFunc::FunQryTable() const { return slice<detail::QueryTexts>().funQryTable; }
String clFunc::FunQryNumero() const { return slice<detail::QueryTexts>().funQryNumero; }
String clFunc::FunQryTipo() const { return slice<detail::QueryTexts>().funQryTipo; }

String clFunc::qrySelect(const String& campos, const String& tabla, const String& criterio, const String& orden,
                         const String& grupo, const String& criterioGrupo) {
  String sql = given(campos) ? u"SELECT " + campos + u" FROM " + tabla : u"SELECT * FROM " + tabla;
  appendClauses(sql, criterio, grupo, criterioGrupo, orden);
  slice<detail::WorkingText>().funQuery = sql;
  return sql;
}

String clFunc::qryInsertar(const String& tabla, const String& campos, const String& valores,
                           const String& origen, const String& prefijo) {
  String sql = u"INSERT INTO " + tabla + u" (" + campos + u") ";
  if (rt::Trim(origen) == u"VALUES") {
    sql += origen + u" (" + valores + u")";
  } else {
    if (given(prefijo) && prefijo != u"??") sql += u" " + prefijo;
    sql += u" " + origen;
  }
  slice<detail::QueryTexts>().funInsert = sql;
  return sql;
}

String clFunc::qryActualizar(const String& tabla, const String& asignaciones, const String& criterio) {
  String sql = u"UPDATE " + tabla + u" SET " + asignaciones;
  if (!criterio.empty()) sql += u" WHERE " + criterio;  // blanks count as criteria here
  slice<detail::QueryTexts>().funUpdate = sql;
  return sql;
}

String clFunc::qryEliminar(const String& tabla, const String& criterio) {
  String sql = u"DELETE FROM " + tabla;
  if (!criterio.empty()) sql += u" WHERE " + criterio;
  slice<detail::QueryTexts>().funDelete = sql;
  return sql;
}

Value clFunc::qryInsertInto(const String& tablaDestino, const String& camposDestino, const String& baseDatos,
                            const String& propietario, const String& clave, const String& carpeta,
                            const String& tablaOrigen, const String& camposOrigen, const String& criterio,
                            const String& orden, const String& grupo, const String& criterioGrupo,
                            int32_t motor) {
  auto& q = slice<detail::WorkingText>().funQuery;
  q.clear();
  String destino;
  String clausulaIn;
  if (motor == 2) {
    destino = baseDatos;
    if (given(propietario)) destino += u"." + propietario;
    destino += u"." + tablaDestino;
  } else if (motor == 1) {
    destino = tablaDestino;
    clausulaIn = sql::JetInClause(carpeta + baseDatos, clave);
  }
  q = u"INSERT INTO " + destino + u" (" + camposDestino + u") " + clausulaIn + u" SELECT " + camposOrigen +
      u" FROM " + tablaOrigen;
  appendClauses(q, criterio, grupo, criterioGrupo, orden);
  return Value(q);
}

String clFunc::qrySubCadena(const String& expresion, int16_t inicio, int16_t longitud, int32_t motor) {
  const String args = expresion + u"," + rt::IntegerToText(inicio) + u"," + rt::IntegerToText(longitud) + u")";
  if (motor == 2) return u"SUBSTRING(" + args;
  if (motor == 1) return u"MID(" + args;
  return {};
}

String clFunc::qryCampoIIF(const String& expresion, const String& prueba, const String& siVerdadero,
                           const String& siFalso, int32_t motor) {
  if (motor == 2)
    return u" CASE " + expresion + u" WHEN " + prueba + u" THEN " + siVerdadero + u" ELSE " + siFalso + u" END ";
  return u"IIF(" + expresion + prueba + u"," + siVerdadero + u"," + siFalso + u")";
}

String clFunc::qryApostrofe(const String& texto) { return rt::Replace(texto, u"'", u"''"); }

}  // namespace brelmix
