// One statement on a read-only database, read to its last row.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brelmix/sqlite/Recordsets.hpp"
#include "database.hpp"
#include "failures.hpp"

namespace brelmix::sqlite {

namespace {

// Finalizes the prepared statement when its owning Statement is destroyed, including during the
// exceptions fail throws.
struct Finalize {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// The first statement of the text; blanks, ";" and comments may follow it, another
// statement may not.
Statement onlyStatement(const detail::Database& db, const std::string& sql) {
  const char* next = sql.c_str();
  const char* const end = next + sql.size();
  Statement first;
  // Preparing blank, ";" or comment-only text gives no statement and moves tail past it, so the
  // loop advances until it meets a statement or the end. Passing the length keeps SQLite within
  // the text.
  while (!first && next < end) {
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db.handle(), next, static_cast<int>(end - next), &s, &tail) != SQLITE_OK) db.failLastCall();
    first.reset(s);
    next = tail;
  }
  if (!first) detail::fail(kStatementFailure, u"No hay ninguna sentencia SQL que ejecutar.");
  while (next < end) {
    sqlite3_stmt* s = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db.handle(), next, static_cast<int>(end - next), &s, &tail);
    Statement more(s);
    // Any later statement is refused, even one that fails to prepare: "SELECT 1; SELECT 2" fails
    // naming "SELECT 2", while "SELECT 1; -- note" passes.
    if (rc != SQLITE_OK || more) {
      std::string_view rest(next, static_cast<size_t>(end - next));
      // find_first_not_of gives npos for an all-blank rest, and min caps it at the size so
      // remove_prefix stays in range.
      rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t\r\n")));
      detail::fail(kStatementFailure, u"Se espera una sola sentencia SQL; sobra: " + fromUtf8(rest));
    }
    next = tail;
  }
  return first;
}

// One byte, one character (codes 0 to 255).
String bytesAsText(const void* data, int size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  return String(bytes, bytes + size);
}

Value columnValue(sqlite3_stmt* s, int c) {
  switch (sqlite3_column_type(s, c)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 v = sqlite3_column_int64(s, c);
      // Integers that fit in 32 bits stay integers. Larger ones, such as 3000000000, become a
      // double.
      if (v >= INT32_MIN && v <= INT32_MAX) return Value(static_cast<int32_t>(v));
      return Value(static_cast<double>(v));
    }
    case SQLITE_FLOAT: return Value(sqlite3_column_double(s, c));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
      // The length comes from sqlite3_column_bytes, read after the text, so embedded NUL bytes are
      // kept. A null text pointer reads as empty.
      return Value(fromUtf8(std::string_view(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, c)))));
    }
    case SQLITE_BLOB: {
      const void* data = sqlite3_column_blob(s, c);
      // A zero-length blob may give a null pointer, and its size is then taken as 0.
      return Value(bytesAsText(data, data ? sqlite3_column_bytes(s, c) : 0));
    }
    default: return Value(Null);
  }
}

}  // namespace

RecordsetRows readRows(StringView statement, StringView connection) {
  const detail::Database db = detail::Database::openReadOnly(databasePath(connection));
  // db is declared before s, so the statement is finalized before the connection closes.
  const Statement s = onlyStatement(db, toUtf8(statement));
  // A writing statement is refused here, with kWriteRefused, before any step runs.
  if (!sqlite3_stmt_readonly(s.get()))
    detail::fail(kWriteRefused, u"No se puede actualizar. Base de datos u objeto de sólo lectura.");

  RecordsetRows rows;
  const int columns = sqlite3_column_count(s.get());
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_name(s.get(), c);
    rows.names.push_back(fromUtf8(name ? name : ""));
  }
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    std::vector<Value>& record = rows.records.emplace_back();
    record.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) record.push_back(columnValue(s.get(), c));
  }
  // A stepping loop ended by anything other than SQLITE_DONE is reported as the error of that last
  // step.
  if (rc != SQLITE_DONE) db.failLastCall();
  return rows;
}

}  // namespace brelmix::sqlite
