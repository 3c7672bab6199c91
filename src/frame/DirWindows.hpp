#pragma once
#include "brelmix/String.hpp"

namespace brelmix::detail {

// The system folder in the Windows form with one trailing "\" (and "Temp\" after it when
// conTemp is true); "" when it cannot be obtained or is longer than 259 characters.
String DirWindows(bool conTemp);

}  // namespace brelmix::detail
