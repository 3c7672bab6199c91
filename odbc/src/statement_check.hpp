#pragma once
// The statements a recordset may send: one query that only reads, read as the server
// that will run it reads its text.
#include "brelmix/String.hpp"

namespace brelmix::odbc::detail {

// Whose rules a statement is read by. Any reads it by every dialect below, and it passes
// only when every reading passes: used while the server is not known yet.
enum class SqlDialect { Any, PostgreSQL, SqlServer, SQLite, MySQL, Access };

// The dialect of a driver named in a connection text ("PostgreSQL Unicode", "FreeTDS",
// "SQLite3", ...), Any for a driver this module does not know.
SqlDialect dialectOfDriver(StringView driver);
// The dialect of the engine a connection reached (its SQL_DBMS_NAME), Any when unknown.
SqlDialect dialectOfDbms(StringView dbmsName);

// Refuses, before anything reaches the driver, a text without a statement or with more
// than one, a text that does not read cleanly, a statement that is not a query
// (kStatementFailure) and one that would write or reach outside the database
// (kWriteRefused).
void checkReadOnlyQuery(StringView statement, SqlDialect dialect);

}  // namespace brelmix::odbc::detail
