#include "sql/literals.hpp"

#include "brelmix/Error.hpp"

namespace brelmix::sql {

String EvenApostrophes(StringView valor) {
  String out;
  out.reserve(valor.size() + 2);
  size_t i = 0;
  while (i < valor.size()) {
    if (valor[i] != u'\'') {
      out += valor[i++];
      continue;
    }
    size_t run = 0;
    while (i < valor.size() && valor[i] == u'\'') {
      ++run;
      ++i;
    }
    out.append(run % 2 == 0 ? run : run + 1, u'\'');
  }
  return out;
}

String QuotedText(StringView valor) {
  String out = u"'";
  out += EvenApostrophes(valor);
  out += u'\'';
  return out;
}

String ConnectionValue(StringView valor) {
  if (valor.find_first_of(u";'\"") == StringView::npos) return String(valor);
  const bool dobles = valor.find(u'"') != StringView::npos;
  const bool simples = valor.find(u'\'') != StringView::npos;
  const char16_t cierre = dobles && !simples ? u'\'' : u'"';
  String out(1, cierre);
  for (char16_t c : valor) {
    out += c;
    if (c == cierre) out += c;  // only reached when the value holds both kinds of quote
  }
  out += cierre;
  return out;
}

String JetConnectValue(StringView valor) {
  if (valor.find(u']') != StringView::npos)
    raise(errInvalidCall, u"Un valor de la conexión externa no puede contener \"]\"");
  return ConnectionValue(valor);
}

}  // namespace brelmix::sql
