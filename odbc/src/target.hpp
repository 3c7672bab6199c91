#pragma once
// What a connection text stands for: the text handed to the ODBC driver manager, the
// driver it names, the time-outs, and the values a failure text must never show.
#include <cstdint>
#include <optional>
#include <vector>

#include "brelmix/SnapshotRecordset.hpp"
#include "brelmix/String.hpp"
#include "statement_check.hpp"

namespace brelmix::odbc::detail {

struct Target {
  String connection;            // for SQLDriverConnect
  String driver;                // the driver named or mapped to; empty for a data source (DSN)
  int32_t connectTimeout = 0;   // seconds, the login only
  int32_t commandTimeout = 0;   // seconds a query may run; 0 for no limit
  std::vector<String> secrets;  // passwords, as written and as read
};

// The target of a text this module opens, nullopt for any other text (connection_text.cpp).
std::optional<Target> targetOf(StringView connection);

// The drivers whose options the library sets, told by the name in "Driver=".
enum class DriverFamily { PostgreSQL, SQLite, FreeTDS, MdbTools, Other };
DriverFamily familyOf(StringView driver);
// The pairs the library adds for a driver: its log off, its session read-only.
String driverOptions(StringView driver);

// How a statement is checked before and after the connection is made.
using StatementCheck = void (*)(StringView statement, SqlDialect dialect);

// Every row of the statement, on a connection of its own (statement_rows.cpp): checked
// with check for the driver named and again for the engine reached, and, on PostgreSQL,
// by the server itself before it runs.
RecordsetRows readTarget(StringView statement, const Target& target, StatementCheck check = checkReadOnlyQuery);

// The text with every secret replaced by "****" (see connection_text.cpp for which).
String withoutSecrets(String text, const std::vector<String>& secrets);

}  // namespace brelmix::odbc::detail
