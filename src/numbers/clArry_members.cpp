// clArry: the key/value store over the scripting dictionary.
#include "brelmix/clArry.hpp"

#include "brelmix/Error.hpp"
#include "brelmix/Value.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

namespace {

// The typed getters tell a failure in their own box: the getter's fixed text, the key,
// " ): " and the failure's description; title "Error No." and the number. Then the
// failure is cleared and the getter returns its default.
template <class T, class Body>
T getterReport(StringView fijo, StringView clave, T defecto, Body&& body) {
  try {
    return body();
  } catch (...) {
    String texto(fijo);
    texto += clave;
    texto += u" ): ";
    detail::showOwnBox(texto, u"Error No.");
    return defecto;
  }
}

}  // namespace

clArry::clArry() = default;

// Releasing a store of texts cannot fail, so the box of a failed release ("Error en
// Finalizar Dic: ") never appears.
clArry::~clArry() = default;

Dictionary& clArry::store() {
  if (!dic_) raise(errObjectNotSet);
  return *dic_;
}

bool clArry::holds(const String& clave) const { return dic_ && dic_->Exists(Value(clave)); }

String clArry::storedText(const String& clave) const { return CStr(dic_->Item(Value(clave))); }

bool clArry::DicIniciado() const { return dic_ != nullptr; }

int32_t clArry::ArrCantidad() const {
  return detail::silent(int32_t{0}, [&] { return dic_ ? dic_->Count() : int32_t{0}; });
}

void clArry::Iniciar() {
  try {
    if (!dic_) dic_ = std::make_unique<Dictionary>();
    dic_->RemoveAll();
  } catch (...) {
    detail::reportCurrent(u"ClArry Iniciar", detail::kBoxReport);
  }
}

bool clArry::Existe(const String& clave) {
  return detail::reported(u"", detail::kBoxReport, false, [&] { return !rt::IsBlank(clave) && holds(clave); });
}

void clArry::SetValor(const String& clave, const String& valor, bool limpiar) {
  detail::runSteps(u"ClArry,Ser Valor: " + clave, detail::kBoxAbortRetryIgnore,
                   {[&] {
                      if (!dic_) Iniciar();
                    },
                    [&] {
                      if (limpiar) store().RemoveAll();
                    },
                    [&] { store().Add(Value(clave), Value(valor)); }});
}

void clArry::UpValue(const String& clave, const String& valor) {
  detail::runSteps(u"Arry.Up.Value: " + clave, detail::kBoxAbortRetryIgnore,
                   {[&] {
                      if (!dic_) Iniciar();
                    },
                    [&] {
                      if (store().Exists(Value(clave))) store().Remove(Value(clave));
                    },
                    [&] { store().Add(Value(clave), Value(valor)); }});
}

void clArry::QuitarItem(const String& clave) {
  if (!dic_) return;
  detail::runSteps(u"Arr Quitar: " + clave, detail::kBoxAbortRetryIgnore, {[&] {
                     if (rt::Trim(clave) == u"ALL")
                       store().RemoveAll();
                     else if (store().Exists(Value(clave)))
                       store().Remove(Value(clave));
                   }});
}

String clArry::GetValor(const String& clave) {
  return getterReport(u"Error en función Get Valor ( ", clave, String(),
                      [&] { return holds(clave) ? storedText(clave) : String(); });
}

Currency clArry::GetValMoney(const String& clave) {
  return getterReport(u"Error en función GetVal.Money ( ", clave, Currency(), [&] {
    lastText_ = GetValor(clave);
    if (rt::IsBlank(lastText_) || !rt::IsNumeric(lastText_)) return Currency();
    return Currency::fromDouble(rt::LocaleNumber(lastText_));
  });
}

double clArry::GetValDouble(const String& clave) {
  return getterReport(u"Error en función GetVal.Double ( ", clave, 0.0, [&] {
    lastText_ = GetValor(clave);
    if (rt::IsBlank(lastText_) || !rt::IsNumeric(lastText_)) return 0.0;
    return rt::LocaleNumber(lastText_);
  });
}

int32_t clArry::GetValLong(const String& clave) {
  return getterReport(u"Error en función Get Val long ( ", clave, int32_t{0},
                      [&] { return holds(clave) ? rt::ToLong(rt::Val(storedText(clave))) : int32_t{0}; });
}

bool clArry::GetValBoolean(const String& clave) {
  // The comparison with 0 reads the text as a locale number: any other text fails (13).
  return getterReport(u"Error en función GetVal.Boolean ( ", clave, false,
                      [&] { return holds(clave) && rt::LocaleNumber(storedText(clave)) != 0.0; });
}

}  // namespace brelmix
