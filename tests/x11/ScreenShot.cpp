/*
 * Takes a picture of the whole X screen by running xwd on the root window and decoding its XWD
 * output into a QImage; the rectangle variant crops that picture. Any failure, or a format the
 * decoder does not handle, yields a null image.
 */
#include "ScreenShot.hpp"

#include <QProcess>
#include <QtEndian>
#include <array>

namespace brelmix::test {

namespace {

uint32_t be32(const char* p) { return qFromBigEndian<uint32_t>(p); }

// Counts the mask's trailing zero bits, which is the shift that brings a channel down to bit 0:
// 0x00ff0000 gives 16, and a zero mask gives 0.
int shiftOf(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1u)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

// The XWD file xwd writes: a header of big-endian 32-bit fields, the window's name, the
// colour map, then the rows of pixels in the server's byte order.
QImage fromXwd(const QByteArray& data) {
  constexpr int kFields = 25;
  // Data shorter than the 25 header fields (100 bytes) has no usable header.
  if (data.size() < kFields * 4) return {};
  std::array<uint32_t, kFields> h{};
  for (int i = 0; i < kFields; ++i) h[static_cast<size_t>(i)] = be32(data.constData() + 4 * i);
  const uint32_t headerSize = h[0], format = h[2], width = h[4], height = h[5], byteOrder = h[7];
  const uint32_t bitsPerPixel = h[11], bytesPerLine = h[12], redMask = h[14], greenMask = h[15], blueMask = h[16];
  const uint32_t colours = h[19];
  // ZPixmap, true colour, in 3 or 4 bytes a pixel.
  if (format != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return {};
  const uint32_t bytes = bitsPerPixel / 8;
  // Pixels begin after the header and the colour map, whose entries take 12 bytes each.
  const qsizetype start = static_cast<qsizetype>(headerSize) + static_cast<qsizetype>(colours) * 12;
  // Every row, bytesPerLine apart, must lie inside the data, or the image is null.
  if (data.size() < start + static_cast<qsizetype>(bytesPerLine) * height) return {};
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  const int rs = shiftOf(redMask), gs = shiftOf(greenMask), bs = shiftOf(blueMask);
  for (uint32_t y = 0; y < height; ++y) {
    const char* row = data.constData() + start + static_cast<qsizetype>(y) * bytesPerLine;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
    for (uint32_t x = 0; x < width; ++x) {
      const auto* p = reinterpret_cast<const unsigned char*>(row + bytes * x);
      uint32_t v = 0;
      for (uint32_t b = 0; b < bytes; ++b)
        v |= static_cast<uint32_t>(p[b]) << (8 * (byteOrder == 0 ? b : bytes - 1 - b));
      out[x] = qRgb(static_cast<int>((v & redMask) >> rs), static_cast<int>((v & greenMask) >> gs),
                    static_cast<int>((v & blueMask) >> bs));
    }
  }
  return image;
}

}  // namespace

QImage grabScreen() {
  QProcess xwd;
  xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
  // xwd gets 20 seconds; a timeout or a non-zero exit gives a null image.
  if (!xwd.waitForFinished(20000) || xwd.exitCode() != 0) return {};
  return fromXwd(xwd.readAllStandardOutput());
}

QImage grabScreen(const QRect& area) {
  const QImage screen = grabScreen();
  // A failed grab is returned as the null image rather than cropped.
  return screen.isNull() ? screen : screen.copy(area);
}

}  // namespace brelmix::test
