// The statement is cut into tokens as the server that runs it reads it (sql_lexer.cpp), and
// then judged on those tokens: one statement, a query, and no word that writes. While the
// server is not known it is read as each of them, and every reading must pass: a word one
// server would take as part of a text or a comment is still a word to the others. Where a
// server may be set up to read backslashes inside texts either way (PostgreSQL's
// standard_conforming_strings, MySQL's NO_BACKSLASH_ESCAPES and ANSI_QUOTES), each way is a
// reading of its own.
#include "statement_check.hpp"

#include <array>
#include <span>
#include <string>

#include "brelmix/TextHelpers.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#include "failures.hpp"
#include "sql_lexer.hpp"

namespace brelmix::odbc::detail {

namespace {

using text::asciiLower;
using text::asciiUpper;

// The words that write, change the schema or the session, take locks or run other code,
// refused wherever they stand outside texts and quoted names. SQL Server runs statements
// that follow one another without ";", so those that can start one are here too.
// (REPLACE INTO and LOAD DATA ... INTO are caught by INTO: REPLACE alone is a text function.)
constexpr std::array<std::u16string_view, 56> kWritingWords = {
    u"INSERT", u"UPDATE", u"DELETE", u"MERGE", u"UPSERT", u"INTO", u"CREATE", u"ALTER", u"DROP", u"RENAME", u"TRUNCATE",
    u"GRANT", u"REVOKE", u"DENY", u"EXEC", u"EXECUTE", u"CALL", u"DO", u"COPY", u"LOCK", u"SET", u"BEGIN", u"COMMIT",
    u"ROLLBACK", u"SAVEPOINT", u"SAVE", u"VACUUM", u"ATTACH", u"DETACH", u"PRAGMA", u"LOAD",
    // SQL Server statements that write or act on the server
    u"KILL", u"SHUTDOWN", u"DBCC", u"RECONFIGURE", u"BACKUP", u"RESTORE", u"CHECKPOINT", u"WRITETEXT", u"UPDATETEXT",
    u"RECEIVE", u"SEND", u"CONVERSATION", u"SETUSER", u"REVERT", u"ENABLE", u"DISABLE", u"ADD",
    // PostgreSQL and MySQL statements that act on the session or the server
    u"NOTIFY", u"FLUSH", u"PURGE", u"INSTALL", u"UNINSTALL",
    // SQL Server's table hints that take or keep locks
    u"UPDLOCK", u"XLOCK", u"HOLDLOCK"};

// Functions that write, lock, allocate, run a text as SQL or reach outside the database,
// refused as words or quoted names: whole names, or every name that begins so.
struct Function {
  std::u16string_view name;
  bool prefix = false;
  bool onlyCalled = false;  // refused only when "(" follows
};
constexpr Function kRefusedFunctions[] = {
    // PostgreSQL: other databases and servers (dblink, dblink_exec, dblink_connect, ...)
    {u"DBLINK", true},
    // PostgreSQL: large objects, which write the database and read and write the server's files
    {u"LO_IMPORT"},
    {u"LO_EXPORT"},
    {u"LO_UNLINK"},
    {u"LO_CREATE"},
    {u"LO_CREAT"},
    {u"LO_PUT"},
    {u"LO_FROM_BYTEA"},
    {u"LO_TRUNCATE"},
    {u"LO_TRUNCATE64"},
    {u"LO_OPEN"},
    {u"LOWRITE"},
    // PostgreSQL: the server's files and folders (pg_ls_dir, pg_ls_waldir, pg_file_write, ...)
    {u"PG_READ_FILE"},
    {u"PG_READ_BINARY_FILE"},
    {u"PG_STAT_FILE"},
    {u"PG_LOGDIR_LS"},
    {u"PG_LS_", true},
    {u"PG_WRITE_", true},
    {u"PG_FILE_", true},
    // PostgreSQL: settings, other sessions, the server's processes, logs and write-ahead log
    {u"SET_CONFIG"},
    {u"PG_RELOAD_CONF"},
    {u"PG_ROTATE_LOGFILE"},
    {u"PG_LOGFILE_ROTATE"},
    {u"PG_TERMINATE_BACKEND"},
    {u"PG_CANCEL_BACKEND"},
    {u"PG_PROMOTE"},
    {u"PG_SWITCH_WAL"},
    {u"PG_SWITCH_XLOG"},
    {u"PG_WAL_REPLAY_", true},
    {u"PG_BACKUP_START"},
    {u"PG_BACKUP_STOP"},
    {u"PG_START_BACKUP"},
    {u"PG_STOP_BACKUP"},
    {u"PG_NOTIFY"},
    {u"PG_LOG_BACKEND_MEMORY_CONTEXTS"},
    {u"PG_STAT_RESET", true},
    {u"PG_STAT_STATEMENTS_RESET"},
    {u"PG_IMPORT_SYSTEM_COLLATIONS"},
    // PostgreSQL: replication slots and origins, restore points (pg_create_*, pg_drop_*, ...)
    {u"PG_CREATE_", true},
    {u"PG_DROP_", true},
    {u"PG_REPLICATION_", true},
    {u"PG_LOGICAL_", true},
    {u"PG_COPY_", true},
    // PostgreSQL: advisory locks
    {u"PG_ADVISORY", true},
    {u"PG_TRY_ADVISORY", true},
    // PostgreSQL and MariaDB: values allocated by reading them
    {u"NEXTVAL"},
    {u"SETVAL"},
    {u"TXID_CURRENT"},
    {u"PG_CURRENT_XACT_ID"},
    // PostgreSQL: a text run as SQL
    {u"QUERY_TO_XML"},
    {u"QUERY_TO_XMLSCHEMA"},
    {u"QUERY_TO_XML_AND_XMLSCHEMA"},
    {u"CURSOR_TO_XML"},
    {u"CURSOR_TO_XMLSCHEMA"},
    // PostgreSQL: maintenance that writes indexes and visibility maps
    {u"BRIN_SUMMARIZE_NEW_VALUES"},
    {u"BRIN_SUMMARIZE_RANGE"},
    {u"BRIN_DESUMMARIZE_RANGE"},
    {u"GIN_CLEAN_PENDING_LIST"},
    {u"PG_TRUNCATE_VISIBILITY_MAP"},
    // SQLite: extensions, the machine's files and an editor
    {u"LOAD_EXTENSION"},
    {u"WRITEFILE"},
    {u"READFILE"},
    {u"EDIT"},
    {u"FTS3_TOKENIZER"},
    {u"FSDIR"},
    {u"ZIPFILE"},
    // SQL Server: extended procedures, other servers and files; procedures when called
    {u"XP_", true},
    {u"SP_", true, true},
    {u"OPENROWSET"},
    {u"OPENDATASOURCE"},
    {u"OPENQUERY"},
    // MySQL and MariaDB: the server's files, named locks, commands of the machine (lib_mysqludf_sys)
    {u"LOAD_FILE"},
    {u"GET_LOCK"},
    {u"RELEASE_LOCK"},
    {u"RELEASE_ALL_LOCKS"},
    {u"SYS_EXEC"},
    {u"SYS_EVAL"},
};

// The ways each dialect is read: PostgreSQL with and without backslashes in '…'; MySQL by
// default, with ANSI_QUOTES and with NO_BACKSLASH_ESCAPES.
constexpr SqlReading kReadings[] = {
    {SqlDialect::PostgreSQL, false, false}, {SqlDialect::PostgreSQL, true, false},
    {SqlDialect::SqlServer, false, false},  {SqlDialect::SQLite, false, false},
    {SqlDialect::MySQL, true, true},        {SqlDialect::MySQL, true, false},
    {SqlDialect::MySQL, false, false},      {SqlDialect::Access, false, false},
};

std::span<const SqlReading> readingsOf(SqlDialect dialect) {
  const std::span<const SqlReading> all(kReadings);
  switch (dialect) {
    case SqlDialect::Any: return all;
    case SqlDialect::PostgreSQL: return all.subspan(0, 2);
    case SqlDialect::SqlServer: return all.subspan(2, 1);
    case SqlDialect::SQLite: return all.subspan(3, 1);
    case SqlDialect::MySQL: return all.subspan(4, 3);
    case SqlDialect::Access: return all.subspan(7, 1);
  }
  return all;
}

bool isAsciiWordChar(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
}

// What the user sees of a piece of the text in a message.
String excerpt(StringView s, size_t limit) {
  if (s.size() <= limit) return String(s);
  return String(s.substr(0, limit)) + u"…";
}

// The stages a reading may fail at, in the order a refusal is chosen among readings.
enum Stage { kUnreadable, kMore, kNothing, kWrites, kNotQuery, kPasses };

struct Verdict {
  Stage stage = kPasses;
  int32_t number = 0;
  String message;
};

const String kReadOnly = u"No se puede actualizar. Base de datos u objeto de sólo lectura.";

class Judge {
 public:
  Judge(StringView sql, const std::vector<Token>& tokens, size_t stop, SqlDialect dialect)
      : sql_(sql), t_(tokens), stop_(stop), dialect_(dialect) {}

