// Reading the database path out of a connection text: the path alone, or OLE DB style
// "Key=value;..." pairs.
#include <optional>

#include "brelmix/sqlite/Recordsets.hpp"
#include "failures.hpp"

namespace brelmix::sqlite {

namespace {

constexpr int32_t kProviderNotFound = 3706;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

StringView trimmed(StringView s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Keys are ASCII words: compared without regard to their ASCII case.
char16_t asciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; }

bool sameKey(StringView a, StringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiUpper(a[i]) != asciiUpper(b[i])) return false;
  return true;
}

bool startsWithKey(StringView text, StringView prefix) {
  return text.size() >= prefix.size() && sameKey(text.substr(0, prefix.size()), prefix);
}

// The text is not repeated: it may hold a password.
[[noreturn]] void unreadable() {
  detail::fail(kDatabaseFailure, u"La cadena de conexión no se puede leer: se esperaban pares Clave=valor separados por ';'.");
}

// The pairs' form: the text before the first "=" is a key, not part of a path.
bool isPairs(StringView text) {
  const size_t equals = text.find(u'=');
  return equals != StringView::npos && text.substr(0, equals).find_first_of(u"\\/") == StringView::npos;
}

}  // namespace

String databasePath(StringView connection) {
  const StringView text = trimmed(connection);
  if (text.empty()) detail::fail(kDatabaseFailure, u"La cadena de conexión no indica la base de datos.");
  if (!isPairs(text)) return String(text);

  std::optional<String> source, provider;
  size_t i = 0;
  while (i < text.size()) {
    if (isBlank(text[i]) || text[i] == u';') {
      ++i;
      continue;
    }
    const size_t equals = text.find(u'=', i);
    const size_t semicolon = text.find(u';', i);
    if (equals == StringView::npos || (semicolon != StringView::npos && semicolon < equals)) unreadable();
    const StringView key = trimmed(text.substr(i, equals - i));
    i = equals + 1;
    while (i < text.size() && isBlank(text[i])) ++i;
    String value;
    if (i < text.size() && (text[i] == u'"' || text[i] == u'\'')) {
      // A quoted value runs to its closing quote; a doubled quote stands for one.
      const char16_t quote = text[i++];
      while (true) {
        if (i >= text.size()) unreadable();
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
      if (i < text.size() && text[i] != u';') unreadable();
    } else {
      const size_t end = text.find(u';', i);
      value = String(trimmed(text.substr(i, end == StringView::npos ? StringView::npos : end - i)));
      i = end == StringView::npos ? text.size() : end;
    }
    if (sameKey(key, u"Data Source")) source = std::move(value);
    else if (sameKey(key, u"Provider")) provider = std::move(value);
  }
  if (provider && !startsWithKey(*provider, u"SQLite"))
    detail::fail(kProviderNotFound,
                 u"No se encuentra el proveedor '" + *provider + u"'. Solo se abren bases de datos SQLite.");
  if (!source || trimmed(*source).empty())
    detail::fail(kDatabaseFailure, u"La cadena de conexión no indica la base de datos (Data Source).");
  return *source;
}

}  // namespace brelmix::sqlite
