// Which connection texts are opened through ODBC, and the ODBC text each one stands for.
//
//   ODBC form (DSN=, Driver=)                  the pairs of the allow-list below, as written,
//                                              and the library's own driver options
//   Provider=MSDASQL;<ODBC pairs>              the same, without the Provider pair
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
#include "brelmix/TextHelpers.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "failures.hpp"
#include "target.hpp"

namespace brelmix::odbc {

namespace detail {

namespace {

using text::asciiLower;
using text::asciiUpper;
using text::isBlank;
constexpr auto trimmed = text::trimmedBlanks;
constexpr auto startsWithKey = text::startsWithAsciiWord;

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
      // Only blanks may follow the closing brace: drivers do not agree on what else means.
      while (i < text.size() && isBlank(text[i])) ++i;
      if (i < text.size() && text[i] != u';') return std::nullopt;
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
  const String upper = asciiUpper(key);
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

namespace {

// What the library does with each key of an ODBC text. Only these keys reach the driver:
// a driver option can run SQL at login (psqlODBC's ConnSettings), write a log with the
// password (CommLog, Debug), load native code (LoadExt) or change the session the library
// makes read-only (Pqopt), and an unknown key may be any of those in some driver.
enum class Use { Pass, Drop, LoginTimeout, CommandTimeout, FileDsn };

struct KeyRule {
  const char16_t* key;
  Use use;
};

constexpr KeyRule kKeys[] = {
    // The driver or data source, the server and the database.
    {u"Driver", Use::Pass},
    {u"DSN", Use::Pass},
    {u"Server", Use::Pass},
    {u"Servername", Use::Pass},
    {u"Address", Use::Pass},
    {u"Addr", Use::Pass},
    {u"Host", Use::Pass},
    {u"Port", Use::Pass},
    {u"Database", Use::Pass},
    {u"DBQ", Use::Pass},
    {u"Initial Catalog", Use::Pass},
    {u"Data Source", Use::Pass},
    // The credentials.
    {u"UID", Use::Pass},
    {u"User", Use::Pass},
    {u"User ID", Use::Pass},
    {u"Username", Use::Pass},
    {u"PWD", Use::Pass},
    {u"Password", Use::Pass},
    {u"Trusted_Connection", Use::Pass},
    {u"Integrated Security", Use::Pass},
    {u"Jet OLEDB:Database Password", Use::Pass},
    // Encryption, the read-only intent, the client's character set, the protocol.
    {u"Encrypt", Use::Pass},
    {u"Encryption", Use::Pass},
    {u"SSLMode", Use::Pass},
    {u"ApplicationIntent", Use::Pass},
    {u"ReadOnly", Use::Pass},
    {u"ClientCharset", Use::Pass},
    {u"Charset", Use::Pass},
    {u"TDS_Version", Use::Pass},
    // Read by the library, not by the driver.
    {u"Connect Timeout", Use::LoginTimeout},
    {u"Connection Timeout", Use::LoginTimeout},
    {u"Timeout", Use::LoginTimeout},
    {u"CommandTimeout", Use::CommandTimeout},
    {u"Command Timeout", Use::CommandTimeout},
    {u"FILEDSN", Use::FileDsn},
    // Known to the OLE DB texts and meaningless to an ODBC driver.
    {u"Provider", Use::Drop},
    {u"Network Library", Use::Drop},
    {u"Persist Security Info", Use::Drop},
};

// A driver reads a text up to its first null character: what follows, the library's own
// options included, would be lost.
void refuseNull(StringView text) {
  if (text.find(u'\0') != StringView::npos) fail(kDatabaseFailure, u"La cadena de conexión lleva un carácter nulo.");
}

const KeyRule* ruleOf(StringView key) {
  for (const KeyRule& rule : kKeys)
    if (sameConnectionKey(key, rule.key)) return &rule;
  return nullptr;
}

// "CommandTimeout": whole seconds from 0 (no limit, only when asked for) to a day.
int32_t commandTimeout(const std::optional<String>& value) {
  if (!value) return kDefaultCommandTimeout;
  const StringView v = trimmed(*value);
  if (!isDigits(v) || digitsValue(v) > 86400)
    fail(kDatabaseFailure,
         u"El tiempo de espera de las consultas (CommandTimeout) debe ser un número entero de segundos entre 0 y "
         u"86400; se dio '" +
             String(v) + u"'.");
  return digitsValue(v);
}

// The allow-listed pairs of an ODBC text, as written, with the time-outs read.
void readOdbcPairs(StringView text, const std::vector<OdbcPair>& pairs, Target& target,
                   std::optional<String>& loginTimeout, std::optional<String>& queryTimeout) {
  std::vector<String> seen;
  for (const OdbcPair& p : pairs) {
    const KeyRule* rule = ruleOf(p.key);
    if (!rule)
      fail(kDatabaseFailure, u"La cadena de conexión lleva la opción '" + p.key +
                                 u"', que no se admite: al controlador solo llegan el origen de datos, el servidor, "
                                 u"la base de datos, las credenciales, el cifrado, el juego de caracteres, la "
                                 u"intención de solo lectura y los tiempos de espera.");
    if (text.substr(p.begin, p.end - p.begin).find(u'=') == StringView::npos)
      fail(kDatabaseFailure,
           u"La cadena de conexión lleva la opción '" + p.key + u"' sin valor: se esperaba Clave=valor.");
    if (rule->use == Use::FileDsn)
      fail(kDatabaseFailure,
           u"La cadena de conexión usa un origen de datos en archivo (FILEDSN), que no se admite: use un origen de "
           u"datos del sistema (DSN) o escriba sus pares en la cadena.");
    // A key given twice could reach the library and the driver as different values.
    for (const String& key : seen)
      if (sameConnectionKey(key, p.key))
        fail(kDatabaseFailure, u"La cadena de conexión lleva la opción '" + p.key + u"' más de una vez.");
    seen.push_back(p.key);
    switch (rule->use) {
      case Use::Pass:
        if (!target.connection.empty()) target.connection += u';';
        target.connection += trimmed(text.substr(p.begin, p.end - p.begin));
        if (sameConnectionKey(p.key, u"Driver")) {
          // A driver the driver manager does not know by name is loaded from the path
          // given: any library of the machine's, run in this process.
          const String name = asciiLower(p.value);
          if (name.find_first_of(u"/\\") != String::npos || name.ends_with(u".so") ||
              name.find(u".so.") != String::npos || name.ends_with(u".dll") || name.ends_with(u".dylib"))
            fail(kDatabaseFailure, u"El controlador ODBC '" + p.value +
                                       u"' se nombra por la ruta de una biblioteca: nómbrelo como está registrado "
                                       u"(odbcinst.ini).");
          target.driver = p.value;
        }
        break;
      case Use::LoginTimeout: loginTimeout = p.value; break;
      case Use::CommandTimeout: queryTimeout = p.value; break;
      case Use::Drop:
      case Use::FileDsn: break;
    }
  }
}

}  // namespace

DriverFamily familyOf(StringView driver) {
  const String name = asciiLower(driver);
  if (name.find(u"sqlite") != String::npos) return DriverFamily::SQLite;
  if (name.find(u"freetds") != String::npos || name.find(u"tdsodbc") != String::npos) return DriverFamily::FreeTDS;
  if (name.find(u"mdbtools") != String::npos || name.find(u"mdbodbc") != String::npos) return DriverFamily::MdbTools;
  if (name.find(u"postgres") != String::npos || name.find(u"psqlodbc") != String::npos) return DriverFamily::PostgreSQL;
  return DriverFamily::Other;
}

String driverOptions(StringView driver) {
  switch (familyOf(driver)) {
    case DriverFamily::SQLite:
      // The SQLite driver would create a missing database file.
      return u"NoCreat=1";
    case DriverFamily::FreeTDS:
    case DriverFamily::MdbTools: return {};
    case DriverFamily::PostgreSQL:
    case DriverFamily::Other:
      // psqlODBC's, also given to a driver this module does not know (a DSN's, or a name
      // of the administrator's), which ignores keys it does not use: no driver log; the
      // session read-only from the login on, before any text of the caller's reaches the
      // server; statements prepared on the server.
      return u"CommLog=0;Debug=0;UseServerSidePrepare=1;Pqopt={options='-c default_transaction_read_only=on'}";
  }
  return {};
}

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

