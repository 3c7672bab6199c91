// One statement on its own connection, read to its last row.
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/TextHelpers.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "connection.hpp"
#include "failures.hpp"
#include "statement_check.hpp"
#include "target.hpp"

namespace brelmix::odbc {

namespace {

using detail::Connection;
using detail::wide;

bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

class Statement {
 public:
  explicit Statement(const Connection& c) : connection_(c) {
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, c.handle(), &stmt_)))
      c.fail(kDatabaseFailure, SQL_HANDLE_DBC, c.handle(), u"", u"No se pudo preparar la sentencia.");
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }

  SQLHSTMT handle() const { return stmt_; }
  const Connection& connection() const { return connection_; }

  // The query may run for seconds (0: no limit). The driver is asked to keep the limit
  // (SQL_ATTR_QUERY_TIMEOUT); a watchdog cancels the statement one second after it, for a
  // driver that does not.
  void limit(int32_t seconds) {
    seconds_ = seconds;
    if (seconds > 0)
      SQLSetStmtAttr(stmt_, SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(seconds)), 0);
  }
  int32_t seconds() const { return seconds_; }
  bool cancelled() const {
    std::lock_guard lock(mutex_);
    return cancelled_;
  }
  void cancel() {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    SQLCancel(stmt_);
  }

  // Whether the statement was ended for its time.
  bool expired() const { return cancelled() || timedOut(); }

  [[noreturn]] void fail() const {
    if (expired())
      detail::fail(kStatementFailure, u"La consulta excedió el tiempo de espera de " +
                                          fromUtf8(std::to_string(seconds_)) +
                                          (seconds_ == 1 ? u" segundo" : u" segundos") + u" (CommandTimeout).");
    connection_.fail(kStatementFailure, SQL_HANDLE_STMT, stmt_, u"", u"El controlador ODBC rechazó la sentencia.");
  }

 private:
  // Whether the driver ended the statement for its time (HYT00; PostgreSQL's 57014 when the
  // server's statement_timeout did).
  bool timedOut() const {
    if (seconds_ == 0) return false;
    for (SQLSMALLINT record = 1; record <= 8; ++record) {
      SQLWCHAR state[6] = {};
      SQLINTEGER native = 0;
      SQLSMALLINT length = 0;
      if (!ok(SQLGetDiagRecW(SQL_HANDLE_STMT, stmt_, record, state, &native, nullptr, 0, &length))) break;
      const String s(reinterpret_cast<const char16_t*>(state));
      if (s == u"HYT00" || s == u"57014") return true;
    }
    return false;
  }

  const Connection& connection_;
  SQLHSTMT stmt_ = SQL_NULL_HSTMT;
  int32_t seconds_ = 0;
  mutable std::mutex mutex_;
  bool cancelled_ = false;
};

// Cancels a statement still running a second after its time-out, while it lives.
class Watchdog {
 public:
  explicit Watchdog(Statement& s) {
    if (s.seconds() == 0) return;
    thread_ = std::thread([this, &s] {
      std::unique_lock lock(mutex_);
      if (!done_.wait_for(lock, std::chrono::seconds(s.seconds()) + std::chrono::seconds(1), [&] { return over_; }))
        s.cancel();
    });
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      over_ = true;
    }
    done_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool over_ = false;
  std::thread thread_;
};

// How a column is read: the C type asked of the driver.
enum class Kind {
  Boolean,
  Integer,
  BigInteger,
  Decimal,
  Floating,
  Day,
  TimeOfDay,
  Timestamp,
  Binary,
  Text,
  StoredText
};

Kind kindOf(SQLSMALLINT type) {
  switch (type) {
    case SQL_BIT: return Kind::Boolean;
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER: return Kind::Integer;
    case SQL_BIGINT: return Kind::BigInteger;
    case SQL_DECIMAL:
    case SQL_NUMERIC: return Kind::Decimal;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return Kind::Floating;
    case SQL_TYPE_DATE:
    case SQL_DATE: return Kind::Day;
    case SQL_TYPE_TIME:
    case SQL_TIME:
    case -154:  // SQL Server's time(n)
      return Kind::TimeOfDay;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP: return Kind::Timestamp;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: return Kind::Binary;
    default: return Kind::Text;  // texts, and any type the driver can write as text
  }
}

struct Column {
  String name;
  Kind kind;
};

