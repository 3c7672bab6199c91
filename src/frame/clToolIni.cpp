#include "brelmix/clToolIni.hpp"

#include "binding/convert.hpp"
#include "brelmix/HostSettingsFactory.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/module_state.hpp"

namespace brelmix {

using detail::mdTool;

clToolIni::clToolIni() { mdTool().gObjParametros = NewHostSettings(); }

clToolIni::~clToolIni() { mdTool().gObjParametros.reset(); }

void clToolIni::Inicializar(const Dictionary::Entries& parametros, const Value& valor1, const Value& valor2,
                            const Value& valor3) {
  try {
    auto& host = mdTool().gObjParametros;
    if (!host) host = NewHostSettings();
    if (!host) raise(errObjectNotSet);
    host->IniciarParametros(valor1, valor2, valor3);
    // A late-bound caller's Nothing: reading it fails here, as an object variable that is
    // not set does, and is reported like any other failure of this member.
    if (&parametros == &automation::nothingDictionary()) raise(errObjectNotSet);
    for (size_t i = 0; i < parametros.size(); ++i)
      host->AgregarParametro(CStr(parametros[i].first), CStr(parametros[i].second), i == 0);
  } catch (...) {
    detail::reportCurrent(u"Iniciando varibales Publicas Tool.Ini", detail::kBoxReport);
  }
}

void clToolIni::SetArryParam(int16_t a, int16_t b) {
  try {
    if (auto& host = mdTool().gObjParametros) host->FijarArryParam(a, b);
    else raise(errObjectNotSet);
  } catch (...) {
    // ignored silently
  }
}

}  // namespace brelmix
