// FrmPal on Qt: a fixed modal dialog with three sliders mixing a sample, a button for the
// standard colour dialog (QColorDialog), Accept and Cancel.
#include <QCloseEvent>
#include <QColorDialog>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "qt_support.hpp"
#include "qt_window.hpp"
#include "qt_windows.hpp"

namespace brelmix::qt::detail {

namespace {

// A filled square with a thin dark border.
QFrame* swatch(QWidget* parent, const char* name, TwipsRect r, int32_t colour) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setGeometry(toPixels(r));
  f->setFrameStyle(QFrame::Box | QFrame::Plain);
  f->setAutoFillBackground(true);
  QPalette p = f->palette();
  p.setColor(QPalette::Window, toColor(colour));
  p.setColor(QPalette::WindowText, Qt::black);
  f->setPalette(p);
  return f;
}

class PalDialog final : public QDialog {
 public:
  PalDialog()
      : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmPal"));
    setWindowTitle(QStringLiteral("Paleta de colores"));
    styleWindow(*this);
    setFixedSize(toPixelsX(4425), toPixelsY(2640));
    setModal(true);

    auto* frame1 = group("Frame1", "Combinar Color:", {120, 0, 2415, 1335});
    const int32_t swatches[] = {255, 32768, 12582912};
    const char* names[] = {"HScroll1", "HScroll2", "HScroll3"};
    for (int i = 0; i < 3; ++i) {
      const int32_t top = 240 + 360 * i;
      swatch(frame1, "ShaCol", {120, top, 300, 300}, swatches[i]);
      auto* s = new QScrollBar(Qt::Horizontal, frame1);
      s->setObjectName(QString::fromLatin1(names[i]));
      s->setGeometry(toPixels({480, top, 1695, 300}));
      s->setRange(0, 255);
      s->setPageStep(10);
      s->setSingleStep(1);
      s->setTracking(false);  // a change arrives when the thumb is let go
      QObject::connect(s, &QScrollBar::valueChanged, this, [this, i] {
        if (events) events->sliderChanged(i);
      });
      sliders[static_cast<size_t>(i)] = s;
    }
    auto* frame2 = group("Frame2", "Seleccionar Color:", {120, 1320, 2415, 735});
    button(frame2, "CmdPal", "Mostrar Paleta", {480, 240, 1695, 315}, [this] {
      if (events) events->paletteClicked();
    });
    auto* frame3 = group("Frame3", "Color de Muestra:", {2640, 0, 1695, 2055});
    sample = swatch(frame3, "ShaMue", {120, 240, 1455, 1695}, 16777215);
    auto* ace = button(this, "CmdAce", "&Aceptar", {120, 2160, 1215, 375}, [this] {
      if (events) events->acceptClicked();
    });
    ace->setDefault(true);
    button(this, "CmdCan", "&Cancelar", {3120, 2160, 1215, 375}, [this] { cancel(); });
  }

  std::array<QScrollBar*, 3> sliders{};
  QFrame* sample = nullptr;
  PaletteWindow::Events* events = nullptr;
  bool closedByUser = false;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Escape)
      cancel();
    else
      QDialog::keyPressEvent(e);
  }
  void closeEvent(QCloseEvent* e) override {
    closedByUser = true;
    e->accept();
    hide();
  }

 private:
  void cancel() {
    if (events) events->cancelClicked();
  }
  QGroupBox* group(const char* name, const char* title, TwipsRect r) {
    auto* g = new QGroupBox(QString::fromUtf8(title), this);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(toPixels(r));
    return g;
  }
  template <class F>
  QPushButton* button(QWidget* parent, const char* name, const char* caption, TwipsRect r, F onClick) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(toPixels(r));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, this, onClick);
    return b;
  }
};

class QtPaletteWindow final : public QtWindow<PaletteWindow, PalDialog> {
 public:
  void setEvents(Events* events) override {
    events_ = events;
    if (PalDialog* w = widgetOrNull()) w->events = events;
  }
  void showModal() override {
    PalDialog& w = widget();
    w.closedByUser = false;
    show();
    modalShown(w);
    QPointer<PalDialog> guard(&w);
    w.exec();
    if (guard && guard->closedByUser) {
      unload();
      if (events_) events_->closed();
    }
  }
  int32_t sliderValue(int slider) const override { return widget().sliders.at(static_cast<size_t>(slider))->value(); }
  void setSliderValue(int slider, int32_t value) override {
    QScrollBar* s = widget().sliders.at(static_cast<size_t>(slider));
    const QSignalBlocker quiet(s);  // placed, not moved by the user
    s->setValue(value);
  }
  int32_t sampleColour() const override { return toLong(widget().sample->palette().color(QPalette::Window)); }
  void setSampleColour(int32_t colour) override {
    QFrame* s = widget().sample;
    QPalette p = s->palette();
    p.setColor(QPalette::Window, toColor(colour));
    s->setPalette(p);
  }
  std::optional<int32_t> chooseColour(int32_t initial) override {
    QColorDialog dialog(toColor(initial), &widget());
    dialog.setObjectName(QStringLiteral("CdlCol"));
    modalShown(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return toLong(dialog.selectedColor());
  }

 protected:
  PalDialog* create() override {
    auto* w = new PalDialog();
    w->events = events_;
    return w;
  }
  void detach(PalDialog& w) override { w.events = nullptr; }

 private:
  Events* events_ = nullptr;
};

}  // namespace

std::unique_ptr<PaletteWindow> newPaletteWindow() { return std::make_unique<QtPaletteWindow>(); }

}  // namespace brelmix::qt::detail
