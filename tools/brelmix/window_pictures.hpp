#pragma once
// Pictures of the library's windows for unattended runs: a window that is shown, painted,
// moved or resized is marked as changed, and its picture is written when the host settles
// between statements (or just before it is hidden). The n-th window of a name is written
// to <folder>/<name>-<n>.png, replaced at each change; the path is told once.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <ostream>
#include <vector>

namespace brelmix::cli {

class WindowPictures final : public QObject {
 public:
  WindowPictures(QString folder, std::ostream& err);

  // Writes the pictures of the changed windows that are visible.
  void flush();
  // Writes the window's picture now.
  void save(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Seen {
    QPointer<QWidget> window;
    QString name;
    QString file;
    bool changed = false;
    bool told = false;
  };
  Seen& seen(QWidget& window);
  void write(Seen& s);

  QString folder_;
  std::ostream& err_;
  std::vector<Seen> seen_;
  bool writing_ = false;  // a picture being taken paints the window: not a change
};

// The windows of the library, by their names.
bool isLibraryWindow(const QWidget& window);
// The windows a run on a display waits for at its end: those the user closes.
bool holdsTheRun(const QWidget& window);

}  // namespace brelmix::cli