// A decimal's text ("-1234.5600", "1E+3" from some drivers) as Currency when it is exact
// there, else as a Double.
Value decimalValue(const char* text, size_t size) {
  std::string_view s(text, size);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  bool negative = false;
  std::string_view digits = s;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  const size_t point = digits.find('.');
  std::string_view whole = digits.substr(0, point),
                   fraction = point == std::string_view::npos ? "" : digits.substr(point + 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  const auto allDigits = [](std::string_view d) {
    for (char c : d)
      if (c < '0' || c > '9') return false;
    return true;
  };
  if (!digits.empty() && allDigits(whole) && allDigits(fraction) && fraction.size() <= 4 && whole.size() <= 15 &&
      !(whole.empty() && fraction.empty())) {
    int64_t raw = 0;
    for (char c : whole) raw = raw * 10 + (c - '0');
    for (size_t i = 0; i < 4; ++i) raw = raw * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return Value(Currency::fromRaw(negative ? -raw : raw));
  }
  double d = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  if (ec != std::errc() || end != s.data() + s.size())
    detail::fail(kStatementFailure,
                 u"El controlador ODBC dio un número decimal que no se puede leer: '" + fromUtf8(s) + u"'.");
  return Value(d);
}

// A text or binary column, in as many pieces as the driver gives it.
template <class Unit>
bool readPieces(const Statement& s, SQLUSMALLINT column, SQLSMALLINT cType, std::basic_string<Unit>& out) {
  Unit buffer[2048];
  constexpr SQLLEN bytes = sizeof buffer;
  const SQLLEN terminator = cType == SQL_C_BINARY ? 0 : sizeof(Unit);
  out.clear();
  while (true) {
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(s.handle(), column, cType, buffer, bytes, &indicator);
    if (rc == SQL_NO_DATA) return true;
    if (!ok(rc)) s.fail();
    if (indicator == SQL_NULL_DATA) return false;
    const SQLLEN room = bytes - terminator;
    const bool whole = indicator != SQL_NO_TOTAL && indicator <= room;
    const SQLLEN got = whole ? indicator : room;
    out.append(buffer, static_cast<size_t>(got) / sizeof(Unit));
    if (whole) return true;
  }
}

Value columnValue(const Statement& s, SQLUSMALLINT c, Kind kind, std::u16string& text, std::string& bytes) {
  SQLLEN indicator = 0;
  const auto get = [&](SQLSMALLINT cType, void* target, SQLLEN size) {
    if (!ok(SQLGetData(s.handle(), c, cType, target, size, &indicator))) s.fail();
    return indicator != SQL_NULL_DATA;
  };
  switch (kind) {
    case Kind::Boolean: {
      unsigned char v = 0;
      if (!get(SQL_C_BIT, &v, sizeof v)) return Value(Null);
      return Value(v != 0);
    }
    case Kind::Integer: {
      SQLINTEGER v = 0;
      if (!get(SQL_C_SLONG, &v, sizeof v)) return Value(Null);
      return Value(static_cast<int32_t>(v));
    }
    case Kind::BigInteger: {
      SQLBIGINT v = 0;
      if (!get(SQL_C_SBIGINT, &v, sizeof v)) return Value(Null);
      if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int32_t>(v));
      return Value(static_cast<double>(v));
    }
    case Kind::Decimal: {
      char v[128];
      if (!get(SQL_C_CHAR, v, sizeof v)) return Value(Null);
      return decimalValue(v, std::strlen(v));
    }
    case Kind::Floating: {
      double v = 0;
      if (!get(SQL_C_DOUBLE, &v, sizeof v)) return Value(Null);
      return Value(v);
    }
    case Kind::Day: {
      SQL_DATE_STRUCT v{};
      if (!get(SQL_C_TYPE_DATE, &v, sizeof v)) return Value(Null);
      return Value(Date::fromParts(v.year, v.month, v.day));
    }
    case Kind::TimeOfDay: {
      SQL_TIME_STRUCT v{};
      if (!get(SQL_C_TYPE_TIME, &v, sizeof v)) return Value(Null);
      return Value(Date::fromTime(v.hour, v.minute, v.second));
    }
    case Kind::Timestamp: {
      SQL_TIMESTAMP_STRUCT v{};
      if (!get(SQL_C_TYPE_TIMESTAMP, &v, sizeof v)) return Value(Null);
      // Whole seconds, as the Date of the host applications keeps them.
      return Value(Date::fromParts(v.year, v.month, v.day, v.hour, v.minute, v.second));
    }
    case Kind::Binary: {
      if (!readPieces(s, c, SQL_C_BINARY, bytes)) return Value(Null);
      String chars(bytes.size(), u'\0');  // one character per byte, 0 to 255
      for (size_t i = 0; i < bytes.size(); ++i) chars[i] = static_cast<unsigned char>(bytes[i]);
      return Value(std::move(chars));
    }
    case Kind::StoredText: {
      if (!readPieces(s, c, SQL_C_BINARY, bytes)) return Value(Null);
      return Value(fromStoredBytes(bytes));
    }
    case Kind::Text: break;
  }
  if (!readPieces(s, c, SQL_C_WCHAR, text)) return Value(Null);
  return Value(StringView(text));
}