  Verdict operator()() const {
    for (size_t k = 0; k < stop_; ++k) {
      String refused = refusal(k);
      if (!refused.empty()) return {kWrites, kWriteRefused, std::move(refused)};
    }
    size_t k = 0;
    while (k < stop_ && t_[k].kind == TokenKind::Symbol && sql_[t_[k].begin] == u'(') ++k;
    const bool table = dialect_ == SqlDialect::PostgreSQL || dialect_ == SqlDialect::MySQL;
    if (k == stop_ ||
        !(isWord(k, u"SELECT") || isWord(k, u"WITH") || isWord(k, u"VALUES") || (table && isWord(k, u"TABLE")))) {
      const String first = k == stop_ ? String(u"(") : excerpt(text(k), 40);
      return {kNotQuery, kStatementFailure,
              u"Solo se abren consultas: la sentencia debe empezar por SELECT o WITH y empieza por '" + first + u"'."};
    }
    return {};
  }

 private:
  StringView text(size_t k) const { return sql_.substr(t_[k].begin, t_[k].end - t_[k].begin); }
  bool isWord(size_t k, std::u16string_view upperWord) const {
    if (k >= stop_ || t_[k].kind != TokenKind::Word || t_[k].end - t_[k].begin != upperWord.size()) return false;
    for (size_t j = 0; j < upperWord.size(); ++j)
      if (asciiUpper(sql_[t_[k].begin + j]) != upperWord[j]) return false;
    return true;
  }
  bool calledAt(size_t k) const {
    return k + 1 < stop_ && t_[k + 1].kind == TokenKind::Symbol && sql_[t_[k + 1].begin] == u'(';
  }

