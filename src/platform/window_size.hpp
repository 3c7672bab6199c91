#pragma once
// The smallest size a resizable window keeps.
#include <algorithm>
#include <cstdint>

#include "brelmix/Displays.hpp"

namespace brelmix::platform {

// Grows the outer frame to at least width × height twips, keeping its place; true when it
// had to grow (the window is then given the new bounds).
inline bool GrowToAtLeast(TwipsRect& outer, int32_t width, int32_t height) {
  if (outer.width >= width && outer.height >= height) return false;
  outer.width = std::max(outer.width, width);
  outer.height = std::max(outer.height, height);
  return true;
}

}  // namespace brelmix::platform
