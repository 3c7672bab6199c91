#pragma once
// The library's copy and paste keys, as a key-down event gives them: the virtual key code
// and the shift-state bits (1 Shift, 2 Ctrl, 4 Alt).
#include <cstdint>

namespace brelmix::windows {

// F11, or 67/99 with Ctrl alone (67 is the C key; 99, the code of "c", is the keypad's 3).
bool IsCopyKey(int32_t keyCode, int32_t shift);
// F12, or 86/118 with Ctrl alone (86 is the V key; 118, the code of "v", is F7).
bool IsPasteKey(int32_t keyCode, int32_t shift);

}  // namespace brelmix::windows
