// FrmMsg on Qt: a small frameless grey window with one wrapping label; not in the task
// bar. A double-click outside the label is the window's one event.
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "qt_support.hpp"
#include "qt_window.hpp"
#include "qt_windows.hpp"

namespace brelmix::qt::detail {

namespace {

class MsgWidget final : public QFrame {
 public:
  MsgWidget() : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmMsg"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    styleWindow(*this);
    setFixedSize(toPixelsX(4455), toPixelsY(720));
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("LabMsg"));
    label->setGeometry(toPixels({120, 240, 4215, 195}));
    label->setWordWrap(true);
  }

  void setText(const QString& text) {
    label->setText(text);
    // grows downwards; what passes the window's bottom is cut off
    label->resize(label->width(), std::max(toPixelsY(195), label->heightForWidth(label->width())));
  }

  QLabel* label = nullptr;
  MessageWindow::Events* events = nullptr;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (childAt(e->position().toPoint()) == label) return;
    if (events) events->doubleClicked();
  }
};

class QtMessageWindow final : public QtWindow<MessageWindow, MsgWidget> {
 public:
  void setEvents(Events* events) override {
    events_ = events;
    if (MsgWidget* w = widgetOrNull()) w->events = events;
  }
  void setText(StringView text) override { widget().setText(toQ(text)); }
  void repaintText() override { widget().label->repaint(); }

 protected:
  MsgWidget* create() override {
    auto* w = new MsgWidget();
    w->events = events_;
    return w;
  }
  void detach(MsgWidget& w) override { w.events = nullptr; }

 private:
  Events* events_ = nullptr;
};

}  // namespace

std::unique_ptr<MessageWindow> newMessageWindow() { return std::make_unique<QtMessageWindow>(); }

}  // namespace brelmix::qt::detail
