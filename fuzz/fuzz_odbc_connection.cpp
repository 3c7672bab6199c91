// The connection texts the ODBC recordsets open: any text gives a target, nullopt or a
// clear failure (kDatabaseFailure, 3706), never a crash. What a target hands the driver
// holds only the keys of the allow-list and the library's own options, each pair reads
// back by the ODBC rules, and once its passwords are hidden it shows none of them.
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "FuzzInput.hpp"
#include "brelmix/ConnectionText.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "odbc/src/target.hpp"

using namespace brelmix;

namespace {

// Pairs by the ODBC rules, read independently of the library: a braced value runs to its
// closing brace ("}}" stands for "}"), and only blanks may follow it before ";".
std::optional<std::vector<std::pair<String, String>>> pairsOf(StringView text) {
  std::vector<std::pair<String, String>> pairs;
  size_t i = 0;
  while (i < text.size()) {
    const size_t equals = text.find(u'=', i);
    if (equals == StringView::npos) return std::nullopt;
    String key(text.substr(i, equals - i));
    if (key.find(u';') != String::npos) return std::nullopt;
    while (!key.empty() && (key.front() == u' ' || key.front() == u'\t')) key.erase(0, 1);
    while (!key.empty() && (key.back() == u' ' || key.back() == u'\t')) key.pop_back();
    i = equals + 1;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    String value;
    if (i < text.size() && text[i] == u'{') {
      for (++i;; ++i) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == u'}') {
          if (i + 1 < text.size() && text[i + 1] == u'}') {
            value += u'}';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        value += text[i];
      }
      while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
      if (i < text.size() && text[i] != u';') return std::nullopt;
    } else {
      const size_t end = std::min(text.size(), text.find(u';', i));
      value = String(text.substr(i, end - i));
      i = end;
    }
    pairs.emplace_back(std::move(key), std::move(value));
    if (i < text.size()) ++i;  // the ";"
  }
  return pairs;
}

constexpr const char16_t* kPassed[] = {u"Driver",
                                       u"DSN",
                                       u"Server",
                                       u"Servername",
                                       u"Address",
                                       u"Addr",
                                       u"Host",
                                       u"Port",
                                       u"Database",
                                       u"DBQ",
                                       u"Initial Catalog",
                                       u"Data Source",
                                       u"UID",
                                       u"User",
                                       u"User ID",
                                       u"Username",
                                       u"PWD",
                                       u"Password",
                                       u"Trusted_Connection",
                                       u"Integrated Security",
                                       u"Jet OLEDB:Database Password",
                                       u"Encrypt",
                                       u"Encryption",
                                       u"SSLMode",
                                       u"ApplicationIntent",
                                       u"ReadOnly",
                                       u"ClientCharset",
                                       u"Charset",
                                       u"TDS_Version"};

bool passed(StringView key) {
  for (const char16_t* k : kPassed)
    if (sameConnectionKey(key, k)) return true;
  return false;
}

bool isPassword(StringView key) { return sameConnectionKey(key, u"PWD") || sameConnectionKey(key, u"Password"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  const String text = in.text(choice & 1);

  std::optional<odbc::detail::Target> target;
  try {
    target = odbc::detail::targetOf(text);
  } catch (const Error& e) {
    if (e.number() != odbc::kDatabaseFailure && e.number() != 3706) std::abort();
    return 0;
  }
  if (!target) return 0;

  // The caller's pairs, then the library's options for the driver, exactly as it writes
  // them and only at the end.
  StringView caller = target->connection;
  const String options = odbc::detail::driverOptions(target->driver);
  if (!options.empty()) {
    if (caller.size() < options.size() || caller.substr(caller.size() - options.size()) != options) std::abort();
    caller.remove_suffix(options.size());
    if (!caller.empty()) {
      if (caller.back() != u';') std::abort();
      caller.remove_suffix(1);
    }
  }
  const auto pairs = pairsOf(caller);
  if (!pairs) std::abort();
  std::vector<String> keys;
  for (const auto& [key, value] : *pairs) {
    if (!passed(key)) std::abort();
    for (const String& seen : keys)
      if (sameConnectionKey(seen, key)) std::abort();
    keys.push_back(key);
    // A driver is named as registered, never by a library's path.
    if (sameConnectionKey(key, u"Driver") && value.find_first_of(u"/\\") != String::npos) std::abort();
    if (isPassword(key) && !value.empty()) {
      bool known = false;
      for (const String& secret : target->secrets) known = known || secret == value;
      if (!known) std::abort();
    }
  }
  if (target->connection.find(u'\0') != String::npos) std::abort();

  // Hidden, the text shows no password: each password pair reads "****", and no password
  // long enough to be hidden everywhere is left.
  const String hidden = odbc::detail::withoutSecrets(target->connection, target->secrets);
  for (const String& secret : target->secrets)
    if (secret.size() >= 4 && hidden.find(secret) != String::npos) std::abort();
  if (const auto shown = pairsOf(hidden))
    for (const auto& [key, value] : *shown)
      if (isPassword(key) && !value.empty() && value != u"****") std::abort();
  return 0;
}
