// The Python module brelmix: every class the library registers, reached by late binding.
#include <pybind11/pybind11.h>

#include "brelmix/Automation.hpp"
#include "brelmix/HostSettings.hpp"
#include "brelmix/MessageBox.hpp"
#include "brelmix/RegionalSettings.hpp"
#include "errors.hpp"
#include "message_box.hpp"
#include "objects.hpp"
#include "recordsets.hpp"
#include "values.hpp"

namespace py = pybind11;
using namespace brelmix;
using namespace brelmix::python;

namespace {

void defineSettings(py::module_& m) {
  m.def(
      "set_locale",
      [](const std::string& locale) {
        if (locale == "point")
          platform::setRegional(RegionalSettings::pointLocale());
        else if (locale == "comma")
          platform::setRegional(RegionalSettings::commaLocale());
        else if (locale == "system")
          platform::resetRegional();
        else
          throw py::value_error("the locale is 'point', 'comma' or 'system'");
      },
      py::arg("locale"), R"(set_locale(locale)

This thread's regional settings: 'point' (decimal point, comma grouping), 'comma' (decimal
comma, point grouping), both with day-first dates and Spanish month names, or 'system'
(the process locale, the default).)");
}

}  // namespace

PYBIND11_MODULE(brelmix, m) {
  py::options options;
  options.disable_function_signatures();  // each member's doc is its signature as hosts write it
  m.doc() = R"(The Brelmix library by late binding: every class the library registers, with its members.

    import brelmix
    f = brelmix.clFunc()                    # or brelmix.CreateObject("Brelmix.clFunc")
    f.DigitoNit("800123456")
    help(brelmix.clFunc)                    # members and their signatures

Values convert by the classic rules (int, float, str, bool, decimal.Decimal for Currency,
datetime.date/datetime for Date, None for Null, brelmix.Empty, brelmix.Nothing); failures
are raised as brelmix.Error with the classic number and the Spanish description. The
module creates one clToolIni at import (brelmix.toolini) and keeps it, as a host
application does: a clFunc needs the host settings object it holds. Releasing any other
clToolIni releases the host settings object too, as it always has.

Threads: the library's state is per thread. The thread that imports the module holds the
interpreter's host settings (brelmix.toolini); every other thread, on its first use of the
library, starts with its own copy of them as they stand then, so brelmix.clFunc() works
on any thread. Message boxes (set_message_box), regional settings (set_locale) and the
other settings are per thread too: a thread pool sets them in each thread, for example
with ThreadPoolExecutor(initializer=...).)";
  m.attr("__version__") = BRELMIX_VERSION;
  defineErrors(m);
  defineValues(m);
  defineObjects(m);
  defineMessageBoxes(m);
  defineSettings(m);
  installRecordsets();
  // The host settings object lives while this clToolIni does: for the interpreter's life.
  static py::object* toolIni = new py::object(wrap(CreateObject(u"Brelmix.clToolIni")));
  m.attr("toolini") = *toolIni;
  // Every other thread starts with a copy of this thread's host settings on its first use,
  // so that a clFunc can be made on any thread (thread pools, servers, GUI workers).
  shareHostSettingsWithNewThreads();
  // Boxes answered by Python are released while the interpreter still runs.
  py::module_::import("atexit").attr("register")(py::cpp_function([] { platform::setMessageBox(nullptr); }));
}
