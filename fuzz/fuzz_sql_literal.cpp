// The quoted text literal: whatever a user types, SQLite prepares "SELECT <literal>" as
// exactly one statement with one value and nothing after it, and a value without
// apostrophes comes back as typed.
#include <sqlite3.h>

#include <cstdlib>
#include <string>

#include "FuzzInput.hpp"
#include "sql/literals.hpp"

using namespace brelmix;

namespace {

sqlite3* database() {
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    if (sqlite3_open(":memory:", &d) != SQLITE_OK) std::abort();
    return d;
  }();
  return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const String value = in.text(false);
  // A NUL ends a statement text for the engine itself: nothing a literal rule can change.
  if (value.find(u'\0') != String::npos) return 0;

  const std::string sql = toUtf8(u"SELECT " + sql::QuotedText(value));
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(database(), sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK)
    std::abort();
  if (tail != sql.c_str() + sql.size() || sqlite3_column_count(statement) != 1) std::abort();
  if (sqlite3_step(statement) != SQLITE_ROW) std::abort();
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  const std::string got(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
  if (value.find(u'\'') == String::npos && got != toUtf8(value)) std::abort();
  if (sqlite3_step(statement) != SQLITE_DONE) std::abort();
  sqlite3_finalize(statement);
  return 0;
}
