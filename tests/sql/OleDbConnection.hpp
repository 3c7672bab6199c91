#pragma once
// Reads a connection string back as an OLE DB provider does, for checking that each value
// the library writes stays exactly one property with exactly that value.
#include <optional>
#include <utility>
#include <vector>

#include "brelmix/String.hpp"

namespace brelmix::test {

using Properties = std::vector<std::pair<String, String>>;

// The blanks a provider drops around keywords and unquoted values.
inline bool oleDbBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0'; }

// The OLE DB rules: pairs separated by ";" (empty ones skipped); a keyword runs to the
// first "=" that is not doubled, "==" standing for an "=" inside the keyword; blanks
// around a keyword and around an unquoted value are dropped; a value that begins with a
// double quote or an apostrophe runs to the matching closing quote, a doubled closing
// quote standing for one, and only blanks may follow it before the ";". nullopt when the
// text breaks the rules (a keyword without "=", an unclosed quote, text after a closing
// quote).
inline std::optional<Properties> parseOleDb(StringView s) {
  Properties out;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && oleDbBlank(s[i])) ++i;
  };
  auto trimEnd = [](String& t) {
    while (!t.empty() && oleDbBlank(t.back())) t.pop_back();
  };
  while (true) {
    skipBlanks();
    if (i == s.size()) return out;
    if (s[i] == u';') {
      ++i;
      continue;
    }
    String clave;
    while (true) {
      if (i == s.size() || s[i] == u';') return std::nullopt;  // a keyword without "="
      if (s[i] == u'=') {
        if (i + 1 < s.size() && s[i + 1] == u'=') {
          clave += u'=';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      clave += s[i++];
    }
    trimEnd(clave);
    skipBlanks();
    String valor;
    if (i < s.size() && (s[i] == u'"' || s[i] == u'\'')) {
      const char16_t q = s[i++];
      while (true) {
        if (i == s.size()) return std::nullopt;  // unclosed
        if (s[i] == q) {
          if (i + 1 < s.size() && s[i + 1] == q) {
            valor += q;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        valor += s[i++];
      }
      skipBlanks();
      if (i < s.size() && s[i] != u';') return std::nullopt;
    } else {
      while (i < s.size() && s[i] != u';') valor += s[i++];
      trimEnd(valor);
    }
    out.emplace_back(std::move(clave), std::move(valor));
  }
}

// Values a user may type for a server, a database, a user or a password: separators,
// quotes of both kinds, a leading "=" (after "Keyword=" the two "=" read as one inside the
// keyword), blanks and control characters at either end (a provider drops them).
inline const std::vector<String>& hostileConnectionValues() {
  static const std::vector<String> values = {
      u"",
      u"=x=y",
      u"=",
      u"==",
      u"=;",
      u"x=",
      u"a=b",
      u"a==b",
      u"=\"x\"",
      u"Password=",
      u" =x",
      u" x",
      u"x ",
      u" ",
      u"  ",
      u"\t",
      u"x\t",
      u"\r\nx",
      u"\u00A0x",
      u"x\u00A0",
      u"a;b",
      u";",
      u"'",
      u"\"",
      u"''",
      u"\"\"",
      u"a'b\"c",
      u"\";'\"\"",
      u"' ; '",
      u"x;Integrated Security=SSPI",
      u"\";Data Source=otro;x=\"",
      u"'x';User ID=sa",
  };
  return values;
}

}  // namespace brelmix::test