RecordsetRows readStatement(const Statement& s) {
  RecordsetRows rows;
  SQLSMALLINT count = 0;
  if (!ok(SQLNumResultCols(s.handle(), &count))) s.fail();
  std::vector<Column> columns;
  for (SQLUSMALLINT c = 1; c <= count; ++c) {
    SQLWCHAR name[512] = {};
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    if (!ok(SQLDescribeColW(s.handle(), c, name, 512, &nameLength, &type, &size, &digits, &nullable))) s.fail();
    Kind kind = kindOf(type);
    if (s.connection().bytesAsText() && (type == SQL_CHAR || type == SQL_VARCHAR || type == SQL_LONGVARCHAR ||
                                         type == SQL_WCHAR || type == SQL_WVARCHAR || type == SQL_WLONGVARCHAR)) {
      // The character types as stored; the others of these SQL types (bool, name, interval)
      // are written by the server in ASCII and read as text.
      SQLWCHAR typeName[64] = {};
      SQLSMALLINT typeLength = 0;
      if (ok(SQLColAttributeW(s.handle(), c, SQL_DESC_TYPE_NAME, typeName, sizeof typeName, &typeLength, nullptr))) {
        const String t(reinterpret_cast<const char16_t*>(typeName));
        if (t == u"text" || t == u"varchar" || t == u"bpchar" || t == u"char" || t == u"character varying" ||
            t == u"character")
          kind = Kind::StoredText;
      }
    }
    columns.push_back({String(reinterpret_cast<const char16_t*>(name)), kind});
    rows.names.push_back(columns.back().name);
  }
  if (columns.empty()) return rows;

  // Drivers that read the whole result at once (psqlodbc) know its size: one allocation.
  SQLLEN known = -1;
  if (ok(SQLRowCount(s.handle(), &known)) && known > 0 && known <= 50000000)
    rows.records.reserve(static_cast<size_t>(known));
  std::u16string text;
  std::string bytes;
  while (true) {
    const SQLRETURN rc = SQLFetch(s.handle());
    if (rc == SQL_NO_DATA) break;
    if (!ok(rc)) s.fail();
    if (rows.records.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max()))
      detail::fail(kStatementFailure, u"La consulta da más registros de los que un Recordset puede contar.");
    std::vector<Value>& record = rows.records.emplace_back();
    record.reserve(columns.size());
    for (SQLUSMALLINT c = 0; c < columns.size(); ++c)
      record.push_back(columnValue(s, static_cast<SQLUSMALLINT>(c + 1), columns[c].kind, text, bytes));
  }
  return rows;
}

