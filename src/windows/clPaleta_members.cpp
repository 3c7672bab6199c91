// clPaleta: the colour palette's controller. Each ShowPaleta makes a new dialog, which
// starts with a white sample and its sliders at the colour of palColor (after the call's
// colour is taken), so that the first slider moved changes one part of that colour
// instead of mixing from black. The sample, and so what accepting untouched gives, stays
// white until a slider, or the standard dialog, changes it.
#include "brelmix/clPaleta.hpp"

#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/text_rules.hpp"
#include "windows/palette_form.hpp"
#include "windows/percentage.hpp"

namespace brelmix {

int32_t clPaleta::palColor() const { return color_; }
void clPaleta::palColor(int32_t valor) { color_ = valor; }

void clPaleta::ShowPaleta(int32_t color) {
  try {
    if (color != windows::kNotGiven) color_ = color;
    windows::PaletteForm frm;
    frm.placeSliders(color_);
    frm.window().showModal();
    if (rt::Val(frm.resultText()) > 0) color_ = frm.window().sampleColour();
    frm.unload();
  } catch (...) {
    detail::reportCurrent(u"Show paleta", detail::kBoxReport);
  }
}

}  // namespace brelmix
