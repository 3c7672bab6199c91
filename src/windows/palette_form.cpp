#include "windows/palette_form.hpp"

#include "frame/box_flags.hpp"
#include "frame/handlers.hpp"
#include "runtime/number_format.hpp"

namespace brelmix::windows {

int32_t RgbColour(int32_t red, int32_t green, int32_t blue) { return red + 256 * green + 65536 * blue; }

PaletteForm::PaletteForm() : window_(platform::displays().newPaletteWindow()) { window_->setEvents(this); }

PaletteForm::~PaletteForm() { window_->setEvents(nullptr); }

void PaletteForm::load() {
  window_->load();
  result_ = u"0";
}

PaletteWindow& PaletteForm::window() {
  if (!window_->loaded()) load();
  return *window_;
}

String PaletteForm::resultText() {
  window();
  return result_;
}

void PaletteForm::unload() { window_->unload(); }

void PaletteForm::placeSliders(int32_t colour) {
  if (colour < 0 || colour > 16777215) return;
  PaletteWindow& w = window();
  w.setSliderValue(0, colour & 0xFF);
  w.setSliderValue(1, (colour >> 8) & 0xFF);
  w.setSliderValue(2, (colour >> 16) & 0xFF);
}

void PaletteForm::sliderChanged(int) {
  PaletteWindow& w = window();
  w.setSampleColour(RgbColour(w.sliderValue(0), w.sliderValue(1), w.sliderValue(2)));
}

void PaletteForm::paletteClicked() {
  try {
    PaletteWindow& w = window();
    if (auto chosen = w.chooseColour(w.sampleColour())) w.setSampleColour(*chosen);
  } catch (...) {
    detail::reportCurrent(u"Show Paleta", detail::kBoxReport);
  }
}

void PaletteForm::acceptClicked() {
  try {
    result_ = rt::IntegerToText(window().sampleColour());
    window().hide();
  } catch (...) {
    detail::reportCurrent(u"aceptar", detail::kBoxReport);
  }
}

void PaletteForm::cancelClicked() {
  try {
    result_ = u"0";
    window().hide();
  } catch (...) {
    // ignored
  }
}

}  // namespace brelmix::windows
