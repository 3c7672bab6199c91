/*
 * Test doubles for the five display windows, each recording its operations in one DisplayLog
 * shared by every window a RecordingDisplays makes, so a test can read the order of calls across
 * windows. Setters log and then store what they are given; getters only read that stored state and
 * log nothing. The controllers call RecordingDisplays' new…Window methods, which hand the
 * controller ownership and keep a raw pointer to the newest window of each kind. A test then plays
 * the user through that pointer, by firing the Events the controller registered or, for the
 * palette, by a script that runs inside showModal.
 */
#pragma once
// Displays that record every operation in one log (in order, across windows) and keep the
// state they are given, so a test reads what a user would see. Operations can be told to
// fail a number of times; a test plays the user by firing a window's events.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "brelmix/Displays.hpp"
#include "brelmix/Error.hpp"
#include "tests/support/DisplayLog.hpp"
#include "tests/support/RecordingChartWindow.hpp"

namespace brelmix::test {

// Holds four labels and two bars indexed by the Label and Bar enums, so it relies on those enums
// counting from 0 with no gaps.
class RecordingProgress : public Recorded<ProgressWindow> {
 public:
  using Recorded::Recorded;
  struct BarState {
    int32_t minimum = 0, maximum = 100, value = 0;
    bool visible = true;
  };
  std::array<String, 4> labels;
  // The main bar starts shown and the second bar starts hidden; both run from 0 to 100.
  std::array<BarState, 2> bars{BarState{}, BarState{0, 100, 0, false}};
  bool clipVisible_ = false;
  String clip;
  bool playing = false;
  // Left and top start at -1, meaning never set; reset leaves them as they are, along with the
  // clip name.
  int32_t left = -1, top = -1, height = 1760;

  // Restores what one use of the window changes, so a reloaded window shows default labels and
  // bars.
  void reset() override {
    labels = {};
    bars = {BarState{}, BarState{0, 100, 0, false}};
    // The chained assignment clears both the clip's visibility and its playing flag.
    clipVisible_ = playing = false;
    height = 1760;
  }
  String label(Label l) const { return labels[static_cast<size_t>(l)]; }
  BarState& bar(Bar b) { return bars[static_cast<size_t>(b)]; }
  const BarState& bar(Bar b) const { return bars[static_cast<size_t>(b)]; }

  void setLeft(int32_t twips) override {
    // The second argument names the operation; it is the key that tests use in log.failures to
    // make that operation fail.
    log_.record("left " + std::to_string(twips), "setLeft");
    left = twips;
  }
  void setTop(int32_t twips) override {
    log_.record("top " + std::to_string(twips), "setTop");
    top = twips;
  }
  void setHeight(int32_t twips) override {
    log_.record("height " + std::to_string(twips), "setHeight");
    height = twips;
  }
  void setLabel(Label l, StringView text) override {
    log_.record(name(l) + "=" + toUtf8(text), "setLabel");
    labels[static_cast<size_t>(l)] = String(text);
  }
  // Repainting changes no state, so only the log shows that it happened.
  void repaint(Label l) override { log_.record("repaint " + name(l), "repaint"); }
  int32_t barMinimum(Bar b) const override { return bar(b).minimum; }
  int32_t barMaximum(Bar b) const override { return bar(b).maximum; }
  void setBarMinimum(Bar b, int32_t v) override {
    log_.record(name(b) + ".min " + std::to_string(v), "setBarMinimum");
    bar(b).minimum = v;
  }
  void setBarMaximum(Bar b, int32_t v) override {
    log_.record(name(b) + ".max " + std::to_string(v), "setBarMaximum");
    bar(b).maximum = v;
  }
  void setBarValue(Bar b, int32_t v) override {
    log_.record(name(b) + " " + std::to_string(v), "setBarValue");
    bar(b).value = v;
  }
  int32_t barValue(Bar b) const override { return bar(b).value; }
  bool barVisible(Bar b) const override { return bar(b).visible; }
  void setBarVisible(Bar b, bool v) override {
    log_.record(name(b) + (v ? " shown" : " hidden"), "setBarVisible");
    bar(b).visible = v;
  }
  void openClip(StringView file) override {
    log_.record("openClip " + toUtf8(file), "openClip");
    clip = String(file);
  }
  void playClip() override {
    log_.record("playClip");
    playing = true;
  }
  void closeClip() override {
    log_.record("closeClip");
    playing = false;
  }
  bool clipVisible() const override { return clipVisible_; }
  void setClipVisible(bool v) override {
    log_.record(v ? "clip shown" : "clip hidden", "setClipVisible");
    clipVisible_ = v;
  }

