// clFunc: WHERE criteria grown call by call, single conditions from typed values,
// wildcards, ranges, and the same conditions in report-formula syntax. The conditions
// come from sql/criteria.hpp; the members keep the criteria text and the working
// text, and add their failure regimes.
#include "brelmix/clfunc/Sql.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/working_text.hpp"
#include "sql/criteria.hpp"
#include "sql/query_texts.hpp"

namespace brelmix {

// The literals are Fmto's, so a failure inside one is told under Fmto's label and the
// value goes in as typed.
void clfunc::Sql::QryAddWhere(const String& campo, const String& valor, int32_t tipoValor, int32_t comparacion,
                              const String& conector, const String& valor2, bool omitirVacio, bool reiniciar) {
  auto& where = queries_->funWhere;
  const sql::Literal literal = [&](const String& v) { return Fmto(v, tipoValor); };
  detail::reported(u"Qry Add Where", detail::kBoxReport, false, [&] {
    sql::AddWhere(where,
                  {campo, valor, sql::CodeOf<sql::Comparator>(comparacion), conector, valor2, omitirVacio, reiniciar},
                  literal);
    return true;
  });
}

void clfunc::Sql::QryJoinWhere(const String& condicion, const String& conector) {
  sql::JoinWhere(queries_->funWhere, condicion, conector);
}

String clfunc::Sql::ConfigWhere(const String& condicion, const String& accion) {
  return detail::silent(condicion, [&] { return sql::LeadingKeyword(condicion, accion); });
}

String clfunc::Sql::qryLIKE(const String& campo, const String& patron, bool comodinJet) {
  return sql::Like(campo, patron, comodinJet);
}

String clfunc::Sql::qryCritLike(const String& campo, const String& valor, bool comillas) {
  return sql::LikeOrEqual(campo, valor, comillas);
}

String clfunc::Sql::CrFmulaLike(const String& tabla, const String& campo, const String& valor, bool comillas) {
  return sql::FormulaLikeOrEqual(tabla, campo, valor, comillas);
}

bool clfunc::Sql::QryTieneComodin(const String& texto) { return sql::HasWildcard(texto); }

String clfunc::Sql::QrySetComodin(const String& texto) { return sql::PercentWildcards(texto); }

String clfunc::Sql::qryCritRango(const String& campo, const String& desde, const String& hasta,
                                 const String& /*sinUso*/, bool permitirComodin) {
  auto& q = text_->funQuery;
  q = sql::Range(campo, desde, hasta, permitirComodin);
  return q;
}

String clfunc::Sql::CrFormulaRango(const String& tabla, const String& campo, const String& desde, const String& hasta,
                                   bool permitirComodin) {
  auto& q = text_->funQuery;
  q = sql::FormulaRange(tabla, campo, desde, hasta, permitirComodin);
  return q;
}

}  // namespace brelmix
