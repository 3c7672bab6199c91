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

namespace {

// A character a connection-string reader may take for a blank: controls, spaces of every
// width, the no-break and zero-width ones.
bool blankLike(char16_t c) {
  return c <= u' ' || c == u'\u007F' || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
         (c >= u'\u2000' && c <= u'\u200B') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' || c == u'\u205F' ||
         c == u'\u3000' || c == u'\uFEFF';
}

// Whether the providers would read the value written bare after "Keyword=" as something
// else: ";" ends it, a quote opens a quoted value, a leading "=" doubles the one before it
// (and "==" is an "=" inside the keyword), blanks at either end are dropped.
bool needsQuotes(StringView valor) {
  if (valor.empty()) return false;
  return valor.find_first_of(u";'\"") != StringView::npos || valor.front() == u'=' || blankLike(valor.front()) ||
         blankLike(valor.back());
}

}  // namespace

String ConnectionValue(StringView valor) {
  if (!needsQuotes(valor)) return String(valor);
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