  // These names are the text the log shows, for example "LabMsg=Hola". The array follows the enum
  // order.
  static std::string name(Label l) {
    static const char* names[] = {"LabTit", "LabMsg", "LabReg", "LabPor"};
    return names[static_cast<size_t>(l)];
  }
  // Every bar other than Main is named Pb2.
  static std::string name(Bar b) { return b == Bar::Main ? "Pb1" : "Pb2"; }
};

// Stores the registered Events so that a test can fire doubleClicked as the user would.
class RecordingMessage : public Recorded<MessageWindow> {
 public:
  using Recorded::Recorded;
  Events* events = nullptr;
  String text;
  void reset() override { text.clear(); }
  void setEvents(Events* e) override { events = e; }
  void setText(StringView t) override {
    log_.record("text=" + toUtf8(t), "setText");
    text = String(t);
  }
  void repaintText() override { log_.record("repaintText"); }
};

// Holds three slider values and a sample colour. The dialog's behaviour comes from user, which
// runs inside showModal, and from dialogAnswer, which is what the standard colour dialog returns.
class RecordingPalette : public Recorded<PaletteWindow> {
 public:
  using Recorded::Recorded;
  Events* events = nullptr;
  std::array<int32_t, 3> sliders{};
  // 16777215 is 255 + 256·255 + 65536·255, the colour the palette tests call white.
  int32_t sample = 16777215;
  // What the user does while the dialog is shown; the colour dialog's answer.
  std::function<void(RecordingPalette&)> user;
  // An empty answer means the user cancelled the standard dialog.
  std::optional<int32_t> dialogAnswer;
  int32_t dialogInitial = -1;

  // The user script and the dialog answer survive a reset. They are replaced only when
  // RecordingDisplays makes a new palette.
  void reset() override {
    sliders = {};
    sample = 16777215;
  }
  // The user moves a slider.
  void move(int slider, int32_t value) {
    sliders[static_cast<size_t>(slider)] = value;
    events->sliderChanged(slider);
  }
  void setEvents(Events* e) override { events = e; }
  // The user script runs synchronously inside showModal. Its clicks therefore reach the controller
  // while the controller is still waiting on the modal call, as they would with a real modal
  // dialog.
  void showModal() override {
    log_.record("showModal");
    visible_ = true;
    if (user) user(*this);
  }
  int32_t sliderValue(int slider) const override { return sliders[static_cast<size_t>(slider)]; }
  // This call is not logged, so a controller can place the sliders without adding log entries; the
  // palette tests depend on that. `at` throws std::out_of_range for a slider outside 0 to 2.
  void setSliderValue(int slider, int32_t value) override { sliders.at(static_cast<size_t>(slider)) = value; }
  int32_t sampleColour() const override { return sample; }
  void setSampleColour(int32_t c) override {
    log_.record("sample " + std::to_string(c), "setSampleColour");
    sample = c;
  }
  // Records the starting colour so a test can check what the dialog opened with, then returns the
  // preset answer.
  std::optional<int32_t> chooseColour(int32_t initial) override {
    log_.record("chooseColour " + std::to_string(initial), "chooseColour");
    dialogInitial = initial;
    return dialogAnswer;
  }
};

// The window's outer rectangle is its client area plus a fixed frame of 120 by 405 twips. Both the
// client size and the screen size are derived or fixed, so layout results can be worked out by
// hand.
class RecordingPhoto : public Recorded<PhotoWindow> {
 public:
  using Recorded::Recorded;
  // The frame around the client area.
  static constexpr int32_t kFrameWidth = 120, kFrameHeight = 405;
  static constexpr TwipsSize kScreen{19200, 14400};

