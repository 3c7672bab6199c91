#pragma once
// The common error report.
#include <cstdint>

#include "brelmix/Error.hpp"
#include "brelmix/String.hpp"

namespace brelmix::detail {

// Builds the report of the failure being handled into gMsgError, shows it with the given
// flags when mostrar is true, and returns gRespError: 0 retry, 1 skip, -1 abandon.
int32_t MsgErrorModulo(int32_t numero, const Error& falla, StringView etiqueta, int32_t botones, bool mostrar);

}  // namespace brelmix::detail
