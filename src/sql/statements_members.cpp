// clFunc: SELECT, INSERT, UPDATE and DELETE texts, the INSERT ... SELECT between
// databases, the engine-specific substring and conditional expressions, and the
// query-state properties. The texts come from sql/statements.hpp; each member keeps
// its result in the text the host reads back.
#include "brelmix/clfunc/Sql.hpp"
#include "frame/working_text.hpp"
#include "sql/query_texts.hpp"
#include "sql/statements.hpp"

namespace brelmix {

clfunc::Sql::Sql(detail::WorkingText& text, detail::DateContext& context, detail::FileParts& fileParts)
    : queries_(std::make_unique<detail::QueryTexts>()), text_(&text), context_(&context), fileParts_(&fileParts) {
  queries_->reset();
}
clfunc::Sql::~Sql() = default;

String clfunc::Sql::FunWhere() const { return queries_->funWhere; }
void clfunc::Sql::FunWhere(const String& valor) { queries_->funWhere = valor; }
String clfunc::Sql::FunUpdate() const { return queries_->funUpdate; }
String clfunc::Sql::FunDelete() const { return queries_->funDelete; }
String clfunc::Sql::FunInsert() const { return queries_->funInsert; }
String clfunc::Sql::FunQryTable() const { return queries_->funQryTable; }
String clfunc::Sql::FunQryNumero() const { return queries_->funQryNumero; }
String clfunc::Sql::FunQryTipo() const { return queries_->funQryTipo; }

String clfunc::Sql::qrySelect(const String& campos, const String& tabla, const String& criterio, const String& orden,
                              const String& grupo, const String& criterioGrupo) {
  auto& q = text_->funQuery;
  q = sql::Select(campos, tabla, criterio, orden, grupo, criterioGrupo);
  return q;
}

String clfunc::Sql::qryInsertar(const String& tabla, const String& campos, const String& valores, const String& origen,
                                const String& prefijo) {
  auto& insert = queries_->funInsert;
  insert = sql::Insert(tabla, campos, valores, origen, prefijo);
  return insert;
}

String clfunc::Sql::qryActualizar(const String& tabla, const String& asignaciones, const String& criterio) {
  auto& update = queries_->funUpdate;
  update = sql::Update(tabla, asignaciones, criterio);
  return update;
}

String clfunc::Sql::qryEliminar(const String& tabla, const String& criterio) {
  auto& del = queries_->funDelete;
  del = sql::Delete(tabla, criterio);
  return del;
}

// The working text is cleared first: a failure (a "]" in the Jet connect values) leaves
// it empty.
Value clfunc::Sql::qryInsertInto(const String& tablaDestino, const String& camposDestino, const String& baseDatos,
                                 const String& propietario, const String& clave, const String& carpeta,
                                 const String& tablaOrigen, const String& camposOrigen, const String& criterio,
                                 const String& orden, const String& grupo, const String& criterioGrupo, int32_t motor) {
  auto& q = text_->funQuery;
  q.clear();
  q = sql::CopyRowsStatement({tablaDestino, camposDestino, baseDatos, propietario, clave, carpeta, tablaOrigen,
                              camposOrigen, criterio, orden, grupo, criterioGrupo},
                             sql::CodeOf<sql::Engine>(motor));
  return Value(q);
}

String clfunc::Sql::qrySubCadena(const String& expresion, int16_t inicio, int16_t longitud, int32_t motor) {
  return sql::Substring(expresion, inicio, longitud, sql::CodeOf<sql::Engine>(motor));
}

String clfunc::Sql::qryCampoIIF(const String& expresion, const String& prueba, const String& siVerdadero,
                                const String& siFalso, int32_t motor) {
  return sql::Conditional(expresion, prueba, siVerdadero, siFalso, sql::CodeOf<sql::Engine>(motor));
}

String clfunc::Sql::qryApostrofe(const String& texto) { return sql::DoubleApostrophes(texto); }

}  // namespace brelmix
