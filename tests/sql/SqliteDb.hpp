#pragma once
// An in-memory SQLite database for running the statements the builders produce, with
// the customers fixture the query tests share.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "brelmix/String.hpp"

namespace brelmix::test {

class SqliteDb {
 public:
  using Rows = std::vector<std::vector<std::string>>;

  SqliteDb() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) ADD_FAILURE() << "no se abrió la base en memoria";
  }
  ~SqliteDb() { sqlite3_close(db_); }
  SqliteDb(const SqliteDb&) = delete;
  SqliteDb& operator=(const SqliteDb&) = delete;

  // Runs exactly one statement and returns its rows (NULL cells read "<null>"). Any error,
  // or text left over after the first statement, fails the test and is kept in error().
  Rows run(StringView sql) {
    error_.clear();
    const std::string text = toUtf8(sql);
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, text.c_str(), -1, &stmt, &tail) != SQLITE_OK || stmt == nullptr) {
      error_ = sqlite3_errmsg(db_);
      ADD_FAILURE() << "SQLite no acepta: " << text << "\n  " << error_;
      return {};
    }
    if (std::string(tail).find_first_not_of(" \t\r\n") != std::string::npos) {
      error_ = "más de una sentencia";
      ADD_FAILURE() << "el texto lleva más de una sentencia: " << text;
    }
    Rows rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        const unsigned char* v = sqlite3_column_text(stmt, c);
        row.emplace_back(v ? reinterpret_cast<const char*>(v) : "<null>");
      }
      rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
      error_ = sqlite3_errmsg(db_);
      ADD_FAILURE() << "SQLite falló al ejecutar: " << text << "\n  " << error_;
    }
    sqlite3_finalize(stmt);
    return rows;
  }

  // The first column of every row.
  std::vector<std::string> column(StringView sql) {
    std::vector<std::string> out;
    for (auto& row : run(sql)) out.push_back(row.empty() ? std::string() : row[0]);
    return out;
  }

  int changes() const { return sqlite3_changes(db_); }
  const std::string& error() const { return error_; }

  // Customers with names, cities, balances and registration dates written as the server
  // literals of style 1 ('yyyymmdd', 'yyyymmdd hh:mm:ss') write them, plus an empty copy.
  void loadCustomers() {
    for (const char16_t* sql :
         {u"CREATE TABLE Clientes (Codigo INTEGER PRIMARY KEY, Nombre TEXT, Ciudad TEXT, Saldo REAL, Alta TEXT)",
          u"CREATE TABLE Historico (Codigo INTEGER PRIMARY KEY, Nombre TEXT, Ciudad TEXT, Saldo REAL, Alta TEXT)",
          u"INSERT INTO Clientes VALUES (1, 'ANA RUIZ', 'Bogota', 150.5, '20240301')",
          u"INSERT INTO Clientes VALUES (2, 'ANDRES PEREZ', 'Cali', 80, '20240315 10:30:00')",
          u"INSERT INTO Clientes VALUES (3, 'O''BRIEN', 'Medellin', 500, '20240331')",
          u"INSERT INTO Clientes VALUES (4, 'BEATRIZ GOMEZ', 'Armenia', 1200, '20240401')",
          u"INSERT INTO Clientes VALUES (5, 'CARLOS DIAZ', 'Bogota', 0, '20240229')"})
      run(sql);
  }

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

}  // namespace brelmix::test
