// clFunc: WHERE criteria grown call by call, single conditions from typed values,
// wildcards, ranges, and the same conditions in report-formula syntax.
#include "brelmix/clFunc.hpp"
#include "frame/box_flags.hpp"
#include "frame/working_text.hpp"
#include "sql/query_texts.hpp"
#include "frame/handlers.hpp"
#include "runtime/text_rules.hpp"
#include "sql/literals.hpp"

namespace brelmix {

namespace {

// "{" + table + "." + field + "}", the field of a report formula.
String formulaField(const String& tabla, const String& campo) { return u"{" + tabla + u"." + campo + u"}"; }

// The range condition of a statement and of a report formula, which differ only in their
// words and wildcards: with both bounds campo + entre + desde + y + hasta; with one of them
// qryLIKE (when wildcards are allowed and it holds "*") or an equality; with neither "".
// Bounds are quoted as typed texts.
String rangeCondition(clFunc& f, const String& campo, const String& desde, const String& hasta,
                      bool permitirComodin, StringView entre, StringView y, bool comodinJet) {
  const bool hayDesde = !rt::IsBlank(desde);
  const bool hayHasta = !rt::IsBlank(hasta);
  if (hayDesde && hayHasta) return campo + String(entre) + sql::QuotedText(desde) + String(y) + sql::QuotedText(hasta);
  if (!hayDesde && !hayHasta) return String();
  const String& cota = hayDesde ? desde : hasta;
  if (permitirComodin && cota.find(u'*') != String::npos) return f.qryLIKE(campo, sql::QuotedText(cota), comodinJet);
  return campo + u"=" + sql::QuotedText(cota);
}

}  // namespace

void clFunc::QryAddWhere(const String& campo, const String& valor, int32_t tipoValor, int32_t comparacion,
                         const String& conector, const String& valor2, bool omitirVacio, bool reiniciar) {
  auto& where = slice<detail::QueryTexts>().funWhere;
  detail::reported(u"Qry Add Where", detail::kBoxReport, false, [&] {
    if (reiniciar) where.clear();
    if ((omitirVacio && rt::IsBlank(valor)) || valor == u"??") return false;
    if (!rt::IsBlank(where)) where += u" " + conector + u" ";
    switch (comparacion) {
      case 0: where += valor; break;
      case 2: where += campo + u"<>" + Fmto(valor, tipoValor); break;
      case 3: where += campo + u">" + Fmto(valor, tipoValor); break;
      case 4: where += campo + u">=" + Fmto(valor, tipoValor); break;
      case 5: where += campo + u"<" + Fmto(valor, tipoValor); break;
      case 6: where += campo + u"<=" + Fmto(valor, tipoValor); break;
      case 7: where += qryLIKE(campo, Fmto(valor, tipoValor), false); break;
      case 8:
        if (valor2 == u"??")
          where += campo + u" BETWEEN " + valor;
        else
          where += campo + u" BETWEEN " + Fmto(valor, tipoValor) + u" AND " + Fmto(valor2, tipoValor);
        break;
      case 9: where += campo + u" IN (" + valor + u")"; break;
      case 10: where += campo + u" NOT IN (" + valor + u")"; break;
      default: where += campo + u"=" + Fmto(valor, tipoValor); break;
    }
    return true;
  });
}

void clFunc::QryJoinWhere(const String& condicion, const String& conector) {
  auto& where = slice<detail::QueryTexts>().funWhere;
  const String t = rt::Trim(condicion);
  const String mayus = rt::UCase(t);
  if (mayus.starts_with(u"AND ") || mayus.starts_with(u"OR ")) {
    if (!rt::IsBlank(where))
      where += u" " + condicion;
    else
      where = t.substr(3);
    return;
  }
  if (!rt::IsBlank(where)) where += u" " + conector + u" ";
  where += condicion;
}

String clFunc::ConfigWhere(const String& condicion, const String& accion) {
  if (rt::IsBlank(condicion)) return condicion;
  return detail::silent(condicion, [&] {
    String c = rt::Trim(condicion);
    const String a = rt::Trim(accion);
    const String mayus = rt::UCase(c);
    const bool where = mayus.starts_with(u"WHERE ");
    const bool and_ = mayus.starts_with(u"AND ");
    if (a == u"-WHERE") {
      if (where) c.erase(0, 6);
    } else if (a == u"-AND") {
      if (and_) c.erase(0, 4);
    } else if (a == u"+WHERE") {
      if (!where) c = u"WHERE " + c;
    } else if (a == u"+AND") {
      if (!and_) c = u" AND " + c;
    } else if (a == u"-WA") {
      if (where)
        c.erase(0, 6);
      else if (and_)
        c.erase(0, 4);
    }
    return c;
  });
}

String clFunc::qryLIKE(const String& campo, const String& patron, bool comodinJet) {
  const String p = comodinJet ? rt::Replace(patron, u"%", u"*") : rt::Replace(patron, u"*", u"%");
  return campo + u" LIKE " + p;
}

String clFunc::qryCritLike(const String& campo, const String& valor, bool comillas) {
  const String v = comillas ? sql::QuotedText(valor) : valor;
  if (v.find_first_of(u"*%#?") != String::npos) return campo + u" LIKE " + rt::Replace(v, u"*", u"%");
  return campo + u"=" + v;
}

String clFunc::CrFmulaLike(const String& tabla, const String& campo, const String& valor, bool comillas) {
  const String v = comillas ? sql::QuotedText(valor) : valor;
  const String f = formulaField(tabla, campo);
  if (v.find_first_of(u"*%#?") != String::npos) return f + u" LIKE " + rt::Replace(v, u"%", u"*");
  return f + u"=" + v;
}

bool clFunc::QryTieneComodin(const String& texto) { return texto.find_first_of(u"*%?") != String::npos; }

String clFunc::QrySetComodin(const String& texto) {
  if (!QryTieneComodin(texto)) return texto;
  return rt::Replace(texto, u"*", u"%");
}

String clFunc::qryCritRango(const String& campo, const String& desde, const String& hasta, const String& /*sinUso*/,
                            bool permitirComodin) {
  auto& q = slice<detail::WorkingText>().funQuery;
  q = rangeCondition(*this, campo, desde, hasta, permitirComodin, u" BETWEEN ", u" AND ", false);
  return q;
}

String clFunc::CrFormulaRango(const String& tabla, const String& campo, const String& desde, const String& hasta,
                              bool permitirComodin) {
  auto& q = slice<detail::WorkingText>().funQuery;
  q = rangeCondition(*this, formulaField(tabla, campo), desde, hasta, permitirComodin, u" IN ", u" TO ", true);
  return q;
}

}  // namespace brelmix
