// The host with the Qt windows: real windows on a display, or unattended ones (on Qt's
// offscreen platform when there is no display) whose pictures are written to a folder.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "brelmix/qt/Qt.hpp"
#include "window_pictures.hpp"
#include "windows.hpp"

namespace brelmix::cli {

namespace {

bool set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// Qt's notes about the offscreen platform (no runtime folder, windows that cannot be
// raised) mean nothing to an unattended run; its critical messages still show.
void quietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
}

void click(QWidget& window, const char* button) {
  if (auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(button))) b->click();
}

class QtHostWindows final : public HostWindows {
 public:
  QtHostWindows(int& argc, char** argv, const Options& options, std::ostream& err)
      : app_(argc, argv), options_(options), err_(err) {
    const QString platform = QGuiApplication::platformName();
    // Nobody is at windows off any screen; on a display the user is, pictures or not.
    unattended_ = platform == "offscreen" || platform == "minimal";
    qt::install();
    if (options.pictures) {
      if (!QDir().mkpath(QString::fromStdString(*options.pictures)))
        throw UsageError("--window-pictures: cannot make the folder " + *options.pictures);
      pictures_ = std::make_unique<WindowPictures>(QString::fromStdString(*options.pictures), err);
      app_.installEventFilter(pictures_.get());
    }
    qt::setModalHook([this](QWidget& window) { modalShown(window); });
    qt::setPrintedHook(
        [&err](const QString& pdf) { err << "brelmix: the chart was printed to " << pdf.toStdString() << "\n"; });
  }

  ~QtHostWindows() override {
    qt::setModalHook({});
    qt::setPrintedHook({});
    if (pictures_) app_.removeEventFilter(pictures_.get());
    qt::uninstall();
  }

  std::shared_ptr<MessageBox> messageBox() override { return unattended_ ? nullptr : qt::newMessageBox(); }

  void settle() override {
    QCoreApplication::processEvents();
    if (pictures_) pictures_->flush();
  }

  void finish() override {
    settle();
    // The pictures show the windows as the run left them, not as they close afterwards.
    if (pictures_) app_.removeEventFilter(pictures_.get());
    if (unattended_ || !anyWindowHolding()) return;
    err_ << "brelmix: the run has ended; close the windows to quit\n";
    // Asleep on the event loop until the last window that holds the run is hidden, closed
    // or destroyed.
    QEventLoop loop;
    WindowsClosed watch([&loop] {
      if (!anyWindowHolding()) loop.quit();
    });
    app_.installEventFilter(&watch);
    if (anyWindowHolding()) loop.exec();
    app_.removeEventFilter(&watch);
  }

 private:
  // Tells when a library window is hidden, closed or destroyed.
  class WindowsClosed final : public QObject {
   public:
    explicit WindowsClosed(std::function<void()> changed) : changed_(std::move(changed)) {}

   protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
      const QEvent::Type t = event->type();
      if ((t == QEvent::Hide || t == QEvent::Close || t == QEvent::Destroy) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && isLibraryWindow(*w))
          // After the event has done its work (a closed window is hidden afterwards).
          QTimer::singleShot(0, this, [this] { changed_(); });
      }
      return false;
    }

   private:
    std::function<void()> changed_;
  };

  static bool anyWindowHolding() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && holdsTheRun(*w)) return true;
    return false;
  }

  // A modal window waits for its user: its picture is taken, then the palette gets the
  // scripted choice (or is cancelled when nobody is there); any other modal window of an
  // unattended run is closed as Escape would close it.
  void modalShown(QWidget& window) {
    if (pictures_) pictures_->save(window);
    if (window.objectName() == QLatin1String("FrmPal")) {
      if (options_.paletteColour) {
        const int32_t c = *options_.paletteColour;
        const int parts[] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
        const char* names[] = {"HScroll1", "HScroll2", "HScroll3"};
        // Each slider is moved as a user moves it, away first when it already stands at the
        // choice, so that the sample mixes the choice.
        for (int i = 0; i < 3; ++i)
          if (auto* s = window.findChild<QScrollBar*>(QString::fromLatin1(names[i]))) {
            if (s->value() == parts[i]) s->setValue(parts[i] == 0 ? 1 : parts[i] - 1);
            s->setValue(parts[i]);
          }
        if (pictures_) pictures_->save(window);
        click(window, "CmdAce");
      } else if (options_.paletteCancel || unattended_) {
        click(window, "CmdCan");
      }
      return;
    }
    if (!unattended_) return;
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
      if (QAbstractButton* b = box->escapeButton())
        b->click();
      else
        box->reject();
    } else {
      window.close();
    }
  }

  QApplication app_;
  const Options& options_;
  std::ostream& err_;
  bool unattended_ = false;
  std::unique_ptr<WindowPictures> pictures_;
};

// Brings up Qt off any screen on the first document saved, then writes with Qt's writer.
class OffscreenPdfWriter final : public DocumentWriter {
 public:
  OffscreenPdfWriter(int& argc, char** argv) : argc_(argc), argv_(argv) {}

  int32_t writePdf(const Document& document, FileStream& out) override {
    if (!QCoreApplication::instance()) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      qInstallMessageHandler(quietNotes);
      app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    if (!writer_) writer_ = qt::newPdfWriter();
    return writer_->writePdf(document, out);
  }

 private:
  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> app_;
  std::shared_ptr<DocumentWriter> writer_;
};

}  // namespace

void installDocumentWriter(int& argc, char** argv) {
  platform::setDocumentWriter(std::make_shared<OffscreenPdfWriter>(argc, argv));
}

std::unique_ptr<HostWindows> startWindows(int& argc, char** argv, const Options& options, std::ostream& err) {
  if (!options.windows) return nullptr;
  const bool display = set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
  if (!display) {
    if (!options.pictures) return nullptr;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  if (platform == "offscreen" || platform == "minimal") qInstallMessageHandler(quietNotes);
  return std::make_unique<QtHostWindows>(argc, argv, options, err);
}

}  // namespace brelmix::cli
