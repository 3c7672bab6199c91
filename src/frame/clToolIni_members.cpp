#include "brelmix/clToolIni.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "binding/convert.hpp"
#include "brelmix/HostSettingsFactory.hpp"
#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "frame/module_state.hpp"

namespace brelmix {

using detail::mdTool;

clToolIni::clToolIni() { setThreadHostSettings(NewHostSettings()); }

clToolIni::~clToolIni() { setThreadHostSettings(nullptr); }

void clToolIni::Inicializar(const Dictionary::Entries& parametros, const Value& valor1, const Value& valor2,
                            const Value& valor3) {
  try {
    auto& host = mdTool().gObjParametros;
    if (!host) setThreadHostSettings(NewHostSettings());
    if (!host) raise(errObjectNotSet);
    // The texts first, then the whole batch in one change, so that a thread that copies
    // these settings never sees half a batch. Pairs read before a failure are still passed.
    std::vector<std::pair<String, String>> pairs;
    std::exception_ptr failure;
    try {
      // A late-bound caller's Nothing: reading it fails here, as an object variable that
      // is not set does, and is reported like any other failure of this member.
      if (&parametros == &automation::nothingDictionary()) raise(errObjectNotSet);
      for (const auto& [clave, valor] : parametros) pairs.emplace_back(CStr(clave), CStr(valor));
    } catch (...) {
      failure = std::current_exception();
    }
    {
      detail::HostSettingsChange change;
      host->IniciarParametros(valor1, valor2, valor3);
      for (size_t i = 0; i < pairs.size(); ++i) host->AgregarParametro(pairs[i].first, pairs[i].second, i == 0);
    }
    if (failure) std::rethrow_exception(failure);
  } catch (...) {
    detail::reportCurrent(u"Iniciando varibales Publicas Tool.Ini", detail::kBoxReport);
  }
}

void clToolIni::SetArryParam(int16_t a, int16_t b) {
  try {
    if (auto& host = mdTool().gObjParametros) {
      detail::HostSettingsChange change;
      host->FijarArryParam(a, b);
    } else {
      raise(errObjectNotSet);
    }
  } catch (...) {
    // ignored silently
  }
}

}  // namespace brelmix
