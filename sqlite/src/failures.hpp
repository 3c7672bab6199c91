#pragma once
// The failures of the SQLite recordsets, raised with the source "SQLite".
#include <cstdint>

#include "brelmix/String.hpp"

namespace brelmix::sqlite::detail {

[[noreturn]] void fail(int32_t number, String description);

}  // namespace brelmix::sqlite::detail
