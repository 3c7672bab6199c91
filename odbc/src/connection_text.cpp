// Which connection texts are opened through ODBC, and the ODBC text each one stands for.
//
//   ODBC form (DSN=, FILEDSN=, Driver=)        as written
//   Provider=MSDASQL;<ODBC pairs>              the ODBC pairs, as written
//   Provider=SQLOLEDB (SQLNCLI, MSOLEDBSQL)    Driver={FreeTDS} with Server, Port,
//                                              Database, UID, PWD, Trusted_Connection,
//                                              Encryption
//   Provider=Microsoft.Jet.OLEDB (ACE)         Driver={MDBTools};Database=<native path>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "brelmix/ConnectionText.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "failures.hpp"
#include "target.hpp"

namespace brelmix::odbc {

namespace detail {

namespace {

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

StringView trimmed(StringView s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool startsWithKey(StringView text, StringView prefix) {
  return text.size() >= prefix.size() && sameConnectionKey(text.substr(0, prefix.size()), prefix);
}

struct OdbcPair {
  String key;
  String value;       // braces removed
  size_t begin, end;  // the pair's place in the text
};

// Pairs by the ODBC rules: a value in braces runs to its closing brace ("}}" stands for
// "}") and may hold ";". nullopt when a brace is left open.
std::optional<std::vector<OdbcPair>> odbcPairs(StringView text) {
  std::vector<OdbcPair> pairs;
  size_t i = 0;
  while (i < text.size()) {
    if (isBlank(text[i]) || text[i] == u';') {
      ++i;
      continue;
    }
    const size_t begin = i;
    const size_t equals = text.find(u'=', i);
    const size_t semicolon = text.find(u';', i);
    if (equals == StringView::npos || (semicolon != StringView::npos && semicolon < equals)) {
      // A part without "=": kept as a key without value.
      const size_t end = semicolon == StringView::npos ? text.size() : semicolon;
      pairs.push_back({String(trimmed(text.substr(i, end - i))), {}, begin, end});
      i = end;
      continue;
    }
    OdbcPair pair{String(trimmed(text.substr(i, equals - i))), {}, begin, 0};
    i = equals + 1;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i < text.size() && text[i] == u'{') {
      ++i;
      while (true) {
        if (i >= text.size()) return std::nullopt;
        if (text[i] == u'}') {
          if (i + 1 < text.size() && text[i + 1] == u'}') {
            pair.value += u'}';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        pair.value += text[i++];
      }
      const size_t end = text.find(u';', i);
      i = end == StringView::npos ? text.size() : end;
    } else {
      const size_t end = text.find(u';', i);
      pair.value = String(trimmed(text.substr(i, end == StringView::npos ? StringView::npos : end - i)));
      i = end == StringView::npos ? text.size() : end;
    }
    pair.end = i;
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

const OdbcPair* findPair(const std::vector<OdbcPair>& pairs, StringView key) {
  for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
    if (sameConnectionKey(it->key, key)) return &*it;
  return nullptr;
}

bool isSecretKey(StringView key) {
  String upper;
  for (char16_t c : key) upper += c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
  return upper == u"PWD" || upper.find(u"PASSWORD") != String::npos;
}

void addSecret(std::vector<String>& secrets, String value) {
  if (!value.empty()) secrets.push_back(std::move(value));
}

// A value as ODBC writes it: in braces when it would not read back alone.
String odbcValue(StringView value) {
  const bool plain = !value.empty() && value.find_first_of(u";{}=") == StringView::npos && !isBlank(value.front()) &&
                     !isBlank(value.back());
  if (plain) return String(value);
  String braced = u"{";
  for (char16_t c : value) {
    braced += c;
    if (c == u'}') braced += c;
  }
  return braced + u"}";
}

bool isTrue(StringView value) {
  const StringView v = trimmed(value);
  return sameConnectionKey(v, u"SSPI") || sameConnectionKey(v, u"true") || sameConnectionKey(v, u"yes");
}

bool isDigits(StringView s) {
  if (s.empty() || s.size() > 9) return false;
  for (char16_t c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

int32_t digitsValue(StringView s) {
  int32_t n = 0;
  for (char16_t c : s) n = n * 10 + (c - u'0');
  return n;
}

// "Connect Timeout": whole seconds from 1 to 3600. A time-out of 0, which would wait for
// ever, is refused with the rest.
int32_t connectTimeout(const std::optional<String>& value) {
  if (!value) return kDefaultConnectTimeout;
  const StringView v = trimmed(*value);
  if (!isDigits(v) || digitsValue(v) < 1 || digitsValue(v) > 3600)
    fail(kDatabaseFailure,
         u"El tiempo de espera de la conexión (Connect Timeout) debe ser un número entero de segundos "
         u"entre 1 y 3600; se dio '" +
             String(v) + u"'.");
  return digitsValue(v);
}

[[noreturn]] void unreadable() {
  fail(kDatabaseFailure, u"La cadena de conexión no se puede leer: se esperaban pares Clave=valor separados por ';'.");
}

std::optional<String> firstOf(const ConnectionPairs& pairs, std::initializer_list<const char16_t*> keys) {
  for (const char16_t* key : keys)
    if (std::optional<String> v = pairs.find(key)) return v;
  return std::nullopt;
}

// The server engine's text for the FreeTDS driver.
String serverText(const ConnectionPairs& pairs) {
  std::optional<String> server = firstOf(pairs, {u"Data Source", u"Server", u"Address", u"Addr", u"Network Address"});
  if (!server || trimmed(*server).empty())
    fail(kDatabaseFailure, u"La cadena de conexión no indica el servidor (Data Source).");
  String host(trimmed(*server));
  if (startsWithKey(host, u"tcp:")) host = String(trimmed(StringView(host).substr(4)));
  String port;
  if (const size_t comma = host.find(u','); comma != String::npos) {
    port = String(trimmed(StringView(host).substr(comma + 1)));
    host = String(trimmed(StringView(host).substr(0, comma)));
    if (!isDigits(port) || digitsValue(port) < 1 || digitsValue(port) > 65535)
      fail(kDatabaseFailure, u"El puerto del servidor '" + port + u"' no es válido.");
  }
  // "(local)" and "." name this machine's server; an instance name follows a "\".
  const size_t backslash = host.find(u'\\');
  const StringView machine = StringView(host).substr(0, backslash);
  if (sameConnectionKey(machine, u"(local)") || machine == u"." || sameConnectionKey(machine, u"(localdb)"))
    host = u"localhost" + (backslash == String::npos ? String() : host.substr(backslash));
  if (port.empty() && backslash == String::npos) port = u"1433";

  String text = u"Driver={FreeTDS};Server=" + odbcValue(host);
  if (!port.empty()) text += u";Port=" + port;
  if (std::optional<String> db = firstOf(pairs, {u"Initial Catalog", u"Database"}); db && !trimmed(*db).empty())
    text += u";Database=" + odbcValue(trimmed(*db));
  const std::optional<String> integrated = firstOf(pairs, {u"Integrated Security", u"Trusted_Connection"});
  if (integrated && isTrue(*integrated)) {
    text += u";Trusted_Connection=Yes";
  } else {
    if (std::optional<String> user = firstOf(pairs, {u"User ID", u"UID", u"User"})) text += u";UID=" + odbcValue(*user);
    if (std::optional<String> password = firstOf(pairs, {u"Password", u"PWD"})) text += u";PWD=" + odbcValue(*password);
  }
  if (std::optional<String> encrypt = pairs.find(u"Encrypt"); encrypt && isTrue(*encrypt))
    text += u";Encryption=require";
  // The server routes a read-only intent to a readable copy where it has one.
  return text + u";ApplicationIntent=ReadOnly";
}

// The desktop engine's text for the MDB Tools driver (which only reads).
String desktopText(const ConnectionPairs& pairs) {
  const std::optional<String> source = pairs.find(u"Data Source");
  if (!source || trimmed(*source).empty())
    fail(kDatabaseFailure, u"La cadena de conexión no indica la base de datos (Data Source).");
  const StringView path = trimmed(*source);
  const std::optional<std::string> native = platform::fileSystem().nativePath(path);
  std::error_code ignored;
  if (!native || !std::filesystem::is_regular_file(*native, ignored))
    fail(kDatabaseFailure, u"No se encontró la base de datos '" + String(path) + u"'.");
  return u"Driver={MDBTools};Database=" + odbcValue(fromUtf8(*native));
}

}  // namespace

std::optional<Target> targetOf(StringView connection) {
  const StringView text = trimmed(connection);
  if (!isConnectionPairs(text)) return std::nullopt;
  // Read both ways: OLE DB texts quote with " and ', ODBC texts with braces.
  const std::optional<ConnectionPairs> oledb = readConnectionPairs(text);
  const std::optional<std::vector<OdbcPair>> odbc = odbcPairs(text);

  Target target;
  if (oledb)
    for (const auto& [key, value] : oledb->pairs)
      if (isSecretKey(key)) addSecret(target.secrets, value);
  if (odbc)
    for (const OdbcPair& p : *odbc)
      if (isSecretKey(p.key)) {
        addSecret(target.secrets, p.value);
        const StringView written = trimmed(text.substr(p.begin, p.end - p.begin));
        addSecret(target.secrets, String(trimmed(written.substr(std::min(written.size(), written.find(u'=') + 1)))));
      }

  std::optional<String> provider;
  if (oledb)
    provider = oledb->find(u"Provider");
  else if (odbc)
    if (const OdbcPair* p = findPair(*odbc, u"Provider")) provider = p->value;

  std::optional<String> timeout;
  if (!provider) {
    if (!odbc || !(findPair(*odbc, u"DSN") || findPair(*odbc, u"FILEDSN") || findPair(*odbc, u"Driver")))
      return std::nullopt;
    target.connection = String(text);
    if (const OdbcPair* p = findPair(*odbc, u"Connect Timeout")) timeout = p->value;
  } else if (const StringView name = trimmed(*provider); startsWithKey(name, u"MSDASQL")) {
    // The OLE DB provider for ODBC: the ODBC pairs after it, without the Provider pair.
    if (!odbc) unreadable();
    for (const OdbcPair& p : *odbc) {
      if (sameConnectionKey(p.key, u"Provider")) continue;
      if (!target.connection.empty()) target.connection += u';';
      target.connection += trimmed(text.substr(p.begin, p.end - p.begin));
    }
    if (const OdbcPair* p = findPair(*odbc, u"Connect Timeout")) timeout = p->value;
  } else {
    const bool server =
        startsWithKey(name, u"SQLOLEDB") || startsWithKey(name, u"SQLNCLI") || startsWithKey(name, u"MSOLEDBSQL");
    const bool desktop = startsWithKey(name, u"Microsoft.Jet.OLEDB") || startsWithKey(name, u"Microsoft.ACE.OLEDB");
    if (!server && !desktop) return std::nullopt;
    if (!oledb) unreadable();
    target.connection = server ? serverText(*oledb) : desktopText(*oledb);
    timeout = firstOf(*oledb, {u"Connect Timeout", u"Connection Timeout"});
  }
  target.connectTimeout = connectTimeout(timeout);
  return target;
}

String withoutSecrets(String text, const std::vector<String>& secrets) {
  for (const String& secret : secrets)
    for (size_t at = text.find(secret); at != String::npos; at = text.find(secret, at + 4))
      text.replace(at, secret.size(), u"****");
  return text;
}

}  // namespace detail

std::optional<String> driverConnection(StringView connection) {
  std::optional<detail::Target> target = detail::targetOf(connection);
  if (!target) return std::nullopt;
  return std::move(target->connection);
}

}  // namespace brelmix::odbc
