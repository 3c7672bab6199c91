#pragma once
// A SQLite connection owned by one recordset opening or one database creation.
#include <sqlite3.h>

#include <string>

#include "brelmix/String.hpp"

namespace brelmix::sqlite::detail {

class Database {
 public:
  // The database a path names (through the file-system path mapping), read-only: it must
  // exist, nothing is created, and ATTACH is not allowed.
  static Database openReadOnly(StringView path);
  // A new database at a native path, written by the statements run on it.
  static Database create(const std::string& nativePath);

  Database(Database&& other) noexcept : db_(other.db_), name_(std::move(other.name_)) { other.db_ = nullptr; }
  Database& operator=(Database&&) = delete;
  ~Database();

  sqlite3* handle() const { return db_; }
  // The name the caller gave, for messages.
  const String& name() const { return name_; }

  // Raises the failure of the last call: a database that cannot be read is
  // kDatabaseFailure, anything else kStatementFailure; SQLite's message either way.
  [[noreturn]] void failLastCall() const;

 private:
  Database(sqlite3* db, String name) : db_(db), name_(std::move(name)) {}
  sqlite3* db_;
  String name_;
};

}  // namespace brelmix::sqlite::detail
