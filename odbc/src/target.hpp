#pragma once
// What a connection text stands for: the text handed to the ODBC driver manager, the
// login time-out, and the values a failure text must never show.
#include <cstdint>
#include <optional>
#include <vector>

#include "brelmix/SnapshotRecordset.hpp"
#include "brelmix/String.hpp"

namespace brelmix::odbc::detail {

struct Target {
  String connection;            // for SQLDriverConnect
  int32_t connectTimeout = 0;   // seconds
  std::vector<String> secrets;  // passwords, as written and as read
};

// The target of a text this module opens, nullopt for any other text (connection_text.cpp).
std::optional<Target> targetOf(StringView connection);

// Every row of the statement, on a connection of its own (statement_rows.cpp).
RecordsetRows readTarget(StringView statement, const Target& target);

// The text with every secret replaced by "****".
String withoutSecrets(String text, const std::vector<String>& secrets);

}  // namespace brelmix::odbc::detail
