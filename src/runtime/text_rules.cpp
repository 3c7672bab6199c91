// Trimming, blank test, locale casing, the Boolean words and the classic string helpers.
// The number readers (leading-number value, locale numbers) are in locale_number.cpp.
#include "runtime/text_rules.hpp"

#include <algorithm>

#include "brelmix/Error.hpp"

namespace brelmix::rt {

String LTrim(StringView s) {
  size_t b = s.find_first_not_of(u' ');
  return b == StringView::npos ? String() : String(s.substr(b));
}

String RTrim(StringView s) {
  size_t e = s.find_last_not_of(u' ');
  return e == StringView::npos ? String() : String(s.substr(0, e + 1));
}

String Trim(StringView s) {
  size_t b = s.find_first_not_of(u' ');
  if (b == StringView::npos) return String();
  size_t e = s.find_last_not_of(u' ');
  return String(s.substr(b, e - b + 1));
}

bool IsBlank(StringView s) { return s.find_first_not_of(u' ') == StringView::npos; }

// Casing covers the scripts a Western locale maps: ASCII, Latin-1, Latin Extended-A,
// Greek and Cyrillic. Letters without a single-unit counterpart stay as they are
// (ß, µ, ĸ, ŉ, ſ, ΐ, ΰ); so does everything outside these blocks.
char16_t UpperChar(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
  if (c < 0x100) {
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    if (c == 0xFF) return 0x178;  // ÿ -> Ÿ
    return c;
  }
  if (c < 0x180) {
    if (c == 0x131) return u'I';  // dotless i
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : static_cast<char16_t>(c - 1);
    return c;
  }
  if (c >= 0x370 && c < 0x400) {
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c >= 0x3B1 && c <= 0x3CB) return static_cast<char16_t>(c - 0x20);
    switch (c) {
      case 0x3AC: return 0x386;
      case 0x3AD: return 0x388;
      case 0x3AE: return 0x389;
      case 0x3AF: return 0x38A;
      case 0x3CC: return 0x38C;
      case 0x3CD: return 0x38E;
      case 0x3CE: return 0x38F;
      default: return c;
    }
  }
  if (c >= 0x400 && c < 0x530) {
    if (c >= 0x430 && c <= 0x44F) return static_cast<char16_t>(c - 0x20);
    if (c >= 0x450 && c <= 0x45F) return static_cast<char16_t>(c - 0x50);
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
      return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : static_cast<char16_t>(c - 1);
    if (c == 0x4CF) return 0x4C0;
    return c;
  }
  return c;
}

char16_t LowerChar(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 0x20) : c;
  if (c < 0x100) {
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
    return c;
  }
  if (c < 0x180) {
    if (c == 0x130) return u'i';  // dotted capital I
    if (c == 0x178) return 0xFF;  // Ÿ -> ÿ
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c : static_cast<char16_t>(c + 1);
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    return c;
  }
  if (c >= 0x370 && c < 0x400) {
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<char16_t>(c + 0x20);
    switch (c) {
      case 0x386: return 0x3AC;
      case 0x388: return 0x3AD;
      case 0x389: return 0x3AE;
      case 0x38A: return 0x3AF;
      case 0x38C: return 0x3CC;
      case 0x38E: return 0x3CD;
      case 0x38F: return 0x3CE;
      default: return c;
    }
  }
  if (c >= 0x400 && c < 0x530) {
    if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F))
      return (c & 1) ? c : static_cast<char16_t>(c + 1);
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? static_cast<char16_t>(c + 1) : c;
    if (c == 0x4C0) return 0x4CF;
    return c;
  }
  return c;
}

String UCase(StringView s) {
  String out(s);
  for (char16_t& c : out) c = UpperChar(c);
  return out;
}

String LCase(StringView s) {
  String out(s);
  for (char16_t& c : out) c = LowerChar(c);
  return out;
}

String Left(StringView s, int64_t n) {
  if (n < 0) raise(errInvalidCall);
  return String(s.substr(0, static_cast<size_t>(std::min<int64_t>(n, static_cast<int64_t>(s.size())))));
}

String Right(StringView s, int64_t n) {
  if (n < 0) raise(errInvalidCall);
  if (n >= static_cast<int64_t>(s.size())) return String(s);
  return String(s.substr(s.size() - static_cast<size_t>(n)));
}

// A length of -1 (the default) means "to the end"; any other negative length is an
// invalid argument.
String Mid(StringView s, int64_t start, int64_t length) {
  if (start < 1 || length < -1) raise(errInvalidCall);
  if (start > static_cast<int64_t>(s.size())) return String();
  StringView rest = s.substr(static_cast<size_t>(start - 1));
  if (length == -1 || length >= static_cast<int64_t>(rest.size())) return String(rest);
  return String(rest.substr(0, static_cast<size_t>(length)));
}

// An empty s gives 0; a start beyond the text gives 0; an empty what is found at start.
int64_t InStr(StringView s, StringView what, int64_t start) {
  if (start < 1) raise(errInvalidCall);
  if (s.empty() || start > static_cast<int64_t>(s.size())) return 0;
  if (what.empty()) return start;
  size_t p = s.find(what, static_cast<size_t>(start - 1));
  return p == StringView::npos ? 0 : static_cast<int64_t>(p) + 1;
}

// An empty what leaves s unchanged.
String Replace(StringView s, StringView what, StringView with) {
  if (what.empty()) return String(s);
  size_t p = s.find(what);
  if (p == StringView::npos) return String(s);
  String out;
  out.reserve(s.size() + (with.size() > what.size() ? with.size() - what.size() : 0) * 4);
  size_t from = 0;
  while (p != StringView::npos) {
    out.append(s.substr(from, p - from));
    out.append(with);
    from = p + what.size();
    p = s.find(what, from);
  }
  out.append(s.substr(from));
  return out;
}

std::optional<bool> BooleanWord(StringView s) {
  const String t = UCase(Trim(s));
  if (t == u"TRUE" || t == u"VERDADERO") return true;
  if (t == u"FALSE" || t == u"FALSO") return false;
  return std::nullopt;
}

}  // namespace brelmix::rt
