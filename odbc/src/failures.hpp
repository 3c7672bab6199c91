#pragma once
// The failures of the ODBC recordsets, raised with the source "ODBC".
#include <cstdint>

#include "brelmix/String.hpp"

namespace brelmix::odbc::detail {

[[noreturn]] void fail(int32_t number, String description);

}  // namespace brelmix::odbc::detail