  static const Function* refusedFunction(const String& name) {
    for (const Function& f : kRefusedFunctions)
      if (f.prefix ? StringView(name).starts_with(f.name) : name == f.name) return &f;
    return nullptr;
  }

  // Why the token at k makes the statement write, or empty.
  String refusal(size_t k) const {
    const Token& t = t_[k];
    auto function = [&](const String& name) -> String {
      const Function* f = refusedFunction(name);
      if (f == nullptr || (f->onlyCalled && !calledAt(k))) return {};
      return u"No se puede actualizar. Base de datos u objeto de sólo lectura: la consulta llama a " + String(text(k)) +
             u", que escribe o sale de la base de datos.";
    };
    if (t.kind == TokenKind::Name)
      return function(asciiUpper(sql_.substr(t.begin + t.open, t.end - t.begin - t.open - 1)));
    if (t.kind != TokenKind::Word) return {};
    // A name is judged by each of its runs of ASCII letters, digits and "_": a server that
    // takes some other character as a blank sees those runs as words of their own.
    for (size_t j = t.begin; j < t.end;) {
      if (!isAsciiWordChar(sql_[j])) {
        ++j;
        continue;
      }
      size_t e = j;
      while (e < t.end && isAsciiWordChar(sql_[e])) ++e;
      const String part = asciiUpper(sql_.substr(j, e - j));
      j = e;
      for (std::u16string_view w : kWritingWords)
        if (part == w) return kReadOnly;
      String called = function(part);
      if (!called.empty()) return called;
    }
    // Locking reads (FOR UPDATE is caught by UPDATE) and sequences read forward.
    if (isWord(k, u"SHARE") && k > 0 && (isWord(k - 1, u"FOR") || isWord(k - 1, u"KEY"))) return kReadOnly;
    if (isWord(k, u"VALUE") && k > 0 && isWord(k - 1, u"NEXT") && isWord(k + 1, u"FOR")) return kReadOnly;
    return {};
  }