// The text PostgreSQL reads, for the server's own check below: the ODBC escapes psqlODBC
// turns into the server's syntax ({d '...'}, {ts '...'}, {fn ...}, {oj ...}) written so,
// each replacement between blanks so that no two characters join into a new token. Texts,
// quoted names and comments are copied as they are.
String serverSyntax(StringView sql) {
  String out;
  std::vector<bool> escapes;  // for each open brace, whether it opened an escape
  size_t i = 0;
  auto copyTo = [&](size_t end) {
    out.append(sql.substr(i, end - i));
    i = end;
  };
  while (i < sql.size()) {
    const char16_t c = sql[i];
    if (c == u'\'' || c == u'"') {
      size_t end = i + 1;
      while (end < sql.size() && sql[end] != c) ++end;
      copyTo(std::min(sql.size(), end + 1));
    } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
      const size_t end = sql.find_first_of(u"\r\n", i);
      copyTo(end == StringView::npos ? sql.size() : end);
    } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
      size_t end = i + 2;
      for (int depth = 1; end < sql.size() && depth > 0; ++end) {
        if (sql[end] == u'/' && end + 1 < sql.size() && sql[end + 1] == u'*')
          ++depth, ++end;
        else if (sql[end] == u'*' && end + 1 < sql.size() && sql[end + 1] == u'/')
          --depth, ++end;
      }
      copyTo(std::min(sql.size(), end));
    } else if (c == u'$') {
      // A dollar-quoted text: $$...$$ or $tag$...$tag$.
      size_t close = i + 1;
      while (close < sql.size() &&
             (sql[close] == u'_' || (sql[close] >= u'a' && sql[close] <= u'z') ||
              (sql[close] >= u'A' && sql[close] <= u'Z') || (sql[close] >= u'0' && sql[close] <= u'9')))
        ++close;
      if (close < sql.size() && sql[close] == u'$' && !(close > i + 1 && sql[i + 1] >= u'0' && sql[i + 1] <= u'9')) {
        const StringView tag = sql.substr(i, close - i + 1);
        const size_t end = sql.find(tag, close + 1);
        copyTo(end == StringView::npos ? sql.size() : end + tag.size());
      } else {
        copyTo(i + 1);
      }
    } else if (c == u'{') {
      size_t word = i + 1;
      while (word < sql.size() && (sql[word] == u' ' || sql[word] == u'\t')) ++word;
      size_t end = word;
      while (end < sql.size() && ((sql[end] >= u'a' && sql[end] <= u'z') || (sql[end] >= u'A' && sql[end] <= u'Z')))
        ++end;
      const String keyword = text::asciiUpper(sql.substr(word, end - word));
      const char16_t* written = keyword == u"D"                        ? u" DATE "
                                : keyword == u"T"                      ? u" TIME "
                                : keyword == u"TS"                     ? u" TIMESTAMP "
                                : keyword == u"ESCAPE"                 ? u" ESCAPE "
                                : keyword == u"FN" || keyword == u"OJ" ? u" "
                                                                       : nullptr;
      escapes.push_back(written != nullptr);
      if (written) {
        out += written;
        i = end;
      } else {
        copyTo(i + 1);
      }
    } else if (c == u'}' && !escapes.empty()) {
      out += escapes.back() ? u" " : u"}";
      escapes.pop_back();
      ++i;
    } else {
      copyTo(i + 1);
    }
  }
  return out;
}

// PostgreSQL reads the text for itself before it runs: psqlODBC splits a text of several
// statements and runs each, so the server is asked, with the text as a value it does not
// run, to open it as one cursor that only reads. It refuses more than one statement
// ("multi-query plan"), a statement that is not a query, and a query that writes; opening
// the cursor plans the query and runs nothing of it.
void serverCheck(const Connection& connection, StringView statement, int32_t seconds) {
  Statement check(connection);
  check.limit(seconds);
  String sql = u"SELECT length(CAST(query_to_xmlschema(?, false, false, '') AS text))";
  String text = serverSyntax(statement);
  SQLLEN length = static_cast<SQLLEN>(text.size() * sizeof(char16_t));
  if (!ok(SQLBindParameter(check.handle(), 1, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WLONGVARCHAR,
                           static_cast<SQLULEN>(text.size()), 0, wide(text), length, &length)))
    check.fail();
  if (!ok(SQLExecDirectW(check.handle(), wide(sql), SQL_NTS))) {
    if (check.expired()) check.fail();
    connection.fail(kStatementFailure, SQL_HANDLE_STMT, check.handle(),
                    u"El servidor no admite el texto como una sola consulta que solo lee: ",
                    u"el controlador ODBC no dio el motivo.");
  }
}

}  // namespace

RecordsetRows detail::readTarget(StringView statement, const Target& target, StatementCheck check) {
  check(statement, dialectOfDriver(target.driver));
  try {
    const Connection connection(target);
    check(statement, dialectOfDbms(connection.dbms()));
    if (connection.dbms() == u"PostgreSQL") serverCheck(connection, statement, target.commandTimeout);
    Statement s(connection);
    s.limit(target.commandTimeout);
    String sql(statement);
    RecordsetRows rows;
    {
      Watchdog watchdog(s);
      SQLRETURN rc = SQLPrepareW(s.handle(), wide(sql), static_cast<SQLINTEGER>(sql.size()));
      if (ok(rc)) rc = SQLExecute(s.handle());
      if (rc == SQL_NO_DATA) return {};
      if (!ok(rc)) s.fail();
      rows = readStatement(s);
    }
    if (s.cancelled()) s.fail();
    return rows;
  } catch (const std::bad_alloc&) {
    detail::fail(errOutOfMemory, u"No hay memoria suficiente para leer todos los registros de la consulta.");
  }
}

RecordsetRows readRows(StringView statement, StringView connection) {
  const std::optional<detail::Target> target = detail::targetOf(connection);
  if (!target)
    detail::fail(3706,
                 u"No se encuentra el proveedor para esta cadena de conexión: aquí solo se abren orígenes ODBC "
                 u"y las cadenas de los motores de escritorio y de servidor.");
  return detail::readTarget(statement, *target);
}

}  // namespace brelmix::odbc
