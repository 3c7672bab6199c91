#pragma once
// clPaleta: lets the user mix or pick a colour in a modal dialog.
#include <cstdint>

#include "brelmix/Object.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API clPaleta : public Object {
 public:
  // red + 256 * green + 65536 * blue.
  int32_t palColor() const;
  void palColor(int32_t valor);
  // Shows the dialog modally; -1 keeps palColor. An accepted colour above 0 becomes
  // palColor.
  void ShowPaleta(int32_t color = -1);

 private:
  int32_t color_ = 0;
};

}  // namespace brelmix
