// The display seam: by default windows that keep what they are given and show nothing, so
// that a host without a windowing toolkit runs the window classes unchanged.
#include "brelmix/Displays.hpp"

#include <array>

#include "brelmix/Error.hpp"
#include "platform/chart_state.hpp"
#include "platform/unseen_window.hpp"
#include "runtime/thread_seam.hpp"

namespace brelmix {

Window::~Window() = default;
Displays::~Displays() = default;

// Raises errInvalidCall with a fixed message instead of a bare code.
void raiseUnplayableClip() { raise(errInvalidCall, u"No se puede reproducir el archivo de animación"); }
void raiseInvalidPicture() { raise(errInvalidPicture); }

namespace {

using platform::detail::Unseen;

// A screen of 1024 x 768 pixels at 15 twips a pixel.
constexpr TwipsSize kScreen{15360, 11520};

// Keeps only what the progress window is told. All fields sit in one Data value so that reset
// restores every default by assignment.
class ProgressState : public ProgressWindow {
 protected:
  void reset() { d_ = Data(); }

 public:
  void setLeft(int32_t twips) override { d_.left = twips; }
  void setTop(int32_t twips) override { d_.top = twips; }
  void setHeight(int32_t twips) override { d_.height = twips; }
  // Each Label value selects its own slot in the four-slot labels array.
  void setLabel(Label label, StringView text) override { d_.labels[static_cast<size_t>(label)] = String(text); }
  void repaint(Label) override {}
  // at() maps a Bar value to its slot, and both reads and writes go through it.
  int32_t barMinimum(Bar bar) const override { return at(bar).minimum; }
  int32_t barMaximum(Bar bar) const override { return at(bar).maximum; }
  void setBarMinimum(Bar bar, int32_t value) override { at(bar).minimum = value; }
  void setBarMaximum(Bar bar, int32_t value) override { at(bar).maximum = value; }
  void setBarValue(Bar bar, int32_t value) override { at(bar).value = value; }
  int32_t barValue(Bar bar) const override { return at(bar).value; }
  bool barVisible(Bar bar) const override { return at(bar).visible; }
  void setBarVisible(Bar bar, bool visible) override { at(bar).visible = visible; }
  // Nothing is played, so any clip opens.
  void openClip(StringView) override {}
  void playClip() override {}
  void closeClip() override {}
  // Only visibility is stored, since opening, playing and closing keep no clip state.
  bool clipVisible() const override { return d_.clipVisible; }
  void setClipVisible(bool visible) override { d_.clipVisible = visible; }

 private:
  struct BarState {
    int32_t minimum = 0;
    int32_t maximum = 100;
    int32_t value = 0;
    bool visible = true;
  };
  struct Data {
    // Starts at the origin, 1760 twips high; setLeft, setTop and setHeight only overwrite these
    // numbers.
    int32_t left = 0, top = 0, height = 1760;
    std::array<String, 4> labels;
    // Both bars range from 0 to 100 at value 0; the first starts shown and the second hidden.
    std::array<BarState, 2> bars{BarState{}, BarState{0, 100, 0, false}};
    bool clipVisible = false;
  };
  BarState& at(Bar bar) { return d_.bars[static_cast<size_t>(bar)]; }
  const BarState& at(Bar bar) const { return d_.bars[static_cast<size_t>(bar)]; }

  Data d_;
};

// Keeps only the last text set; events are ignored because nothing ever fires.
class MessageState : public MessageWindow {
 protected:
  void reset() { text_.clear(); }

 public:
  void setEvents(Events*) override {}
  void setText(StringView text) override { text_ = String(text); }
  void repaintText() override {}

 private:
  String text_;
};

class PaletteState : public PaletteWindow {
 protected:
  // Restores the sample to the same starting colour as the field's initialiser and sets all three
  // sliders to 0.
  void reset() {
    sample_ = 16777215;
    sliders_ = {};
  }

