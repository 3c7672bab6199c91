// Connection texts read as OLE DB style "Key=value" pairs.
#include "brelmix/ConnectionText.hpp"

#include "brelmix/TextHelpers.hpp"

namespace brelmix {

using text::isBlank;

bool sameConnectionKey(StringView a, StringView b) { return text::sameAsciiWord(a, b); }

// Searches from the back, so the last pair with a matching key wins: for "Mode=a;Mode=b",
// find("mode") gives "b", assuming the ASCII word match ignores case.
std::optional<String> ConnectionPairs::find(StringView key) const {
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
    if (sameConnectionKey(it->first, key)) return it->second;
  return std::nullopt;
}

// True when an '=' exists with no slash or backslash before it: "Provider=x" passes, "C:\a=b"
// fails.
bool isConnectionPairs(StringView text) {
  const size_t equals = text.find(u'=');
  return equals != StringView::npos && text.substr(0, equals).find_first_of(u"\\/") == StringView::npos;
}

// Reads key=value pairs separated by ';', skipping blanks and empty segments, so empty text gives
// zero pairs, not nullopt. Example: "Name='it''s' ; Mode = Read" gives ("Name","it's") and
// ("Mode","Read").
std::optional<ConnectionPairs> readConnectionPairs(StringView text) {
  ConnectionPairs read;
  size_t i = 0;
  while (i < text.size()) {
    if (isBlank(text[i]) || text[i] == u';') {
      ++i;
      continue;
    }
    const size_t equals = text.find(u'=', i);
    const size_t semicolon = text.find(u';', i);
    // A segment with no '=' before its ';' fails the whole text, as in "abc;x=1".
    if (equals == StringView::npos || (semicolon != StringView::npos && semicolon < equals)) return std::nullopt;
    const StringView key = text::trimmedBlanks(text.substr(i, equals - i));
    i = equals + 1;
    while (i < text.size() && isBlank(text[i])) ++i;
    String value;
    if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
      // A quoted value runs to its closing quote; a doubled quote stands for one.
      const char16_t quote = text[i++];
      while (true) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == quote) {
          if (i + 1 < text.size() && text[i + 1] == quote) {
            value += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        value += text[i++];
      }
      while (i < text.size() && isBlank(text[i])) ++i;
      // After a closing quote only blanks may come before ';' or the end, so A="x"y fails.
      if (i < text.size() && text[i] != u';') return std::nullopt;
    } else {
      const size_t end = text.find(u';', i);
      // An unquoted value runs to the next ';' and is trimmed, so it can never hold a ';'.
      value = String(text::trimmedBlanks(text.substr(i, end == StringView::npos ? StringView::npos : end - i)));
      i = end == StringView::npos ? text.size() : end;
    }
    // Duplicate keys are all kept, in order; find resolves them.
    read.pairs.emplace_back(String(key), std::move(value));
  }
  return read;
}

}  // namespace brelmix