  Events* events = nullptr;
  String name;
  // Indexed by Control in enum order: the name, photo and signature boxes.
  std::array<String, 3> pictures;  // "" for none
  std::array<TwipsRect, 3> controls{};
  TwipsRect outer{};
  bool isMinimised = false;

  // Lays out a 6000 by 2415 client area: a name strip 375 high, then the photo and signature boxes
  // from top 360. The outer size becomes 6120 by 2820 once the frame is added.
  void reset() override {
    name.clear();
    pictures = {};
    controls = {TwipsRect{0, 0, 6000, 375}, TwipsRect{0, 360, 2000, 2055}, TwipsRect{2040, 360, 3960, 2055}};
    outer = {0, 0, 6000 + kFrameWidth, 2415 + kFrameHeight};
  }
  String picture(Control c) const { return pictures[static_cast<size_t>(c)]; }
  TwipsRect control(Control c) const { return controls[static_cast<size_t>(c)]; }

  void setEvents(Events* e) override { events = e; }
  void setName(StringView text) override {
    log_.record("name=" + toUtf8(text), "setName");
    name = String(text);
  }
  void setPicture(Control c, StringView file) override {
    log_.record("picture " + std::to_string(static_cast<int>(c)) + " " + toUtf8(file), "setPicture");
    pictures[static_cast<size_t>(c)] = String(file);
  }
  void clearPicture(Control c) override {
    log_.record("clear " + std::to_string(static_cast<int>(c)), "clearPicture");
    pictures[static_cast<size_t>(c)].clear();
  }
  TwipsRect controlBounds(Control c) const override { return control(c); }
  void setControlBounds(Control c, TwipsRect r) override {
    log_.record("bounds " + std::to_string(static_cast<int>(c)), "setControlBounds");
    controls[static_cast<size_t>(c)] = r;
  }
  TwipsRect bounds() const override { return outer; }
  void setBounds(TwipsRect r) override {
    log_.record("window " + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
                    std::to_string(r.height),
                "setBounds");
    outer = r;
  }
  bool minimised() const override { return isMinimised; }
  // Example: an outer size of 9120 by 5405 gives a client area of 9000 by 5000.
  TwipsSize clientSize() const override { return {outer.width - kFrameWidth, outer.height - kFrameHeight}; }
  TwipsSize screenSize() const override { return kScreen; }
};

// The five window pointers always refer to the newest window of each kind. made counts windows of
// every kind, so a test can prove a window was reused rather than remade.
class RecordingDisplays : public Displays {
 public:
  DisplayLog log;
  // The windows made last (owned by the controllers).
  RecordingProgress* progress = nullptr;
  RecordingMessage* message = nullptr;
  RecordingPalette* palette = nullptr;
  RecordingPhoto* photo = nullptr;
  RecordingChartWindow* chart = nullptr;
  int made = 0;
  // Set up each palette before it is shown.
  std::function<void(RecordingPalette&)> paletteUser;
  std::optional<int32_t> paletteDialogAnswer;

  std::unique_ptr<ProgressWindow> newProgressWindow() override { return make(progress); }
  std::unique_ptr<MessageWindow> newMessageWindow() override { return make(message); }
  // Copies the current script and answer into each new palette. This lets a test change them
  // between dialogs, since the controllers make a new palette for every showing.
  std::unique_ptr<PaletteWindow> newPaletteWindow() override {
    auto w = make(palette);
    palette->user = paletteUser;
    palette->dialogAnswer = paletteDialogAnswer;
    return w;
  }
  std::unique_ptr<PhotoWindow> newPhotoWindow() override { return make(photo); }
  std::unique_ptr<ChartWindow> newChartWindow() override { return make(chart); }

 private:
  // Logs "new" before construction and builds each window on the shared log, so creation takes its
  // place in the same order as the window's later operations.
  template <class W>
  std::unique_ptr<W> make(W*& last) {
    log.record("new");
    ++made;
    auto w = std::make_unique<W>(log);
    last = w.get();
    return w;
  }
};

}  // namespace brelmix::test
