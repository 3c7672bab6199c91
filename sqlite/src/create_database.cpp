// A database built from a file of SQL statements, under its final name only when complete.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "brelmix/Error.hpp"
#include "brelmix/FileSystem.hpp"
#include "brelmix/sqlite/Recordsets.hpp"
#include "database.hpp"
#include "failures.hpp"

namespace brelmix::sqlite {

namespace {

std::string nativeOf(StringView path) {
  std::optional<std::string> native = platform::fileSystem().nativePath(path);
  if (!native) raise(errPathNotFound);
  return *native;
}

std::string readSql(const std::string& path) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) raise(errFileNotFound);
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) raise(errDeviceIo);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // a UTF-8 byte-order mark
  return text;
}

}  // namespace

void createDatabase(StringView sqlFile, StringView databaseFile, bool replace) {
  const std::string sql = readSql(nativeOf(sqlFile));
  const std::filesystem::path target = nativeOf(databaseFile);
  std::error_code ignored;
  if (std::filesystem::exists(target, ignored) && !replace) raise(errFileExists);

  // Built beside the target, then renamed over it: a failed build leaves nothing behind
  // and an existing database is replaced at once.
  std::filesystem::path part = target;
  part += ".part";
  std::filesystem::remove(part, ignored);
  try {
    detail::Database db = detail::Database::create(part.string());
    // A file nobody reads before it is complete needs no journal.
    if (sqlite3_exec(db.handle(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db.handle(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      db.failLastCall();
  } catch (...) {
    std::filesystem::remove(part, ignored);
    throw;
  }
  std::error_code renamed;
  std::filesystem::rename(part, target, renamed);
  if (renamed) {
    std::filesystem::remove(part, ignored);
    raise(errPathFileAccess);
  }
}

}  // namespace brelmix::sqlite
