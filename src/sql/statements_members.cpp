// clFunc: SELECT, INSERT, UPDATE and DELETE texts, the INSERT ... SELECT between
// databases, the engine-specific substring and conditional expressions, and the
// query-state properties. The texts come from sql/statements.hpp; each member keeps
// its result in the text the host reads back.
#include "brelmix/clFunc.hpp"
#include "frame/working_text.hpp"
#include "sql/query_texts.hpp"
#include "sql/statements.hpp"

namespace brelmix {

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
  auto& q = slice<detail::WorkingText>().funQuery;
  q = sql::Select(campos, tabla, criterio, orden, grupo, criterioGrupo);
  return q;
}

String clFunc::qryInsertar(const String& tabla, const String& campos, const String& valores, const String& origen,
                           const String& prefijo) {
  auto& insert = slice<detail::QueryTexts>().funInsert;
  insert = sql::Insert(tabla, campos, valores, origen, prefijo);
  return insert;
}

String clFunc::qryActualizar(const String& tabla, const String& asignaciones, const String& criterio) {
  auto& update = slice<detail::QueryTexts>().funUpdate;
  update = sql::Update(tabla, asignaciones, criterio);
  return update;
}

String clFunc::qryEliminar(const String& tabla, const String& criterio) {
  auto& del = slice<detail::QueryTexts>().funDelete;
  del = sql::Delete(tabla, criterio);
  return del;
}

// The working text is cleared first: a failure (a "]" in the Jet connect values) leaves
// it empty.
Value clFunc::qryInsertInto(const String& tablaDestino, const String& camposDestino, const String& baseDatos,
                            const String& propietario, const String& clave, const String& carpeta,
                            const String& tablaOrigen, const String& camposOrigen, const String& criterio,
                            const String& orden, const String& grupo, const String& criterioGrupo, int32_t motor) {
  auto& q = slice<detail::WorkingText>().funQuery;
  q.clear();
  q = sql::CopyRowsStatement({tablaDestino, camposDestino, baseDatos, propietario, clave, carpeta, tablaOrigen,
                              camposOrigen, criterio, orden, grupo, criterioGrupo},
                             sql::CodeOf<sql::Engine>(motor));
  return Value(q);
}

String clFunc::qrySubCadena(const String& expresion, int16_t inicio, int16_t longitud, int32_t motor) {
  return sql::Substring(expresion, inicio, longitud, sql::CodeOf<sql::Engine>(motor));
}

String clFunc::qryCampoIIF(const String& expresion, const String& prueba, const String& siVerdadero,
                           const String& siFalso, int32_t motor) {
  return sql::Conditional(expresion, prueba, siVerdadero, siFalso, sql::CodeOf<sql::Engine>(motor));
}

String clFunc::qryApostrofe(const String& texto) { return sql::DoubleApostrophes(texto); }

}  // namespace brelmix
