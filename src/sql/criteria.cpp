#include "sql/criteria.hpp"

#include "runtime/text_rules.hpp"
#include "sql/literals.hpp"

namespace brelmix::sql {

namespace {

// "{" + table + "." + field + "}", the field of a report formula.
String formulaField(const String& tabla, const String& campo) { return u"{" + tabla + u"." + campo + u"}"; }

// The range condition of a statement and of a report formula, which differ only in their
// words and wildcards.
String rangeCondition(const String& campo, const String& desde, const String& hasta, bool permitirComodin,
                      StringView entre, StringView y, bool comodinJet) {
  const bool hayDesde = !rt::IsBlank(desde);
  const bool hayHasta = !rt::IsBlank(hasta);
  if (hayDesde && hayHasta) return campo + String(entre) + QuotedText(desde) + String(y) + QuotedText(hasta);
  if (!hayDesde && !hayHasta) return String();
  const String& cota = hayDesde ? desde : hasta;
  if (permitirComodin && cota.find(u'*') != String::npos) return Like(campo, QuotedText(cota), comodinJet);
  return campo + u"=" + QuotedText(cota);
}

// A value is a pattern for the LIKE criteria when it holds any of these ("#" included,
// unlike HasWildcard).
bool isPattern(const String& v) { return v.find_first_of(u"*%#?") != String::npos; }

}  // namespace

String Comparison(const String& campo, const String& valor, Comparator comparacion, const String& valor2,
                  const Literal& literal) {
  switch (comparacion) {
    case Comparator::Condition: return valor;
    case Comparator::NotEqual: return campo + u"<>" + literal(valor);
    case Comparator::Greater: return campo + u">" + literal(valor);
    case Comparator::GreaterOrEqual: return campo + u">=" + literal(valor);
    case Comparator::Less: return campo + u"<" + literal(valor);
    case Comparator::LessOrEqual: return campo + u"<=" + literal(valor);
    case Comparator::Like: return Like(campo, literal(valor), false);
    case Comparator::Between:
      if (valor2 == u"??") return campo + u" BETWEEN " + valor;
      return campo + u" BETWEEN " + literal(valor) + u" AND " + literal(valor2);
    case Comparator::In: return campo + u" IN (" + valor + u")";
    case Comparator::NotIn: return campo + u" NOT IN (" + valor + u")";
    case Comparator::Equal: break;
  }
  return campo + u"=" + literal(valor);
}

void AddWhere(String& criterios, const WhereEntry& e, const Literal& literal) {
  if (e.reiniciar) criterios.clear();
  if ((e.omitirVacio && rt::IsBlank(e.valor)) || e.valor == u"??") return;
  if (!rt::IsBlank(criterios)) criterios += u" " + e.conector + u" ";
  criterios += Comparison(e.campo, e.valor, e.comparacion, e.valor2, literal);
}

void JoinWhere(String& criterios, const String& condicion, const String& conector) {
  const String t = rt::Trim(condicion);
  const String mayus = rt::UCase(t);
  if (mayus.starts_with(u"AND ") || mayus.starts_with(u"OR ")) {
    if (!rt::IsBlank(criterios))
      criterios += u" " + condicion;
    else
      criterios = t.substr(3);
    return;
  }
  if (!rt::IsBlank(criterios)) criterios += u" " + conector + u" ";
  criterios += condicion;
}

String LeadingKeyword(const String& condicion, const String& accion) {
  if (rt::IsBlank(condicion)) return condicion;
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
}

String Like(const String& campo, const String& patron, bool comodinJet) {
  const String p = comodinJet ? rt::Replace(patron, u"%", u"*") : rt::Replace(patron, u"*", u"%");
  return campo + u" LIKE " + p;
}

String LikeOrEqual(const String& campo, const String& valor, bool comillas) {
  const String v = comillas ? QuotedText(valor) : valor;
  if (isPattern(v)) return campo + u" LIKE " + rt::Replace(v, u"*", u"%");
  return campo + u"=" + v;
}

String FormulaLikeOrEqual(const String& tabla, const String& campo, const String& valor, bool comillas) {
  const String v = comillas ? QuotedText(valor) : valor;
  const String f = formulaField(tabla, campo);
  if (isPattern(v)) return f + u" LIKE " + rt::Replace(v, u"%", u"*");
  return f + u"=" + v;
}

bool HasWildcard(const String& texto) { return texto.find_first_of(u"*%?") != String::npos; }

String PercentWildcards(const String& texto) {
  if (!HasWildcard(texto)) return texto;
  return rt::Replace(texto, u"*", u"%");
}

String Range(const String& campo, const String& desde, const String& hasta, bool permitirComodin) {
  return rangeCondition(campo, desde, hasta, permitirComodin, u" BETWEEN ", u" AND ", false);
}

String FormulaRange(const String& tabla, const String& campo, const String& desde, const String& hasta,
                    bool permitirComodin) {
  return rangeCondition(formulaField(tabla, campo), desde, hasta, permitirComodin, u" IN ", u" TO ", true);
}

}  // namespace brelmix::sql
