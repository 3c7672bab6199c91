#pragma once
// clPaleta: lets the user mix or pick a colour in a modal dialog.
//
// Example:
//
//   brelmix::clPaleta pal;
//   pal.ShowPaleta(255);   // palColor 255 (pure red), then the modal dialog
//   pal.palColor();        // 255 after Cancel, or the accepted colour
#include <cstdint>

#include "brelmix/Object.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API clPaleta : public Object {
 public:
  // Each member is documented in docs/reference/clPaleta.md. ShowPaleta returns when the
  // user closes the dialog (at once with the default display seam, without a choice).
  int32_t palColor() const;
  void palColor(int32_t valor);
  void ShowPaleta(int32_t color = -1);

 private:
  int32_t color_ = 0;
};

}  // namespace brelmix