  StringView sql_;
  const std::vector<Token>& t_;
  size_t stop_;
  SqlDialect dialect_;
};

Verdict judge(StringView sql, SqlReading reading) {
  const Lexed lexed = lex(sql, reading);
  if (!lexed.problem.empty()) return {kUnreadable, kStatementFailure, lexed.problem};
  const std::vector<Token>& t = lexed.tokens;
  size_t stop = 0;
  while (stop < t.size() && t[stop].kind != TokenKind::End && t[stop].kind != TokenKind::Batch) ++stop;
  for (size_t k = stop; k < t.size(); ++k)
    if (t[k].kind != TokenKind::End)
      return {kMore, kStatementFailure,
              u"Se espera una sola sentencia SQL; sobra: " + excerpt(sql.substr(t[k].begin), 200)};
  if (stop == 0) return {kNothing, kStatementFailure, u"No hay ninguna sentencia SQL que ejecutar."};
  return Judge(sql, t, stop, reading.dialect)();
}

bool contains(const String& lowered, std::initializer_list<std::u16string_view> names) {
  for (std::u16string_view n : names)
    if (lowered.find(n) != String::npos) return true;
  return false;
}

// The dialect a driver's or an engine's name points to, by the words in it.
SqlDialect dialectNamed(StringView name) {
  const String lowered = asciiLower(name);
  if (contains(lowered, {u"postgres", u"psqlodbc"})) return SqlDialect::PostgreSQL;
  if (contains(lowered, {u"sqlite"})) return SqlDialect::SQLite;
  if (contains(lowered, {u"mysql", u"mariadb", u"myodbc", u"maodbc"})) return SqlDialect::MySQL;
  if (contains(lowered, {u"sql server", u"sqlserver", u"freetds", u"tdsodbc", u"msodbcsql", u"adaptive server"}))
    return SqlDialect::SqlServer;
  if (contains(lowered, {u"mdbtools", u"mdb tools", u"mdbodbc", u"access", u"*.mdb"})) return SqlDialect::Access;
  return SqlDialect::Any;
}

}  // namespace

SqlDialect dialectOfDriver(StringView driver) { return dialectNamed(driver); }

SqlDialect dialectOfDbms(StringView dbmsName) { return dialectNamed(dbmsName); }

void checkReadOnlyQuery(StringView statement, SqlDialect dialect) {
  const String bad = unreadableCharacter(statement);
  if (!bad.empty()) fail(kStatementFailure, bad);
  Verdict worst;
  for (const SqlReading& reading : readingsOf(dialect)) {
    Verdict v = judge(statement, reading);
    if (v.stage < worst.stage) worst = std::move(v);
    if (worst.stage == kUnreadable) break;
  }
  if (worst.stage != kPasses) fail(worst.number, std::move(worst.message));
}

}  // namespace brelmix::odbc::detail
