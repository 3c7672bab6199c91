#pragma once
// Small text helpers every module shares: the blanks of key=value texts and the case of the
// ASCII letters alone. Keys, SQL words, driver and member names are ASCII words that the
// servers, the driver manager and the hosts compare without regard to ASCII case; no other
// letter is folded here (the hosts' own case rules are UCase and LCase in Language.hpp).
//
// Example:
//
//   brelmix::text::trimmedBlanks(u"  Data Source \t");        // u"Data Source"
//   brelmix::text::asciiUpper(u"select ñ");                     // u"SELECT ñ"
//   brelmix::text::sameAsciiWord(u"Provider", u"PROVIDER");     // true
#include "brelmix/String.hpp"

namespace brelmix::text {

// A blank between the parts of a key=value text: space or tab.
constexpr bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The text without the blanks at either end.
constexpr StringView trimmedBlanks(StringView s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

constexpr bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
constexpr char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; }
constexpr char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c; }

inline String asciiUpper(StringView s) {
  String out(s);
  for (char16_t& c : out) c = asciiUpper(c);
  return out;
}

inline String asciiLower(StringView s) {
  String out(s);
  for (char16_t& c : out) c = asciiLower(c);
  return out;
}

// Equal without regard to the case of ASCII letters.
constexpr bool sameAsciiWord(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
  return true;
}

// Whether the text starts with the word, without regard to ASCII case.
constexpr bool startsWithAsciiWord(StringView text, StringView word) {
  return text.size() >= word.size() && sameAsciiWord(text.substr(0, word.size()), word);
}

}  // namespace brelmix::text
