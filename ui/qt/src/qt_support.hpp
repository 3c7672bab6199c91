#pragma once
// What the Qt windows share: twips to pixels through the screen's logical DPI, the
// library's colours and font, texts between the library and Qt, and the modal hook.
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include "brelmix/Displays.hpp"
#include "brelmix/String.hpp"

class QWidget;

namespace brelmix::qt::detail {

int toPixelsX(int32_t twips);
int toPixelsY(int32_t twips);
int32_t toTwipsX(int pixels);
int32_t toTwipsY(int pixels);
QRect toPixels(TwipsRect r);
TwipsRect toTwips(const QRect& r);
// Places a window so that its outer frame (title bar and borders included) covers r.
void setOuterBounds(QWidget& window, TwipsRect r);

// A Long colour: red + 256 * green + 65536 * blue.
QColor toColor(int32_t colour);
int32_t toLong(const QColor& colour);
// The windows' light grey.
inline constexpr int32_t kLightGrey = 192 + 256 * 192 + 65536 * 192;

// Tahoma 8.25 pt when it is installed, else the nearest sans face.
QFont windowFont();
// Gives a widget the windows' grey background and font.
void styleWindow(QWidget& w);

inline QString toQ(StringView s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
inline String fromQ(const QString& s) { return s.toStdU16String(); }

// Runs the modal hook, if any, for a modal window that is now up.
void modalShown(QWidget& window);

}  // namespace brelmix::qt::detail
