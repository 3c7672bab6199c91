#pragma once
// Where the host settings objects come from: the library's own ParametrosHost, or the
// host's implementation of HostSettings.
//
// Example:
//
//   struct ServerOnly : brelmix::ParametrosHost {   // a host's own settings object
//     int32_t MotorBaseDatos() const override { return 2; }
//   };
//   brelmix::SetHostSettingsFactory([] { return std::make_shared<ServerOnly>(); });
//   brelmix::clToolIni ini;   // the thread's host settings object is now a ServerOnly
//   brelmix::clFunc f;
//   f.FecMotorDb();           // 2
//   brelmix::SetHostSettingsFactory({});   // ParametrosHost again
#include <functional>
#include <memory>

#include "brelmix/HostSettings.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

// Makes the host settings objects of this thread: clToolIni calls it when it is created,
// and Inicializar when the thread has none. A host that brings its own implementation
// installs its factory before it creates its clToolIni, as the example above does.
// An empty factory (the default) makes the library's ParametrosHost; a factory that
// returns nullptr leaves the thread without a host settings object, so that creating a
// clFunc fails (failure 91) as it does after a clToolIni is released.
using HostSettingsFactory = std::function<std::shared_ptr<HostSettings>()>;
BRELMIX_API void SetHostSettingsFactory(HostSettingsFactory factory);
// A new host settings object from this thread's factory.
BRELMIX_API std::shared_ptr<HostSettings> NewHostSettings();

}  // namespace brelmix
