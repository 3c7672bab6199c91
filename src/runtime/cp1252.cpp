// Windows-1252 <-> UTF-16 by two fixed tables: one entry per byte going in, one per BMP
// unit going out (built once), so long files convert without per-character work beyond
// a table look-up.
#include "runtime/cp1252.hpp"

#include <array>
#include <cstdint>

namespace brelmix::rt {

namespace {

// Bytes 0x80..0x9F. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same value, as the system's converter does.
constexpr std::array<char16_t, 32> kHigh = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

constexpr std::array<char16_t, 256> makeDecodeTable() {
  std::array<char16_t, 256> t{};
  for (int b = 0; b < 256; ++b) t[b] = static_cast<char16_t>(b);
  for (int b = 0; b < 32; ++b) t[0x80 + b] = kHigh[b];
  return t;
}

constexpr std::array<char16_t, 256> kDecode = makeDecodeTable();

// UTF-16 unit -> byte; '?' for every unit the code page lacks (surrogates included).
// 64 KiB, built at compile time.
struct EncodeTable {
  std::array<uint8_t, 65536> bytes{};
  constexpr EncodeTable() {
    for (auto& b : bytes) b = '?';
    for (int b = 0; b < 256; ++b) bytes[kDecode[b]] = static_cast<uint8_t>(b);
  }
};

constexpr EncodeTable kEncode{};

}  // namespace

String FromCp1252(std::string_view bytes) {
  String out(bytes.size(), u'\0');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char16_t* dst = out.data();
  for (size_t i = 0, n = bytes.size(); i < n; ++i) dst[i] = kDecode[in[i]];
  return out;
}

std::string ToCp1252(StringView text) {
  std::string out(text.size(), '\0');
  char* dst = out.data();
  size_t w = 0;
  for (size_t i = 0, n = text.size(); i < n; ++i) {
    char16_t c = text[i];
    // A surrogate pair is one character the code page lacks: one "?" for the pair.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      ++i;
    dst[w++] = static_cast<char>(kEncode.bytes[c]);
  }
  out.resize(w);
  return out;
}

}  // namespace brelmix::rt
