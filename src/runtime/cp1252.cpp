// Windows-1252 <-> UTF-16 by two fixed tables: one entry per byte going in, one per BMP
// unit going out (built once), so long files convert without per-character work beyond
// a table look-up.
#include "runtime/cp1252.hpp"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace brelmix::rt {

namespace {

// Bytes 0x80..0x9F. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 control of the same value, as the system's converter does.
constexpr std::array<char16_t, 32> kHigh = {u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020',
                                            u'\u2021', u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D',
                                            u'\u017D', u'\u008F', u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D',
                                            u'\u2022', u'\u2013', u'\u2014', u'\u02DC', u'\u2122', u'\u0161', u'\u203A',
                                            u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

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

// Widens bytes [i, n) of in into dst: every byte to its own value except 0x80..0x9F, which
// the table maps (a block without them, most of a file, needs nothing more). Sixteen bytes
// at a time with SSE2; returns where it stopped.
size_t WidenBlocks(const unsigned char* in, size_t i, size_t n, char16_t* dst) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i high = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i top = _mm_set1_epi8(0x1F);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), _mm_unpackhi_epi8(v, zero));
    const __m128i shifted = _mm_sub_epi8(v, high);  // 0x80..0x9F -> 0x00..0x1F
    int mapped = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(shifted, top), shifted));
    while (mapped) {
      const int k = __builtin_ctz(static_cast<unsigned>(mapped));
      dst[i + static_cast<size_t>(k)] = kDecode[in[i + static_cast<size_t>(k)]];
      mapped &= mapped - 1;
    }
  }
#endif
  return i;
}

#if defined(__x86_64__)
// The same, thirty-two bytes at a time with AVX2.
__attribute__((target("avx2"))) size_t WidenBlocksAvx2(const unsigned char* in, size_t n, char16_t* dst) {
  const __m256i high = _mm256_set1_epi8(static_cast<char>(0x80));
  const __m256i top = _mm256_set1_epi8(0x1F);
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_cvtepu8_epi16(_mm256_castsi256_si128(v)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + 16), _mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1)));
    const __m256i shifted = _mm256_sub_epi8(v, high);
    unsigned mapped =
        static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(shifted, top), shifted)));
    while (mapped) {
      const int k = __builtin_ctz(mapped);
      dst[i + static_cast<size_t>(k)] = kDecode[in[i + static_cast<size_t>(k)]];
      mapped &= mapped - 1;
    }
  }
  return i;
}
#endif

}  // namespace

void AssignFromCp1252(String& out, std::string_view bytes) {
  const size_t n = bytes.size();
  out.resize(n);
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char16_t* dst = out.data();
  size_t i = 0;
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) i = WidenBlocksAvx2(in, n, dst);
#endif
  i = WidenBlocks(in, i, n, dst);
  // The last bytes: the sixteen that end the text again, when there are that many.
  if (i < n && n >= 16) i = WidenBlocks(in, n - 16, n, dst);
  for (; i < n; ++i) dst[i] = kDecode[in[i]];
}

String FromCp1252(std::string_view bytes) {
  String out;
  AssignFromCp1252(out, bytes);
  return out;
}

void AppendToCp1252(std::string& out, StringView text) {
  const size_t start = out.size();
  out.resize(start + text.size());
  char* dst = out.data() + start;
  size_t w = 0;
  for (size_t i = 0, n = text.size(); i < n; ++i) {
    char16_t c = text[i];
    // A surrogate pair is one character the code page lacks: one "?" for the pair.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ++i;
    dst[w++] = static_cast<char>(kEncode.bytes[c]);
  }
  out.resize(start + w);
}

std::string ToCp1252(StringView text) {
  std::string out;
  AppendToCp1252(out, text);
  return out;
}

}  // namespace brelmix::rt
