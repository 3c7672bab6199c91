#include "files/field_split.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

#include "brelmix/Error.hpp"
#include "runtime/cp1252.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::files {

String FieldList::text(size_t i) const {
  if (!bytes_) return String((*this)[i]);
  return rt::FromCp1252(std::string_view(*bytes_).substr(startOf(i), ends_[i] - startOf(i)));
}

namespace {

// The byte mask of a comparison of 16-bit units has two bits per unit: one is kept.
inline constexpr unsigned kUnitBits = 0x55555555u;

// The positions of the separators in a block's bits (bit k << shift for character k,
// character 0 at `base`; shift 1 for 16-bit units, 0 for bytes), written to out four at a
// time without testing each (the writes past the count fall in room the caller left), so
// that how many there are costs no mispredicted branch.
template <int kShift>
inline size_t Flatten(unsigned bits, size_t base, size_t* out) {
  const size_t found = static_cast<size_t>(__builtin_popcount(bits));
  size_t written = 0;
  while (bits) {
    for (int k = 0; k < 4; ++k) {
      out[written++] = base + (static_cast<size_t>(bits ? __builtin_ctz(bits) : 0) >> kShift);
      bits &= bits - 1;
    }
  }
  return found;
}

// The positions of c in s[0, n) into out (room for n + kSlack), in order; their count.
size_t FindAllPortable(const char16_t* s, size_t n, char16_t c, size_t* out) {
  size_t count = 0, i = 0;
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi16(static_cast<short>(c));
  for (; i + 8 <= n; i += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, needle))) & kUnitBits;
    if (bits) count += Flatten<1>(bits, i, out + count);
  }
#endif
  for (; i < n; ++i)
    if (s[i] == c) out[count++] = i;
  return count;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) size_t FindAllAvx2(const char16_t* s, size_t n, char16_t c, size_t* out) {
  if (n < 16) return FindAllPortable(s, n, c, out);
  const __m256i needle = _mm256_set1_epi16(static_cast<short>(c));
  size_t count = 0;
  for (size_t i = 0;; i += 16) {
    // The last block is the sixteen units that end the text, less those already seen.
    const bool last = i + 16 >= n;
    const size_t at = last ? n - 16 : i;
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + at));
    const unsigned bits =
        (static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(v, needle))) & kUnitBits) >> (2 * (i - at));
    if (bits) count += Flatten<1>(bits, i, out + count);
    if (last) return count;
  }
}
#endif

// The same over bytes, one mask bit per byte.
size_t FindAllPortable(const char* s, size_t n, char c, size_t* out) {
  size_t count = 0, i = 0;
#if defined(__SSE2__)
  const __m128i needle = _mm_set1_epi8(c);
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, needle)));
    if (bits) count += Flatten<0>(bits, i, out + count);
  }
#endif
  for (; i < n; ++i)
    if (s[i] == c) out[count++] = i;
  return count;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) size_t FindAllAvx2(const char* s, size_t n, char c, size_t* out) {
  if (n < 32) return FindAllPortable(s, n, c, out);
  const __m256i needle = _mm256_set1_epi8(c);
  size_t count = 0;
  for (size_t i = 0;; i += 32) {
    const bool last = i + 32 >= n;
    const size_t at = last ? n - 32 : i;
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + at));
    const unsigned bits = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, needle))) >> (i - at);
    if (bits) count += Flatten<0>(bits, i, out + count);
    if (last) return count;
  }
}
#endif

template <class Char>
size_t FindAll(const Char* s, size_t n, Char c, size_t* out) {
#if defined(__x86_64__)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return FindAllAvx2(s, n, c, out);
#endif
  return FindAllPortable(s, n, c, out);
}

// The fields of a line that is not blank, at the separator c: separators count before the
// last character only; the last field runs to the end.
template <class Char>
void AddSeparated(const Char* s, size_t n, Char c, FieldList& fields) {
  const size_t body = n - 1;
  size_t* ends = fields.separatedEnds(body + 1);
  const size_t found = FindAll(s, body, c, ends);
  ends[found] = n;
  fields.separatedAdded(found + 1);
}

// The byte of a separator code; a code outside 0 to 255 is failure 5.
unsigned char SeparatorByte(int32_t code) {
  if (code < 0 || code > 255) raise(errInvalidCall);
  return static_cast<unsigned char>(code);
}

}  // namespace

char16_t SeparatorCharacter(int32_t code) {
  const char byte = static_cast<char>(SeparatorByte(code));
  if (code < 0x80) return static_cast<char16_t>(code);
  return rt::FromCp1252(std::string_view(&byte, 1))[0];
}

void SplitAtSeparator(const String& s, int32_t code, FieldList& fields) {
  fields.clear();
  if (rt::IsBlank(s)) return;
  const char16_t c = SeparatorCharacter(code);
  fields.reset(s);
  AddSeparated(s.data(), s.size(), c, fields);
}

// Each byte is one character at the same place, and the code page maps bytes to
// characters one to one, so the separator's byte stands exactly where its character would.
void SplitAtSeparator(const std::string& bytes, int32_t code, FieldList& fields) {
  fields.clear();
  if (bytes.find_first_not_of(' ') == std::string::npos) return;  // blank: only spaces
  const char c = static_cast<char>(SeparatorByte(code));
  fields.reset(bytes);
  AddSeparated(bytes.data(), bytes.size(), c, fields);
}

void SplitAtBlanks(String& s, int32_t width, FieldList& fields) {
  fields.clear();
  if (rt::IsBlank(s)) return;
  s = rt::RTrim(s);
  if (width < 0) raise(errInvalidCall);
  fields.reset(s);
  const size_t n = static_cast<size_t>(width);
  const size_t length = s.size();
  size_t start = 0;   // 0-based start of the field being read
  size_t blanks = 0;  // blanks left in the run that covers the current position
  for (size_t i = 0; i < length; ++i) {
    if (s[i] == u' ') {
      if (blanks == 0) {
        size_t j = i;
        while (j < length && s[j] == u' ') ++j;
        blanks = j - i;
      }
    } else {
      blanks = 0;
    }
    const bool last = i + 1 == length;
    const bool run = blanks >= n;  // width 0: every position
    if (run || last) {
      if (last)
        fields.add(std::min(start, length), length - std::min(start, length));
      else
        fields.add(start, start < i ? i - start : 0);
      start = i + n;
    }
    if (blanks > 0) --blanks;
  }
}

}  // namespace brelmix::files
