#include "gif_clip.hpp"

#include <cmath>
#include <fstream>
#include <vector>

namespace brelmix::test {

namespace {

constexpr int kWidth = 64, kHeight = 40, kFrames = 8, kDots = 8;
// Colour indexes of the 128-entry palette.
constexpr unsigned char kGrey = 0, kDim = 1, kBright = 2;

void put16(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// Image data with 7-bit LZW codes written as 8-bit codes: a clear code every 126 pixels
// keeps the code width at one byte, so no real compression is needed.
std::string imageData(const std::vector<unsigned char>& pixels) {
  std::string codes;
  for (size_t i = 0; i < pixels.size(); ++i) {
    if (i % 126 == 0) codes += static_cast<char>(128);  // clear
    codes += static_cast<char>(pixels[i]);
  }
  codes += static_cast<char>(129);  // end of information
  std::string out(1, static_cast<char>(7));
  for (size_t i = 0; i < codes.size(); i += 255) {
    const size_t n = std::min<size_t>(255, codes.size() - i);
    out += static_cast<char>(n);
    out += codes.substr(i, n);
  }
  out += '\0';
  return out;
}

}  // namespace

bool writeSpinnerGif(const std::string& path) {
  std::string gif = "GIF89a";
  put16(gif, kWidth);
  put16(gif, kHeight);
  gif += static_cast<char>(0xF6);  // a global table of 128 colours
  gif += '\0';
  gif += '\0';
  for (int i = 0; i < 128; ++i) {
    const unsigned char rgb[3][3] = {{192, 192, 192}, {128, 128, 128}, {128, 0, 0}};
    const unsigned char* c = rgb[i < 3 ? i : 0];
    gif.append(reinterpret_cast<const char*>(c), 3);
  }
  gif += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";  // loop for ever
  put16(gif, 0);
  gif += '\0';
  for (int f = 0; f < kFrames; ++f) {
    gif += "\x21\xF9\x04";
    gif += '\0';
    put16(gif, 10);  // 1/10 s
    gif += '\0';
    gif += '\0';
    gif += ',';
    put16(gif, 0);
    put16(gif, 0);
    put16(gif, kWidth);
    put16(gif, kHeight);
    gif += '\0';
    std::vector<unsigned char> pixels(kWidth * kHeight, kGrey);
    for (int d = 0; d < kDots; ++d) {
      const double angle = 2 * M_PI * d / kDots;
      const double cx = kWidth / 2.0 + 13 * std::cos(angle), cy = kHeight / 2.0 + 13 * std::sin(angle);
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 9) pixels[y * kWidth + x] = d == f ? kBright : kDim;
    }
    gif += imageData(pixels);
  }
  gif += ';';
  std::ofstream out(path, std::ios::binary);
  out << gif;
  return static_cast<bool>(out);
}

}  // namespace brelmix::test
