// Installing the Qt seams for a thread, Qt's own texts in the user's language, the
// clipboard and pending events on Qt, and the pictures of windows.
#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include "brelmix/Clipboard.hpp"
#include "brelmix/Events.hpp"
#include "brelmix/qt/Qt.hpp"
#include "qt_support.hpp"
#include "qt_windows.hpp"

namespace brelmix::qt {

namespace {

class QtDisplays final : public Displays {
 public:
  std::unique_ptr<ProgressWindow> newProgressWindow() override { return detail::newProgressWindow(); }
  std::unique_ptr<MessageWindow> newMessageWindow() override { return detail::newMessageWindow(); }
  std::unique_ptr<PaletteWindow> newPaletteWindow() override { return detail::newPaletteWindow(); }
  std::unique_ptr<PhotoWindow> newPhotoWindow() override { return detail::newPhotoWindow(); }
  std::unique_ptr<ChartWindow> newChartWindow() override { return detail::newChartWindow(); }
};

class QtClipboard final : public Clipboard {
 public:
  void clear() override { QGuiApplication::clipboard()->clear(); }
  void setText(StringView text) override { QGuiApplication::clipboard()->setText(detail::toQ(text)); }
  String text() const override { return detail::fromQ(QGuiApplication::clipboard()->text()); }
};

class QtPendingEvents final : public PendingEvents {
 public:
  void process() override { QCoreApplication::processEvents(); }
};

// Qt's own texts (standard buttons, the colour and print dialogs) in the user's language
// from Qt's translations; in Spanish, the language of the library's own texts, when the
// locale is C or POSIX or Qt has no translation for it. Once for the application.
void translateQt() {
  static bool done = false;
  if (done || !QCoreApplication::instance()) return;
  done = true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  const QLocale user = QLocale::system();
  const bool translated =
      (user.language() != QLocale::C &&
       translator->load(user, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) ||
      translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"), folder);
  if (translated)
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}

}  // namespace

void install() {
  translateQt();
  platform::setDisplays(std::make_shared<QtDisplays>());
  platform::setMessageBox(detail::newMessageBox());
  platform::setClipboard(std::make_shared<QtClipboard>());
  platform::setPendingEvents(std::make_shared<QtPendingEvents>());
  platform::setDocumentWriter(newPdfWriter());
}

std::shared_ptr<MessageBox> newMessageBox() { return detail::newMessageBox(); }

void uninstall() {
  platform::setDisplays(nullptr);
  platform::setMessageBox(nullptr);
  platform::setClipboard(nullptr);
  platform::setPendingEvents(nullptr);
  platform::setDocumentWriter(nullptr);
}

QWidget* findWindow(StringView name) {
  const QString wanted = detail::toQ(name);
  QWidget* hidden = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() != wanted) continue;
    if (w->isVisible()) return w;
    if (!hidden) hidden = w;
  }
  return hidden;
}

bool saveWidgetPng(QWidget& widget, const QString& path) {
  widget.ensurePolished();
  const QPixmap picture = widget.grab();
  return !picture.isNull() && picture.save(path, "PNG");
}

bool saveWindowPng(StringView name, StringView path) {
  QWidget* w = findWindow(name);
  return w && saveWidgetPng(*w, detail::toQ(path));
}

}  // namespace brelmix::qt
