#pragma once
// What the ODBC tests share: the failure an action raises, the drivers the machine has,
// and the throw-away PostgreSQL server of the odbc_postgres fixture (its connection text).
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <optional>
#include <string>

#include "brelmix/Error.hpp"
#include "brelmix/String.hpp"
#include "tests/support/Failure.hpp"

namespace brelmix::test {

// Whether the driver manager knows a driver of this name (odbcinst.ini).
inline bool hasDriver(const std::string& name) {
  SQLHENV env = SQL_NULL_HENV;
  SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env);
  SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLCHAR description[256], attributes[1024];
  SQLSMALLINT dl = 0, al = 0;
  bool found = false;
  for (SQLUSMALLINT dir = SQL_FETCH_FIRST;
       SQLDrivers(env, dir, description, sizeof description, &dl, attributes, sizeof attributes, &al) == SQL_SUCCESS;
       dir = SQL_FETCH_NEXT)
    if (name == reinterpret_cast<const char*>(description)) found = true;
  SQLFreeHandle(SQL_HANDLE_ENV, env);
  return found;
}

#define BRELMIX_NEED_DRIVER(name) \
  if (!::brelmix::test::hasDriver(name)) GTEST_SKIP() << "the ODBC driver " name " is not installed"

// The connection text of the PostgreSQL server the odbc_postgres fixture started, if any:
// "connection" for the superuser, "connection-reader" for the role that may only read.
inline std::optional<String> postgresConnection(const char* file = "connection") {
  std::ifstream in(std::string(BRELMIX_PG_STATE "/") + file);
  std::string line;
  if (!std::getline(in, line) || line.empty()) return std::nullopt;
  return fromUtf8(line);
}

}  // namespace brelmix::test
