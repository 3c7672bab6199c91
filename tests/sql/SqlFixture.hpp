#pragma once
// The platform doubles plus a clFunc, and clFunc objects created under other engine and
// server date-style codes of the host settings.
#include <memory>

#include "brelmix/clFunc.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {

class SqlTest : public PlatformTest {
 protected:
  std::unique_ptr<clFunc> funcFor(int32_t motor, int32_t formatoFecha) {
    toolIni->Inicializar({{Value(u"MotorBaseDatos"), Value(motor)}, {Value(u"FormatoFechaSql"), Value(formatoFecha)}});
    return std::make_unique<clFunc>();
  }

  clFunc fn;  // engine 1, date-format code 1 (the host settings' defaults)
};

}  // namespace brelmix::test
