#include "brelmix/HostSettings.hpp"

#include <optional>
#include <utility>

#include "brelmix/HostSettingsFactory.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

bool sameName(StringView a, StringView b) { return rt::UCase(rt::Trim(a)) == rt::UCase(rt::Trim(b)); }

// A whole number written plainly ("2", " 2 "), or nothing.
std::optional<int32_t> wholeNumber(StringView text) {
  String t = rt::Trim(text);
  if (t.empty() || t.size() > 9) return std::nullopt;
  int32_t n = 0;
  size_t i = 0;
  bool negative = t[0] == u'-';
  if (negative) ++i;
  if (i == t.size()) return std::nullopt;
  for (; i < t.size(); ++i) {
    if (!rt::IsDigit(t[i])) return std::nullopt;
    n = n * 10 + (t[i] - u'0');
  }
  return negative ? -n : n;
}

int32_t codeOf(const std::vector<std::pair<String, String>>& params, StringView name, int32_t fallback) {
  for (const auto& [clave, valor] : params)
    if (sameName(clave, name)) return wholeNumber(valor).value_or(fallback);
  return fallback;
}

}  // namespace

void ParametrosHost::AgregarParametro(const String& clave, const String& valor, bool primero) {
  if (primero) parametros_.clear();
  for (auto& p : parametros_) {
    if (sameName(p.first, clave)) {
      p.second = valor;
      return;
    }
  }
  parametros_.emplace_back(clave, valor);
}

void ParametrosHost::IniciarParametros(const Value& valor1, const Value& valor2, const Value& valor3) {
  valores_[0] = valor1;
  valores_[1] = valor2;
  valores_[2] = valor3;
}

int32_t ParametrosHost::MotorBaseDatos() const { return codeOf(parametros_, u"MotorBaseDatos", kDefaultMotor); }

int32_t ParametrosHost::FormatoFechaSql() const {
  return codeOf(parametros_, u"FormatoFechaSql", kDefaultFormatoFecha);
}

void ParametrosHost::FijarArryParam(int16_t a, int16_t b) { arryParam_ = {a, b}; }

String ParametrosHost::Parametro(StringView clave) const {
  for (const auto& [k, v] : parametros_)
    if (sameName(k, clave)) return v;
  return u"";
}

namespace {
HostSettingsFactory& factory() {
  thread_local HostSettingsFactory f;
  return f;
}
}  // namespace

void SetHostSettingsFactory(HostSettingsFactory f) { factory() = std::move(f); }

std::shared_ptr<HostSettings> NewHostSettings() {
  if (const HostSettingsFactory& f = factory()) return f();
  return std::make_shared<ParametrosHost>();
}

const Value& ParametrosHost::Valor(int index) const {
  static const Value empty;
  return index >= 1 && index <= 3 ? valores_[index - 1] : empty;
}

}  // namespace brelmix
