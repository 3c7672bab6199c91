#pragma once
// The statements a recordset may send: one query that only reads.
#include "brelmix/String.hpp"

namespace brelmix::odbc::detail {

// Refuses, before anything reaches the driver, a text without a statement or with more
// than one, a statement that is not a query (kStatementFailure) and one that would write
// (kWriteRefused).
void checkReadOnlyQuery(StringView statement);

}  // namespace brelmix::odbc::detail
