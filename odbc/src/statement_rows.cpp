// One statement on its own connection, read to its last row.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "connection.hpp"
#include "failures.hpp"
#include "statement_check.hpp"
#include "target.hpp"

namespace brelmix::odbc {

namespace {

using detail::Connection;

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
  [[noreturn]] void fail() const {
    connection_.fail(kStatementFailure, SQL_HANDLE_STMT, stmt_, u"", u"El controlador ODBC rechazó la sentencia.");
  }

 private:
  const Connection& connection_;
  SQLHSTMT stmt_ = SQL_NULL_HSTMT;
};

// How a column is read: the C type asked of the driver.
enum class Kind { Boolean, Integer, BigInteger, Decimal, Floating, Day, TimeOfDay, Timestamp, Binary, Text };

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
    columns.push_back({String(reinterpret_cast<const char16_t*>(name)), kindOf(type)});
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

}  // namespace

RecordsetRows detail::readTarget(StringView statement, const Target& target) {
  checkReadOnlyQuery(statement, detail::SqlDialect::Any);
  try {
    const Connection connection(target);
    const Statement s(connection);
    String sql(statement);
    const SQLRETURN rc = SQLExecDirectW(s.handle(), wide(sql), static_cast<SQLINTEGER>(sql.size()));
    if (rc == SQL_NO_DATA) return {};
    if (!ok(rc)) s.fail();
    return readStatement(s);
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
