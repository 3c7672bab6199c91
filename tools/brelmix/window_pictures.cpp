#include "window_pictures.hpp"

#include <QDir>
#include <QEvent>

#include "brelmix/qt/Qt.hpp"

namespace brelmix::cli {

bool isLibraryWindow(const QWidget& window) {
  static const QStringList names = {"FrmBar", "FrmMsg", "FrmPal", "FrmFfo", "FrmGra"};
  return window.isWindow() && names.contains(window.objectName());
}

// The viewer and the chart window have a close box and wait for their user: the run on a
// display ends once they are closed. The progress and message windows take no input (the
// message window's double-click aside); they tell what the run is doing and go with it. The
// palette is modal: its call returns only once it is closed.
bool holdsTheRun(const QWidget& window) {
  const QString name = window.objectName();
  return isLibraryWindow(window) && (name == QLatin1String("FrmFfo") || name == QLatin1String("FrmGra"));
}

WindowPictures::WindowPictures(QString folder, std::ostream& err) : folder_(std::move(folder)), err_(err) {}

WindowPictures::Seen& WindowPictures::seen(QWidget& window) {
  for (Seen& s : seen_)
    if (s.window == &window) return s;
  int count = 1;
  for (const Seen& s : seen_)
    if (s.name == window.objectName()) ++count;
  Seen s;
  s.window = &window;
  s.name = window.objectName();
  s.file = QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(window.objectName()).arg(count));
  seen_.push_back(s);
  return seen_.back();
}

void WindowPictures::write(Seen& s) {
  if (!s.window) return;
  writing_ = true;
  const bool written = qt::saveWidgetPng(*s.window, s.file);
  // Taking the picture paints the window off the screen, and a progress bar then takes
  // its value as painted and skips repainting small steps: paint the screen now too, so
  // that it shows what the picture shows.
  if (s.window->isVisible()) s.window->repaint();
  writing_ = false;
  s.changed = false;
  if (!written) {
    err_ << "brelmix: cannot write the picture " << s.file.toStdString() << "\n";
  } else if (!s.told) {
    err_ << "brelmix: picture of " << s.window->objectName().toStdString() << " in " << s.file.toStdString() << "\n";
    s.told = true;
  }
}

void WindowPictures::save(QWidget& window) { write(seen(window)); }

void WindowPictures::flush() {
  for (Seen& s : seen_)
    if (s.changed && s.window && s.window->isVisible()) write(s);
}

bool WindowPictures::eventFilter(QObject* watched, QEvent* event) {
  if (writing_ || !watched->isWidgetType()) return false;
  QWidget* window = static_cast<QWidget*>(watched)->window();
  if (!window || !isLibraryWindow(*window)) return false;
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize: seen(*window).changed = true; break;
    case QEvent::Hide:
      // The last look of a window that changed since its last picture.
      if (watched == window) {
        Seen& s = seen(*window);
        if (s.changed) write(s);
      }
      break;
    default: break;
  }
  return false;
}

}  // namespace brelmix::cli
