// The statement is read as words, with texts, quoted names and comments set aside. The
// servers do not agree on a backslash inside a text ('It\'s' is one text to some, 'It\' and
// the rest to others), so the text is read both ways and must pass both: a word hidden
// from one reading cannot reach the server through the other.
#include <array>
#include <string>
#include <vector>

#include "brelmix/odbc/Recordsets.hpp"
#include "failures.hpp"
#include "statement_check.hpp"

namespace brelmix::odbc::detail {

namespace {

// The words that write, change the schema or the session, or run other code.
// (REPLACE INTO and LOAD DATA ... INTO are caught by INTO: REPLACE alone is a text function.)
constexpr std::array<std::u16string_view, 29> kWritingWords = {
    u"INSERT",   u"UPDATE", u"DELETE", u"MERGE",    u"UPSERT",    u"INTO",    u"CREATE", u"ALTER",  u"DROP",  u"RENAME",
    u"TRUNCATE", u"GRANT",  u"REVOKE", u"DENY",     u"EXEC",      u"EXECUTE", u"CALL",   u"DO",     u"COPY",  u"LOCK",
    u"SET",      u"BEGIN",  u"COMMIT", u"ROLLBACK", u"SAVEPOINT", u"VACUUM",  u"ATTACH", u"DETACH", u"PRAGMA"};

struct Reading {
  std::vector<String> words;  // upper-cased, in order
  bool open = false;          // a text, name or comment left open
  size_t end = 0;             // where the first statement ends (its ";"), or the text's size
  bool more = false;          // a word after that ";"
};

bool isWordChar(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'$' ||
         c == u'#' || c == u'@' || c > 0x7F;
}

char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c; }

Reading read(StringView sql, bool backslashEscapes) {
  Reading r;
  r.end = sql.size();
  bool ended = false;
  size_t i = 0;
  auto skipTo = [&](char16_t close) {  // past the closing character (doubled, it stands for itself)
    ++i;
    while (i < sql.size()) {
      if (backslashEscapes && close == u'\'' && sql[i] == u'\\') {
        i += 2;
        continue;
      }
      if (sql[i] == close) {
        if (i + 1 < sql.size() && sql[i + 1] == close) {
          i += 2;
          continue;
        }
        ++i;
        return;
      }
      ++i;
    }
    r.open = true;
  };
  while (i < sql.size()) {
    const char16_t c = sql[i];
    if (c == u'\'' || c == u'"' || c == u'`') {
      skipTo(c);
      if (ended) r.more = true;
    } else if (c == u'[') {
      skipTo(u']');
      if (ended) r.more = true;
    } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
      while (i < sql.size() && sql[i] != u'\n') ++i;
    } else if (c == u'/' && i + 1 < sql.size() && sql[i + 1] == u'*') {
      const size_t close = sql.find(u"*/", i + 2);
      if (close == StringView::npos) {
        r.open = true;
        i = sql.size();
      } else {
        i = close + 2;
      }
    } else if (c == u';') {
      if (!ended) r.end = i;
      ended = true;
      ++i;
    } else if (isWordChar(c)) {
      String word;
      while (i < sql.size() && isWordChar(sql[i])) word += upper(sql[i++]);
      r.words.push_back(std::move(word));
      if (ended) r.more = true;
    } else {
      if (ended && c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') r.more = true;
      ++i;
    }
  }
  return r;
}

bool writes(const String& word) {
  for (std::u16string_view w : kWritingWords)
    if (word == w) return true;
  return false;
}

[[noreturn]] void refuseWrite() {
  fail(kWriteRefused, u"No se puede actualizar. Base de datos u objeto de sólo lectura.");
}

void check(StringView sql, bool backslashEscapes) {
  const Reading r = read(sql, backslashEscapes);
  if (r.open)
    fail(kStatementFailure,
         u"La sentencia SQL no se puede leer: queda abierto un texto, un nombre entre comillas o un "
         u"comentario.");
  if (r.more) {
    StringView rest = sql.substr(r.end + 1);
    while (!rest.empty() &&
           (rest.front() == u' ' || rest.front() == u'\t' || rest.front() == u'\r' || rest.front() == u'\n'))
      rest.remove_prefix(1);
    fail(kStatementFailure, u"Se espera una sola sentencia SQL; sobra: " + String(rest));
  }
  if (r.words.empty()) fail(kStatementFailure, u"No hay ninguna sentencia SQL que ejecutar.");
  for (const String& word : r.words)
    if (writes(word)) refuseWrite();
  if (r.words.front() != u"SELECT" && r.words.front() != u"WITH" && r.words.front() != u"VALUES")
    fail(kStatementFailure, u"Solo se abren consultas: la sentencia debe empezar por SELECT o WITH y empieza por '" +
                                r.words.front() + u"'.");
}

}  // namespace

SqlDialect dialectOfDriver(StringView) { return SqlDialect::Any; }

SqlDialect dialectOfDbms(StringView) { return SqlDialect::Any; }

void checkReadOnlyQuery(StringView statement, SqlDialect) {
  check(statement, false);
  check(statement, true);
}

}  // namespace brelmix::odbc::detail