  std::optional<String> timeout, queryTimeout;
  if (!provider || startsWithKey(trimmed(*provider), u"MSDASQL")) {
    // The ODBC form, or the OLE DB provider for ODBC with the ODBC pairs after it.
    if (!provider && (!odbc || !(findPair(*odbc, u"DSN") || findPair(*odbc, u"FILEDSN") || findPair(*odbc, u"Driver"))))
      return std::nullopt;
    refuseNull(text);
    if (!odbc) unreadable();
    readOdbcPairs(text, *odbc, target, timeout, queryTimeout);
    const String options = driverOptions(target.driver);
    if (!options.empty()) target.connection += (target.connection.empty() ? u"" : u";") + options;
  } else {
    const StringView name = trimmed(*provider);
    const bool server =
        startsWithKey(name, u"SQLOLEDB") || startsWithKey(name, u"SQLNCLI") || startsWithKey(name, u"MSOLEDBSQL");
    const bool desktop = startsWithKey(name, u"Microsoft.Jet.OLEDB") || startsWithKey(name, u"Microsoft.ACE.OLEDB");
    if (!server && !desktop) return std::nullopt;
    refuseNull(text);
    if (!oledb) unreadable();
    // Only the keys the mapping reads reach the driver; the others are not used.
    target.connection = server ? serverText(*oledb) : desktopText(*oledb);
    target.driver = server ? u"FreeTDS" : u"MDBTools";
    timeout = firstOf(*oledb, {u"Connect Timeout", u"Connection Timeout", u"Timeout"});
    queryTimeout = firstOf(*oledb, {u"CommandTimeout", u"Command Timeout"});
  }
  target.connectTimeout = connectTimeout(timeout);
  target.commandTimeout = commandTimeout(queryTimeout);
  return target;
}

// A password is hidden where a message repeats it as a password (the value after "PWD=",
// "Password=" and the like, as a driver echoes its connection text), and wherever else it
// appears whole when it is long enough to be told from ordinary text: a password of one
// to three characters would otherwise hide those letters in every word of the message.
String withoutSecrets(String text, const std::vector<String>& secrets) {
  constexpr size_t kMeaningful = 4;
  const String lower = asciiLower(text);
  String out;
  size_t copied = 0;
  for (size_t at = 0; at < lower.size(); ++at) {
    size_t keyEnd = 0;
    if (lower.compare(at, 3, u"pwd") == 0)
      keyEnd = at + 3;
    else if (lower.compare(at, 8, u"password") == 0)
      keyEnd = at + 8;
    if (keyEnd == 0) continue;
    size_t value = keyEnd;
    while (value < text.size() && isBlank(text[value])) ++value;
    if (value >= text.size() || text[value] != u'=') continue;
    ++value;
    while (value < text.size() && isBlank(text[value])) ++value;
    size_t end = value;
    if (end < text.size() && text[end] == u'{') {
      for (++end; end < text.size(); ++end)
        if (text[end] == u'}') {
          if (end + 1 < text.size() && text[end + 1] == u'}') {
            ++end;
            continue;
          }
          ++end;
          break;
        }
    } else {
      // The longest password that starts here, else the value up to the pair's end.
      size_t longest = 0;
      for (const String& secret : secrets)
        if (secret.size() > longest && text.compare(value, secret.size(), secret) == 0) longest = secret.size();
      end = value + longest;
      if (longest == 0)
        while (end < text.size() && text[end] != u';' && text[end] != u'\n' && text[end] != u'\r' &&
               text[end] != u'"' && text[end] != u'\'')
          ++end;
    }
    if (end == value) continue;
    out.append(text, copied, value - copied);
    out += u"****";
    copied = end;
    at = end - 1;
  }
  out.append(text, copied, String::npos);
  for (const String& secret : secrets) {
    if (secret.size() < kMeaningful) continue;
    for (size_t at = out.find(secret); at != String::npos; at = out.find(secret, at + 4))
      out.replace(at, secret.size(), u"****");
  }
  return out;
}

}  // namespace detail

std::optional<String> driverConnection(StringView connection) {
  std::optional<detail::Target> target = detail::targetOf(connection);
  if (!target) return std::nullopt;
  return std::move(target->connection);
}

}  // namespace brelmix::odbc
