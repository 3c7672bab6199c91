#pragma once
// The windows the library shows: the progress window, the message window, the colour
// palette, the photo viewer and the chart window. The controller classes drive them through these display
// operations only, so they work with any windowing toolkit (brelmix::qt supplies real
// widgets) and with none: the default displays keep the state they are given and show
// nothing.
//
// Measures are twips (1/1440 inch) from the screen's top-left corner; colours are Long
// values red + 256 * green + 65536 * blue. A window is first created (a light object),
// then loaded (its controls exist with their initial values, not shown), shown, hidden
// and unloaded; an unloaded window may be loaded again, with its controls back at their
// initial values. The controllers load a window before they touch its controls.
//
// Example:
//
//   // By default the windows keep their state and show nothing:
//   std::unique_ptr<brelmix::MessageWindow> w = brelmix::platform::displays().newMessageWindow();
//   w->load();
//   w->show();
//   w->visible();   // true, with nothing on the screen
//   // brelmix::qt::install() (brelmix/qt) installs real Qt widgets for the thread.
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
  // Places a slider (0 to 255) without reporting a change.
  virtual void setSliderValue(int slider, int32_t value) = 0;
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

// FrmGra: a chart (MChar) above the grid of its data (MFDat), and a menu. The window holds
// no data of its own: its controller fills the grid and draws the chart from it. Both
// controls start hidden.
class BRELMIX_API ChartWindow : public Window {
 public:
  enum class Control { Chart, Grid };  // MChar, MFDat
  enum class Title { Chart, Footnote, XAxis, YAxis };

  // Chart type codes, as the menu's items give them: 0 three-dimensional bars, 1 bars,
  // 2 three-dimensional lines, 3 lines, 4 three-dimensional areas, 5 areas,
  // 6 three-dimensional steps, 7 steps, 8 three-dimensional combination (bars and lines),
  // 9 combination; also 14 pie and 15 ring (a pie with a hole).
  static constexpr int kPie = 14;
  static constexpr int kRing = 15;

  struct Events {
    virtual ~Events() = default;
    // An item of the Opciones menu (MnuOpt): 1 Copiar, 2 Imprimir, 3 Copiar Datos, 5 Salir.
    virtual void optionChosen(int index) = 0;
    // An item of the chart type submenu (MnuTip): its index is the chart type code.
    virtual void chartTypeChosen(int index) = 0;
    // A key pressed while the window is active, before its controls see it.
    virtual void keyDown(int keyCode) = 0;
    // After every change of size, also the first display.
    virtual void resized() = 0;
  };
  virtual void setEvents(Events* events) = 0;

  // Shows the window and returns when it is hidden or unloaded. A display without a user
  // returns at once.
  virtual void showModal() = 0;

  // The grid. Rows and columns count the fixed header row and column; cells are
  // addressed from (0, 0). A change of size keeps the cells that remain.
  virtual void clearGrid() = 0;  // empties every cell, keeps the size
  virtual int32_t gridRows() const = 0;
  virtual int32_t gridCols() const = 0;
  virtual void setGridRows(int32_t rows) = 0;
  virtual void setGridCols(int32_t cols) = 0;
  // A cell outside the grid fails (381).
  virtual String cellText(int32_t row, int32_t col) const = 0;
  virtual void setCellText(int32_t row, int32_t col, StringView text) = 0;
  virtual void setColumnWidth(int32_t col, int32_t twips) = 0;

  // The chart: its kind, its data (series are columns, categories rows, both from 1) and
  // its texts. A change of the counts keeps the points that remain; new points are 0.
  virtual int chartType() const = 0;
  virtual void setChartType(int code) = 0;
  virtual int32_t dataColumns() const = 0;
  virtual int32_t dataRows() const = 0;
  virtual void setDataColumns(int32_t count) = 0;
  virtual void setDataRows(int32_t count) = 0;
  // One data point and the text its value is written with on the chart. A point outside
  // the counts fails (381).
  virtual void setDataPoint(int32_t row, int32_t column, double value, StringView label) = 0;
  virtual double dataPoint(int32_t row, int32_t column) const = 0;
  virtual void setSeriesName(int32_t column, StringView name) = 0;
  virtual String seriesName(int32_t column) const = 0;
  virtual void setCategory(int32_t row, StringView label) = 0;
  virtual String category(int32_t row) const = 0;
  virtual void setTitle(Title title, StringView text) = 0;
  virtual String title(Title title) const = 0;
  virtual void setLegendVisible(bool visible) = 0;
  virtual bool legendVisible() const = 0;
  // Draws the chart again from its data, kind and texts.
  virtual void redraw() = 0;

  // Layout, in twips: the controls within the client area, the outer frame on the screen.
  virtual TwipsRect controlBounds(Control control) const = 0;
  virtual void setControlBounds(Control control, TwipsRect bounds) = 0;
  virtual bool controlVisible(Control control) const = 0;
  virtual void setControlVisible(Control control, bool visible) = 0;
  virtual TwipsRect bounds() const = 0;
  virtual void setBounds(TwipsRect bounds) = 0;
  virtual bool minimised() const = 0;
  virtual TwipsSize clientSize() const = 0;

  // The hourglass pointer while the window works, or the normal one.
  virtual void setWaitPointer(bool wait) = 0;
  // A picture of the chart onto the clipboard.
  virtual void copyChart() = 0;
  // The clipboard's picture painted on the printer's page at (0, 0), and the page sent.
  virtual void printClipboardPicture() = 0;
};

// Makes the windows: the seam a toolkit installs.
class BRELMIX_API Displays {
 public:
  virtual ~Displays();
  virtual std::unique_ptr<ProgressWindow> newProgressWindow() = 0;
  virtual std::unique_ptr<MessageWindow> newMessageWindow() = 0;
  virtual std::unique_ptr<PaletteWindow> newPaletteWindow() = 0;
  virtual std::unique_ptr<PhotoWindow> newPhotoWindow() = 0;
  virtual std::unique_ptr<ChartWindow> newChartWindow() = 0;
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
