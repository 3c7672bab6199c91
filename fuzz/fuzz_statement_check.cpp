// The check of a recordset's statement: any text, read as any server reads it, passes or is
// refused with kStatementFailure or kWriteRefused, never anything else; a text every server
// passes passes each one of them. And what passes holds up against a much plainer reading
// of its own: where that reading is sure of the text (only '…' texts and "…" names, no
// comment, backslash, bracket, dollar, "#", backtick or character outside ASCII), the text
// has no ";" but at its end, begins with a query's word and holds no word that writes.
#include <array>
#include <cstdlib>
#include <string_view>

#include "FuzzInput.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "odbc/src/statement_check.hpp"

using namespace brelmix;
using odbc::detail::SqlDialect;

namespace {

constexpr std::array<SqlDialect, 6> kDialects = {SqlDialect::Any,    SqlDialect::PostgreSQL, SqlDialect::SqlServer,
                                                 SqlDialect::SQLite, SqlDialect::MySQL,      SqlDialect::Access};

// Whether the check passes the text; a refusal with a number of its own is a fault.
bool passes(StringView sql, SqlDialect dialect) {
  try {
    odbc::detail::checkReadOnlyQuery(sql, dialect);
    return true;
  } catch (const Error& e) {
    if (e.number() != odbc::kStatementFailure && e.number() != odbc::kWriteRefused) std::abort();
    return false;
  }
}

// Words no query that only reads may hold, whatever the server.
constexpr std::string_view kWriting[] = {"INSERT",   "UPDATE", "DELETE",    "MERGE",      "INTO",      "CREATE",
                                         "ALTER",    "DROP",   "TRUNCATE",  "GRANT",      "REVOKE",    "EXEC",
                                         "EXECUTE",  "CALL",   "COPY",      "SET",        "BEGIN",     "COMMIT",
                                         "ROLLBACK", "ATTACH", "PRAGMA",    "LO_EXPORT",  "LO_IMPORT", "DBLINK_EXEC",
                                         "SHUTDOWN", "KILL",   "LOAD_FILE", "OPENROWSET", "NEXTVAL",   "SET_CONFIG"};

bool isWordChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The plain reading: the code outside '…' and "…" (each doubling its quote), as ASCII, or
// false when the text holds anything this reading is not sure of.
bool plainCode(StringView sql, std::string& code) {
  for (size_t i = 0; i < sql.size(); ++i) {
    const char16_t c = sql[i];
    if (c >= 0x7F || (c < 0x20 && c != u'\t' && c != u'\n' && c != u' ')) return false;
    if (c == u'\\' || c == u'[' || c == u']' || c == u'`' || c == u'$' || c == u'#' || c == u'\r') return false;
    const char16_t next = i + 1 < sql.size() ? sql[i + 1] : u'\0';
    if ((c == u'-' && next == u'-') || (c == u'/' && next == u'*') || (c == u'*' && next == u'/')) return false;
    if (c == u'\'' || c == u'"') {
      size_t k = i + 1;
      for (;; ++k) {
        if (k >= sql.size()) return false;
        if (sql[k] == c) {
          if (k + 1 < sql.size() && sql[k + 1] == c) {
            ++k;
            continue;
          }
          break;
        }
      }
      for (size_t j = i + 1; j < k; ++j)
        if (sql[j] >= 0x7F || sql[j] == u'\\' || sql[j] == u'\r') return false;
      code += ' ';
      i = k;
      continue;
    }
    code += static_cast<char>(c);
  }
  return true;
}

void holdsUp(StringView sql) {
  std::string code;
  if (!plainCode(sql, code)) return;
  const size_t end = code.find(';');
  if (end != std::string::npos && code.find_first_not_of("; \t\n", end) != std::string::npos) std::abort();
  const std::string statement = code.substr(0, end);
  std::vector<std::string> words;
  for (size_t i = 0; i < statement.size();) {
    if (!isWordChar(statement[i])) {
      ++i;
      continue;
    }
    std::string w;
    while (i < statement.size() && isWordChar(statement[i]))
      w += static_cast<char>(statement[i] >= 'a' && statement[i] <= 'z' ? statement[i] - 32 : statement[i]), ++i;
    for (std::string_view bad : kWriting)
      if (w == bad) std::abort();
    words.push_back(std::move(w));
  }
  const size_t first = statement.find_first_not_of("( \t\n");
  if (first == std::string::npos || !isWordChar(statement[first]) || words.empty()) std::abort();
  const std::string& w = words.front();
  if (w != "SELECT" && w != "WITH" && w != "VALUES" && w != "TABLE") std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const uint8_t choice = in.byte();
  const String sql = in.text(choice & 0x80);
  const SqlDialect dialect = kDialects[(choice & 0x7F) % kDialects.size()];

  if (passes(sql, dialect)) holdsUp(sql);
  // Read by every server, the text passes only when each of them passes it.
  if (dialect == SqlDialect::Any) {
    bool each = true;
    for (size_t d = 1; d < kDialects.size(); ++d) each = passes(sql, kDialects[d]) && each;
    if (each != passes(sql, SqlDialect::Any)) std::abort();
  }
  return 0;
}
