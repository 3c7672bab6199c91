#pragma once
// FrmPal's own behaviour: the sliders mix the sample colour, the palette button opens the
// standard colour dialog at the sample colour, Accept and Cancel set the result text and
// hide the dialog. The result text ("0" for no choice, else the accepted colour) is set
// to "0" whenever the dialog is loaded.
#include <cstdint>
#include <memory>

#include "brelmix/Displays.hpp"
#include "brelmix/String.hpp"

namespace brelmix::windows {

// red + 256 * green + 65536 * blue.
int32_t RgbColour(int32_t red, int32_t green, int32_t blue);

class PaletteForm final : private PaletteWindow::Events {
 public:
  PaletteForm();
  ~PaletteForm() override;
  PaletteForm(const PaletteForm&) = delete;
  PaletteForm& operator=(const PaletteForm&) = delete;

  // The window, loaded first when it is not.
  PaletteWindow& window();
  // Places the sliders at a colour's red, green and blue; a value that is no colour
  // (below 0 or above 16777215) leaves them at 0. The sample stays as it is.
  void placeSliders(int32_t colour);
  // The result text (of a freshly loaded dialog when the dialog was closed).
  String resultText();
  void unload();

 private:
  void load();
  void sliderChanged(int slider) override;
  void paletteClicked() override;
  void acceptClicked() override;
  void cancelClicked() override;
  void closed() override {}

  std::unique_ptr<PaletteWindow> window_;
  String result_ = u"0";
};

}  // namespace brelmix::windows
