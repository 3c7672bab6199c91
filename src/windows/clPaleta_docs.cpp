// The documentation of the members registered in clPaleta_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "windows/windows_registration.hpp"

namespace brelmix {

// Returns a view of a static raw string literal. Worked colours for the formula: red 10 with green
// 20 is 10 + 256 × 20 = 5130. The -1 keep rule matches both the registration's default for color
// and ShowPaleta's kNotGiven check.
std::string_view paletaDocs() {
  return R"doc(
## palColor
The colour last chosen (or set by the host), as a Long: red + 256 × green + 65536 × blue (pure red 255, pure blue 16711680); 0 at start.
fails: None.
example: c = clPaleta.palColor
## ShowPaleta
Lets the user pick a colour in the modal "Paleta de colores" dialog (sliders for red, green and blue, or the standard colour dialog).
The dialog starts with a white sample and the sliders at the red, green and blue of `palColor` (at 0 when it is no colour). Cancelling leaves `palColor` as it was.
- color: A colour stored in `palColor` first; -1 (or omitted) keeps it.
  = -1: keep `palColor`
writes: `palColor` (an accepted colour above 0).
fails: Reports with `MsgErrorModulo` (label "Show paleta", flags 17).
example: clPaleta.ShowPaleta: c = clPaleta.palColor
)doc";
}

}  // namespace brelmix
