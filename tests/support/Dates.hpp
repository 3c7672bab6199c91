#pragma once
// Short ways to write dates in tests.
#include <cstdint>

#include "brelmix/Date.hpp"

namespace brelmix::test {

inline Date ymd(int32_t y, int32_t m, int32_t d) { return Date::fromParts(y, m, d); }
inline Date at(int32_t y, int32_t m, int32_t d, int32_t h, int32_t n, int32_t s = 0) {
  return Date::fromParts(y, m, d, h, n, s);
}

}  // namespace brelmix::test
