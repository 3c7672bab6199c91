#include "qt_support.hpp"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

#include "brelmix/qt/Qt.hpp"

namespace brelmix::qt::detail {

namespace {

constexpr double kTwipsPerInch = 1440.0;

double dpiX() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchX() : 96.0;
}
double dpiY() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->logicalDotsPerInchY() : 96.0;
}

thread_local ModalHook modalHook;

}  // namespace

int toPixelsX(int32_t twips) { return static_cast<int>(std::lround(twips * dpiX() / kTwipsPerInch)); }
int toPixelsY(int32_t twips) { return static_cast<int>(std::lround(twips * dpiY() / kTwipsPerInch)); }
int32_t toTwipsX(int pixels) { return static_cast<int32_t>(std::lround(pixels * kTwipsPerInch / dpiX())); }
int32_t toTwipsY(int pixels) { return static_cast<int32_t>(std::lround(pixels * kTwipsPerInch / dpiY())); }

QRect toPixels(TwipsRect r) {
  return QRect(toPixelsX(r.left), toPixelsY(r.top), toPixelsX(r.width), toPixelsY(r.height));
}
TwipsRect toTwips(const QRect& r) {
  return {toTwipsX(r.left()), toTwipsY(r.top()), toTwipsX(r.width()), toTwipsY(r.height())};
}

QColor toColor(int32_t colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
int32_t toLong(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

QFont windowFont() {
  QFont font(QFontDatabase::families().contains(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                          : QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  return font;
}

void setOuterBounds(QWidget& window, TwipsRect r) {
  const QRect outer = toPixels(r);
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  window.move(outer.topLeft());
  window.resize(outer.size() - frame);
}

void styleWindow(QWidget& w) {
  QPalette p = w.palette();
  p.setColor(QPalette::Window, toColor(kLightGrey));
  p.setColor(QPalette::Button, toColor(kLightGrey));
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  w.setPalette(p);
  w.setAutoFillBackground(true);
  w.setFont(windowFont());
}

void modalShown(QWidget& window) {
  if (!modalHook) return;
  QPointer<QWidget> guard(&window);
  QTimer::singleShot(0, &window, [guard] {
    if (guard && modalHook) modalHook(*guard);
  });
}

}  // namespace brelmix::qt::detail

namespace brelmix::qt {

void setModalHook(ModalHook hook) { detail::modalHook = std::move(hook); }

}  // namespace brelmix::qt
