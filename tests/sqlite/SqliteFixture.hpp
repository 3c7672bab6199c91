#pragma once
// A temporary folder as drive C: with SQLite databases written into it directly (not
// through the module under test), and the failures the module raises.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "brelmix/Error.hpp"
#include "tests/support/Failure.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {

class SqliteTest : public ::testing::Test {
 protected:
  // Runs the statements on a new database at a path relative to the drive.
  void makeDatabase(const std::string& relative, std::initializer_list<const char*> statements) {
    drive.folder(std::filesystem::path(relative).parent_path().string());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(drive.path(relative).c_str(), &db), SQLITE_OK);
    for (const char* sql : statements) {
      char* error = nullptr;
      EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << sql << ": " << (error ? error : "");
      sqlite3_free(error);
    }
    sqlite3_close(db);
  }

  TempDrive drive;
};

}  // namespace brelmix::test
