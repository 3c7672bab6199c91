/*
 * Compares and normalises names without regard to case by mapping ASCII and Latin-1 small letters
 * to capitals.
 */
#include "names.hpp"

namespace brelmix::cli {

namespace {

char16_t fold(char16_t c) {
  // 0xF7 is the division sign, not a letter, so it is skipped; 0xFF and 0xDF have no capital 0x20
  // below them and stay.
  if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<char16_t>(c - 0x20);
  return c;
}

}  // namespace

String foldName(StringView name) {
  String out(name);
  for (char16_t& c : out) c = fold(c);
  return out;
}

bool sameName(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

}  // namespace brelmix::cli
