#include "calc/person_names.hpp"

#include <vector>

#include "runtime/text_rules.hpp"

namespace brelmix::calc {

namespace {

// "LO" is a particle only after "DE" ("DE LO").
bool esParticula(StringView palabra, StringView anterior) {
  static constexpr StringView kParticulas[] = {u"DE", u"DEL", u"LA", u"LOS", u"LAS", u"DI", u"Y", u"DA", u"DOS"};
  const String p = rt::UCase(palabra);
  for (StringView k : kParticulas)
    if (p == k) return true;
  return p == u"LO" && rt::UCase(anterior) == u"DE";
}

std::vector<StringView> palabras(StringView texto) {
  std::vector<StringView> out;
  size_t i = 0;
  while (i < texto.size()) {
    while (i < texto.size() && texto[i] == u' ') ++i;
    const size_t inicio = i;
    while (i < texto.size() && texto[i] != u' ') ++i;
    if (i > inicio) out.push_back(texto.substr(inicio, i - inicio));
  }
  return out;
}

void juntar(String& destino, StringView palabra) {
  if (!destino.empty()) destino += u' ';
  destino += palabra;
}

}  // namespace

GivenNames SeparaNombres(StringView nombres) {
  const std::vector<StringView> p = palabras(nombres);
  GivenNames n;
  size_t i = 0;
  while (i < p.size() && esParticula(p[i], i > 0 ? p[i - 1] : StringView())) juntar(n.primero, p[i++]);
  if (i < p.size()) juntar(n.primero, p[i++]);
  for (; i < p.size(); ++i) juntar(n.segundo, p[i]);
  return n;
}

}  // namespace brelmix::calc
