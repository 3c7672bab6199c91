#pragma once
// A picture of the whole X screen as the X server holds it (xwd -root), not a window's
// own rendering: what a user sees.
#include <QImage>
#include <QRect>

namespace brelmix::test {

// The root window of $DISPLAY; a null image when xwd fails.
QImage grabScreen();
// The part of the screen a widget's window covers.
QImage grabScreen(const QRect& area);

}  // namespace brelmix::test
