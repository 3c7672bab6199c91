#pragma once
// The case of the ASCII letters alone. SQL words, ODBC keys and driver names are compared
// as the servers and the driver manager compare them: no other letter is folded.
#include "brelmix/String.hpp"

namespace brelmix::odbc::detail {

inline char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; }
inline char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c; }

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

}  // namespace brelmix::odbc::detail
