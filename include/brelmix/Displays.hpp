#pragma once
// The windows the library shows: the progress window, the message window, the colour
// palette and the photo viewer. The controller classes drive them through these display
// operations only, so they work with any windowing toolkit (brelmix::qt supplies real
// widgets) and with none: the default displays keep the state they are given and show
// nothing.
//
// Measures are twips (1/1440 inch) from the screen's top-left corner; colours are Long
// values red + 256 * green + 65536 * blue. A window is first created (a light object),
// then loaded (its controls exist with their initial values, not shown), shown, hidden
// and unloaded; an unloaded window may be loaded again, with its controls back at their
// initial values. The controllers load a window before they touch its controls.
#include <cstdint>
#include <memory>
#include <optional>

#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

struct TwipsRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const TwipsRect&) const = default;
};

struct TwipsSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const TwipsSize&) const = default;
};

// What every window does.
class BRELMIX_API Window {
 public:
  virtual ~Window();
  virtual void load() = 0;
  virtual void unload() = 0;
  virtual bool loaded() const = 0;
  // Modeless: returns at once. The first show after a load centres the window on the
  // screen.
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool visible() const = 0;
};

// FrmBar: a title, a message line, record and percentage counters, a main bar, a thin
// sub-bar and a looping animation clip. It never takes input.
class BRELMIX_API ProgressWindow : public Window {
 public:
  enum class Label { Title, Message, Records, Percent };  // LabTit, LabMsg, LabReg, LabPor
  enum class Bar { Main, Sub };                           // Pb1, Pb2

  virtual void setLeft(int32_t twips) = 0;
  virtual void setTop(int32_t twips) = 0;
  // The outer height: 2760 shows the animation player below the bars, 1760 hides it.
  virtual void setHeight(int32_t twips) = 0;

  virtual void setLabel(Label label, StringView text) = 0;
  // Paints the label now, even while the host keeps the window from handling its events.
  virtual void repaint(Label label) = 0;

  virtual int32_t barMinimum(Bar bar) const = 0;
  virtual int32_t barMaximum(Bar bar) const = 0;
  virtual void setBarMinimum(Bar bar, int32_t value) = 0;
  virtual void setBarMaximum(Bar bar, int32_t value) = 0;
  // The controllers keep the value between the minimum and the maximum.
  virtual void setBarValue(Bar bar, int32_t value) = 0;
  virtual int32_t barValue(Bar bar) const = 0;
  virtual bool barVisible(Bar bar) const = 0;
  virtual void setBarVisible(Bar bar, bool visible) = 0;

  // The animation player. openClip fails (raiseUnplayableClip) when the file is not a
  // clip the player can play; playClip plays it in a loop from start to end; closeClip
  // stops it.
  virtual void openClip(StringView file) = 0;
  virtual void playClip() = 0;
  virtual void closeClip() = 0;
  virtual bool clipVisible() const = 0;
  virtual void setClipVisible(bool visible) = 0;
};

// FrmMsg: one line of text. The user can only double-click it.
class BRELMIX_API MessageWindow : public Window {
 public:
  struct Events {
    virtual ~Events() = default;
    // A double-click on the window's surface (outside the label).
    virtual void doubleClicked() = 0;
  };
  // The window reports its events to `events` (which outlives the window), or to none.
  virtual void setEvents(Events* events) = 0;

  virtual void setText(StringView text) = 0;  // LabMsg
  virtual void repaintText() = 0;             // paints the label now
};

// FrmPal: three sliders (red, green, blue), a sample swatch, a button that opens the
// standard colour dialog, Accept and Cancel. Modal.
class BRELMIX_API PaletteWindow : public Window {
 public:
  struct Events {
    virtual ~Events() = default;
    // A slider (0 red, 1 green, 2 blue) was moved; not while its thumb is being dragged.
    virtual void sliderChanged(int slider) = 0;
    virtual void paletteClicked() = 0;  // CmdPal
    virtual void acceptClicked() = 0;   // CmdAce
    virtual void cancelClicked() = 0;   // CmdCan
    // The close box: the window is unloaded already when this arrives.
    virtual void closed() = 0;
  };
  virtual void setEvents(Events* events) = 0;

  // Shows the window modally: returns when it is hidden or unloaded. A display without a
  // user returns at once.
  virtual void showModal() = 0;
  virtual int32_t sliderValue(int slider) const = 0;  // 0 to 255
  virtual int32_t sampleColour() const = 0;
  virtual void setSampleColour(int32_t colour) = 0;
  // The standard colour dialog, opened at `initial`: the colour chosen, nullopt when
  // the user cancels it.
  virtual std::optional<int32_t> chooseColour(int32_t initial) = 0;
};

// FrmFfo: a name above a photo and a signature, resizable, modeless.
class BRELMIX_API PhotoWindow : public Window {
 public:
  enum class Control { Name, Photo, Signature };  // LabNom, ImgFot, ImgFir

  struct Events {
    virtual ~Events() = default;
    virtual void escapePressed() = 0;
    // After every change of size, also the first display.
    virtual void resized() = 0;
    // The close box: the window is unloaded already when this arrives.
    virtual void closed() = 0;
  };
  virtual void setEvents(Events* events) = 0;

  virtual void setName(StringView text) = 0;
  // Reads the picture of a box from a file, stretched to the box; fails
  // (raiseInvalidPicture) when the file is not a picture it reads.
  virtual void setPicture(Control box, StringView file) = 0;
  virtual void clearPicture(Control box) = 0;
  virtual TwipsRect controlBounds(Control control) const = 0;
  virtual void setControlBounds(Control control, TwipsRect bounds) = 0;

  virtual TwipsRect bounds() const = 0;  // the outer frame
  virtual void setBounds(TwipsRect bounds) = 0;
  virtual bool minimised() const = 0;
  virtual TwipsSize clientSize() const = 0;
  virtual TwipsSize screenSize() const = 0;
};

// Makes the windows: the seam a toolkit installs.
class BRELMIX_API Displays {
 public:
  virtual ~Displays();
  virtual std::unique_ptr<ProgressWindow> newProgressWindow() = 0;
  virtual std::unique_ptr<MessageWindow> newMessageWindow() = 0;
  virtual std::unique_ptr<PaletteWindow> newPaletteWindow() = 0;
  virtual std::unique_ptr<PhotoWindow> newPhotoWindow() = 0;
};

// The failures the displays raise for files they cannot use.
[[noreturn]] BRELMIX_API void raiseUnplayableClip();  // 5, "No se puede reproducir el archivo de animación"
[[noreturn]] BRELMIX_API void raiseInvalidPicture();  // 481, "Imagen no válida"

namespace platform {
// The displays in force on this thread: the ones installed, else windows that keep
// their state and show nothing.
BRELMIX_API Displays& displays();
// Installs displays for this thread; nullptr restores the default.
BRELMIX_API void setDisplays(std::shared_ptr<Displays> displays);
}  // namespace platform

}  // namespace brelmix
