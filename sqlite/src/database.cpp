/*
 * Opens SQLite connections for reading recordsets or for creating a database, and turns their
 * errors into library failures. Database owns the handle. The move constructor empties the source,
 * so only one object closes it, and move assignment is deleted. openReadOnly maps the host path to
 * a native one and requires an existing regular file before it opens it. create opens or makes a
 * writable file at a native path without those checks.
 */
#include "database.hpp"

#include <filesystem>
#include <optional>

#include "brelmix/FileSystem.hpp"
#include "brelmix/sqlite/Recordsets.hpp"
#include "failures.hpp"

namespace brelmix::sqlite::detail {

namespace {

// A recordset reads its one database: other files are not attached to it.
int refuseAttach(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

[[noreturn]] void notFound(StringView path) {
  fail(kDatabaseFailure, u"No se encontró la base de datos '" + String(path) + u"'.");
}

}  // namespace

Database Database::openReadOnly(StringView path) {
  const std::optional<std::string> native = platform::fileSystem().nativePath(path);
  std::error_code ignored;
  // The error_code overload makes a path the file system cannot examine count as not found rather
  // than throw.
  if (!native || !std::filesystem::is_regular_file(*native, ignored)) notFound(path);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(native->c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  // Wrapping the handle before checking rc means the destructor closes it even when the open
  // failed.
  Database opened(db, String(path));
  if (rc != SQLITE_OK)
    fail(kDatabaseFailure, u"No se pudo abrir la base de datos '" + opened.name() + u"': " +
                               fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
  // A denied ATTACH or DETACH makes the statement fail to prepare, so failLastCall reports it as a
  // statement failure. The busy timeout waits up to 5000 ms for a lock before giving SQLITE_BUSY.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_set_authorizer(db, refuseAttach, nullptr);
  sqlite3_busy_timeout(db, 5000);
  return opened;
}

Database Database::create(const std::string& nativePath) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(nativePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database created(db, fromUtf8(nativePath));
  if (rc != SQLITE_OK)
    fail(kDatabaseFailure, u"No se pudo crear la base de datos '" + created.name() + u"': " +
                               fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
  return created;
}

Database::~Database() { sqlite3_close_v2(db_); }

void Database::failLastCall() const {
  const String message = fromUtf8(sqlite3_errmsg(db_));
  switch (sqlite3_errcode(db_)) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PERM: fail(kDatabaseFailure, u"No se pudo leer la base de datos '" + name_ + u"': " + message);
    default: fail(kStatementFailure, message);
  }
}

}  // namespace brelmix::sqlite::detail
