// clPaleta, the palette window, as hosts reach it by name.
#include "windows/windows_registration.hpp"

namespace brelmix {

using automation::opt;

void registerPaletaMembers(automation::Members<clPaleta>& m) {
  m.property(u"palColor", &clPaleta::palColor, &clPaleta::palColor);
  m.method(u"ShowPaleta", &clPaleta::ShowPaleta, opt(u"color", int32_t{-1}));
  m.document(paletaDocs());
}

}  // namespace brelmix
