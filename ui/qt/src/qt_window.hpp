#pragma once
// The life of every Qt window: created by load, destroyed by unload (by Qt a moment later,
// since the unload may come from one of the window's own events), placed when first shown
// after a load (centred on the screen, unless the window places itself otherwise).
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include "brelmix/Error.hpp"

namespace brelmix::qt::detail {

template <class Base, class W>
class QtWindow : public Base {
 public:
  ~QtWindow() override { delete widget_.data(); }

  void load() override {
    if (widget_) return;
    widget_ = create();
    centred_ = false;
  }
  void unload() override {
    if (!widget_) return;
    W* w = widget_.data();
    widget_.clear();
    detach(*w);
    w->hide();
    w->deleteLater();
  }
  bool loaded() const override { return !widget_.isNull(); }
  void show() override {
    W& w = widget();
    if (!centred_) {
      place(w);
      centred_ = true;
    }
    w.show();
    w.raise();
  }
  void hide() override { widget().hide(); }
  bool visible() const override { return widget_ && widget_->isVisible(); }

  // The window's widget, for tests and pictures (nullptr when not loaded).
  W* widgetOrNull() const { return widget_.data(); }

 protected:
  virtual W* create() = 0;
  // Stops a widget that is going away from reporting events (it may live on until Qt
  // deletes it).
  virtual void detach(W&) {}
  // Where the window first shows.
  virtual void place(W& w) { centre(w); }
  W& widget() const {
    if (!widget_) raise(errObjectNotSet);
    return *widget_;
  }

 protected:
  static void centre(QWidget& w) {
    QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect area = s->geometry();
    const QSize size = w.frameGeometry().size();
    w.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
  }

 private:
  QPointer<W> widget_;
  bool centred_ = false;
};

}  // namespace brelmix::qt::detail