 public:
  void setEvents(Events*) override {}
  // No user to choose: the dialog ends at once without a choice.
  void showModal() override {}
  // std::array::at checks the index, so a slider outside 0..2 throws std::out_of_range rather than
  // raising a library error.
  int32_t sliderValue(int slider) const override { return sliders_.at(static_cast<size_t>(slider)); }
  void setSliderValue(int slider, int32_t value) override { sliders_.at(static_cast<size_t>(slider)) = value; }
  int32_t sampleColour() const override { return sample_; }
  void setSampleColour(int32_t colour) override { sample_ = colour; }
  // With no user to pick, every call reports that no colour was chosen.
  std::optional<int32_t> chooseColour(int32_t) override { return std::nullopt; }

 private:
  int32_t sample_ = 16777215;
  std::array<int32_t, 3> sliders_{};
};

// Keeps only geometry: the name and the pictures are discarded, so nothing about them can be read
// back.
class PhotoState : public PhotoWindow {
 protected:
  void reset() { d_ = Data(); }

 public:
  void setEvents(Events*) override {}
  void setName(StringView) override {}
  void setPicture(Control, StringView) override {}
  void clearPicture(Control) override {}
  TwipsRect controlBounds(Control control) const override { return d_.controls[static_cast<size_t>(control)]; }
  void setControlBounds(Control control, TwipsRect bounds) override {
    d_.controls[static_cast<size_t>(control)] = bounds;
  }
  TwipsRect bounds() const override { return d_.bounds; }
  void setBounds(TwipsRect bounds) override { d_.bounds = bounds; }
  bool minimised() const override { return false; }
  // No frame: the client area is the whole window.
  TwipsSize clientSize() const override { return {d_.bounds.width, d_.bounds.height}; }
  // Always the fixed 1024 x 768 screen, whatever the bounds.
  TwipsSize screenSize() const override { return kScreen; }

 private:
  struct Data {
    // Centred on kScreen with integer division: left (15360 - 6000) / 2 = 4680 and top (11520 -
    // 2415) / 2 = 4552.
    TwipsRect bounds{(kScreen.width - 6000) / 2, (kScreen.height - 2415) / 2, 6000, 2415};
    // A 375-high strip across the top, then two panes from y 360 whose height 2055 ends at the
    // window's 2415. The left pane is 2000 wide and the right pane starts at 2040 and ends at 2040
    // + 3960 = 6000.
    std::array<TwipsRect, 3> controls{TwipsRect{0, 0, 6000, 375}, TwipsRect{0, 360, 2000, 2055},
                                      TwipsRect{2040, 360, 3960, 2055}};
  };
  Data d_;
};

// Adds to ChartState only the event hook and the modal call; its reset hands over to resetState.
class ChartDefault : public platform::detail::ChartState {
 protected:
  void reset() { resetState(); }

 public:
  void setEvents(Events*) override {}
  // No user to close it: shown, and the call returns at once.
  void showModal() override { show(); }
};

// Each call builds a new, separate window by wrapping one of the state classes above in Unseen, so
// windows share no state.
class UnseenDisplays final : public Displays {
 public:
  std::unique_ptr<ProgressWindow> newProgressWindow() override { return std::make_unique<Unseen<ProgressState>>(); }
  std::unique_ptr<MessageWindow> newMessageWindow() override { return std::make_unique<Unseen<MessageState>>(); }
  std::unique_ptr<PaletteWindow> newPaletteWindow() override { return std::make_unique<Unseen<PaletteState>>(); }
  std::unique_ptr<PhotoWindow> newPhotoWindow() override { return std::make_unique<Unseen<PhotoState>>(); }
  std::unique_ptr<ChartWindow> newChartWindow() override { return std::make_unique<Unseen<ChartDefault>>(); }
};

using Seam = rt::detail::ThreadSeam<Displays, UnseenDisplays>;

}  // namespace

namespace platform {

// Gives the Displays the seam currently holds; UnseenDisplays is the seam's default type.
Displays& displays() { return Seam::current(); }
// Installing replaces the default for later calls to displays().
void setDisplays(std::shared_ptr<Displays> displays) { Seam::install(std::move(displays)); }

}  // namespace platform

}  // namespace brelmix
