#include "windows/clipboard_keys.hpp"

namespace brelmix::windows {

namespace {
constexpr int32_t kCtrlAlone = 2;
}

bool IsCopyKey(int32_t keyCode, int32_t shift) {
  return keyCode == 122 || ((keyCode == 99 || keyCode == 67) && shift == kCtrlAlone);
}

bool IsPasteKey(int32_t keyCode, int32_t shift) {
  return keyCode == 123 || ((keyCode == 118 || keyCode == 86) && shift == kCtrlAlone);
}

}  // namespace brelmix::windows
