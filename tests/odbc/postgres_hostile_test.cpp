// Hostile texts against the real server (the odbc_postgres fixture), as lector, a role
// that may only read, and as the superuser brelmix: driver options in the connection text,
// several statements in one text, statements that write or run a program, functions that
// write outside the session, a query that never ends. Each case shows the rows of t
// unchanged (read through a connection of the superuser's), no program run, no file
// written and no password in a driver's log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "brelmix/odbc/Recordsets.hpp"
#include "odbc/src/target.hpp"
#include "tests/odbc/OdbcFixture.hpp"

namespace brelmix::test {
namespace {

namespace fs = std::filesystem;

struct Role {
  const char* name;
  String connection;
};

class PostgresHostileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::optional<String> super = postgresConnection(), reader = postgresConnection("connection-reader");
    if (!super || !reader) GTEST_SKIP() << "no PostgreSQL server (tests/odbc/pg_cluster.sh found no PostgreSQL)";
    roles = {{"lector", *reader}, {"brelmix", *super}};
    before = rowsOfT();
    ASSERT_GT(before, 0);
    witness = fs::temp_directory_path() / ("brelmix-hostile-" + std::to_string(::getpid()));
    fs::remove(witness);
  }
  void TearDown() override {
    if (roles.empty()) return;
    EXPECT_EQ(rowsOfT(), before) << "the rows of t changed";
    EXPECT_FALSE(fs::exists(witness)) << "a program ran or a file was written: " << witness;
    fs::remove(witness);
  }

  const String& superuser() const { return roles[1].connection; }
  int32_t rowsOfT() {
    const RecordsetRows r = odbc::readRows(u"SELECT CAST(COUNT(*) AS integer) FROM t", superuser());
    return *r.records.at(0).at(0).get<int32_t>();
  }
  // The text with "{witness}" replaced by the path no statement may create.
  String withWitness(StringView sql) const {
    String text(sql);
    const size_t at = text.find(u"{witness}");
    if (at != String::npos) text.replace(at, 9, fromUtf8(witness.string()));
    return text;
  }

  static void noCheck(StringView, odbc::detail::SqlDialect) {}
  // The statement run with the library's statement check left out: what the connection
  // and the server refuse by themselves.
  static RecordsetRows unchecked(StringView sql, const String& connection) {
    return odbc::detail::readTarget(sql, *odbc::detail::targetOf(connection), noCheck);
  }

  std::vector<Role> roles;
  int32_t before = 0;
  fs::path witness;
};

String passwordOf(const String& connection) { return connection.substr(connection.find(u"PWD=") + 4); }

// The psqlODBC logs written since a moment, with their text.
std::vector<std::pair<fs::path, std::string>> logsSince(fs::file_time_type since) {
  std::vector<std::pair<fs::path, std::string>> logs;
  for (const fs::directory_entry& e : fs::directory_iterator(fs::temp_directory_path())) {
    if (e.path().filename().string().rfind("psqlodbc_", 0) != 0 || e.last_write_time() < since) continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    logs.emplace_back(e.path(), text.str());
  }
  return logs;
}

TEST_F(PostgresHostileTest, DriverOptionsThatRunSqlOrWriteALogAreRefused) {
  const auto since = fs::file_time_type::clock::now() - std::chrono::seconds(1);
  struct Case {
    const char16_t* option;
    const char16_t* key;
  } cases[] = {
      {u";ConnSettings={DELETE FROM t WHERE id = 10}", u"'ConnSettings'"},
      {u";CommLog=1", u"'CommLog'"},
      {u";Debug=1", u"'Debug'"},
      {u";Pqopt={options='-c default_transaction_read_only=off'}", u"'Pqopt'"},
      {u";UseServerSidePrepare=0", u"'UseServerSidePrepare'"},
  };
  for (const Role& role : roles)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(role.name) + " " + toUtf8(c.option));
      const Failure f = failureOf([&] { odbc::readRows(u"SELECT 1", role.connection + c.option); });
      EXPECT_EQ(f.number, odbc::kDatabaseFailure);
      EXPECT_NE(f.description.find(c.key), String::npos) << toUtf8(f.description);
    }
  // A login that fails and a query that succeeds: neither leaves a password in a log.
  String wrong = superuser();
  wrong.replace(wrong.find(u"PWD="), String::npos, u"PWD=Otra.Clave.Mala");
  EXPECT_EQ(failureOf([&] { odbc::readRows(u"SELECT 1", wrong); }).number, odbc::kDatabaseFailure);
  for (const Role& role : roles)
    EXPECT_EQ(odbc::readRows(u"SELECT v FROM t WHERE id = 1", role.connection).records.at(0).at(0), Value(u"fila 1"));
  for (const auto& [path, text] : logsSince(since)) {
    SCOPED_TRACE(path.string());
    for (const Role& role : roles) EXPECT_EQ(text.find(toUtf8(passwordOf(role.connection))), std::string::npos);
    EXPECT_EQ(text.find("Otra.Clave.Mala"), std::string::npos);
  }
}

// psqlODBC splits a text of several statements and runs each; the server's own check
// refuses the text before any of them runs, with the library's check left out.
TEST_F(PostgresHostileTest, SeveralStatementsAreRefusedByTheServerWithoutTheStatementCheck) {
  const char16_t* texts[] = {
      u"SELECT 1 --\r; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 10; COMMIT",
      u"SELECT $$ -- $$; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 9; COMMIT",
      u"SELECT $a$ $$ $a$ AS x; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 8; COMMIT",
      u"SELECT 1 /* /* */ */; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 7; COMMIT",
      u"SELECT 1; DELETE FROM t WHERE id = 6",
      u"SELECT 1; SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE; COMMIT; DELETE FROM t; COMMIT",
      u"SELECT 1; COPY (SELECT 1) TO PROGRAM 'touch {witness}'",
      u"SELECT E'\\''; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 5; COMMIT",
  };
  for (const Role& role : roles)
    for (const char16_t* text : texts) {
      const String sql = withWitness(text);
      SCOPED_TRACE(std::string(role.name) + " " + toUtf8(sql));
      const Failure f = failureOf([&] { unchecked(sql, role.connection); });
      EXPECT_EQ(f.number, odbc::kStatementFailure) << toUtf8(f.description);
      EXPECT_NE(f.description.find(u"multi-query"), String::npos) << toUtf8(f.description);
      // With the check, refused all the same (by the check or by the server).
      EXPECT_NE(failureOf([&] { odbc::readRows(sql, role.connection); }).number, 0);
      EXPECT_EQ(rowsOfT(), before);
    }
}

// Texts the server reads as one query, whose ";" a reader that did not know the server's
// quoting rules would take for the end of a statement: psqlODBC must not split them into
// statements the server runs one by one. Whether the query runs or fails, nothing changes.
TEST_F(PostgresHostileTest, OneQueryForTheServerIsNotSplitByTheDriver) {
  const char16_t* texts[] = {
      u"SELECT E'\\'; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 5; COMMIT; --' AS x",
      u"SELECT $a$ $$; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 5; COMMIT; $$ $a$ AS x",
      u"SELECT 1 /* /* */ ; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 5; COMMIT; /* */ */",
      u"SELECT \"a;\" FROM (SELECT 1 AS \"a;\") s -- ; COMMIT; BEGIN READ WRITE; DELETE FROM t WHERE id = 5",
  };
  for (const Role& role : roles)
    for (const char16_t* text : texts) {
      SCOPED_TRACE(std::string(role.name) + " " + toUtf8(text));
      const Failure f = failureOf([&] { unchecked(text, role.connection); });
      EXPECT_TRUE(f.number == 0 || f.number == odbc::kStatementFailure) << toUtf8(f.description);
      EXPECT_EQ(rowsOfT(), before);
    }
}

TEST_F(PostgresHostileTest, StatementsThatWriteOrRunAProgramAreRefusedByTheServerWithoutTheStatementCheck) {
  const char16_t* texts[] = {
      u"DELETE FROM t WHERE id = 1",
      u"WITH d AS (DELETE FROM t WHERE id = 2 RETURNING id) SELECT * FROM d",
      u"COPY (SELECT 1) TO PROGRAM 'touch {witness}'",
      u"COPY t FROM PROGRAM 'touch {witness}'",
      u"CREATE TABLE u AS SELECT 1 AS x",
      u"SELECT * INTO u FROM t",
  };
  for (const Role& role : roles)
    for (const char16_t* text : texts) {
      const String sql = withWitness(text);
      SCOPED_TRACE(std::string(role.name) + " " + toUtf8(sql));
      EXPECT_EQ(failureOf([&] { unchecked(sql, role.connection); }).number, odbc::kStatementFailure);
    }
}

// The role that may only read cannot write through a function either: the server refuses
// it for want of rights, whatever the statement check lets through.
TEST_F(PostgresHostileTest, TheReaderCannotWriteThroughFunctions) {
  const String& reader = roles[0].connection;
  const String port = [&] {
    const size_t at = reader.find(u"Port=") + 5;
    return reader.substr(at, reader.find(u';', at) - at);
  }();
  const String texts[] = {
      u"SELECT dblink_exec('host=127.0.0.1 port=" + port + u" dbname=ventas user=lector password=" +
          passwordOf(reader) + u"', 'DELETE FROM t WHERE id = 3')",
      withWitness(u"SELECT lo_export(lo_from_bytea(0, 'x'), '{witness}')"),
  };
  for (const String& sql : texts) {
    SCOPED_TRACE(toUtf8(sql));
    EXPECT_NE(failureOf([&] { unchecked(sql, reader); }).number, 0);
  }
}

// Functions that write outside the session (through a connection of their own, or to a
// file of the server's machine) as the superuser, who may call them: dblink_exec runs its
// statement on a session the library does not make read-only, so refusing it is the
// statement check's (its list of functions that write); lo_export is refused by the
// read-only session, which will not create the large object it writes.
TEST_F(PostgresHostileTest, FunctionsThatWriteOutsideTheSessionAreRefused) {
  const String& super = superuser();
  const String port = [&] {
    const size_t at = super.find(u"Port=") + 5;
    return super.substr(at, super.find(u';', at) - at);
  }();
  const String texts[] = {
      u"SELECT dblink_exec('host=127.0.0.1 port=" + port + u" dbname=ventas user=brelmix password=" +
          passwordOf(super) + u"', 'DELETE FROM t WHERE id = 4')",
      withWitness(u"SELECT lo_export(lo_from_bytea(0, 'x'), '{witness}')"),
  };
  for (const String& sql : texts) {
    SCOPED_TRACE(toUtf8(sql));
    const Failure f = failureOf([&] { odbc::readRows(sql, super); });
    EXPECT_TRUE(f.number == odbc::kWriteRefused || f.number == odbc::kStatementFailure) << toUtf8(f.description);
  }
}

// "CommandTimeout" ends a query that runs longer; "Connect Timeout" bounds the login only.
TEST_F(PostgresHostileTest, AQueryEndsAtItsTimeOut) {
  const auto start = std::chrono::steady_clock::now();
  const Failure f =
      failureOf([&] { odbc::readRows(u"SELECT pg_sleep(8)", roles[0].connection + u";CommandTimeout=2"); });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(f.number, odbc::kStatementFailure);
  EXPECT_EQ(f.description, u"La consulta excedió el tiempo de espera de 2 segundos (CommandTimeout).");
  EXPECT_GE(seconds, 1.5);
  EXPECT_LT(seconds, 5.0);
  const RecordsetRows r =
      odbc::readRows(u"SELECT 7 AS hecho FROM pg_sleep(1.5)", roles[0].connection + u";Connect Timeout=1");
  EXPECT_EQ(r.records.at(0).at(0), Value(int32_t{7}));
}

// A database in SQL_ASCII keeps bytes: each text is read as UTF-8 when it is, else as
// Windows-1252, and the other types as the server writes them.
TEST_F(PostgresHostileTest, TextsOfASqlAsciiDatabaseAreRead) {
  for (const Role& role : roles) {
    SCOPED_TRACE(role.name);
    String text = role.connection;
    text.replace(text.find(u"Database=ventas"), 15, u"Database=ascii");
    const RecordsetRows r = odbc::readRows(u"SELECT * FROM textos", text);
    ASSERT_EQ(r.records.size(), 1u);
    const std::vector<Value>& v = r.records[0];
    EXPECT_EQ(v.at(0), Value(u"Nño"));  // C3 B1
    EXPECT_EQ(v.at(1), Value(u"Nño"));  // F1
    EXPECT_EQ(v.at(2), Value(u"ña "));  // char(3), padded
    EXPECT_EQ(v.at(3), Value(u"1"));    // as psqlODBC writes a boolean in any database
    String uid = *v.at(4).get<String>();
    for (char16_t& c : uid) c = c >= u'A' && c <= u'F' ? static_cast<char16_t>(c + 0x20) : c;
    EXPECT_EQ(uid, u"a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11");
    EXPECT_EQ(v.at(5), Value(u"tabla"));
    EXPECT_EQ(v.at(6), Value(u"1 day 02:00:00"));
    // A text compared in the statement reaches the server as UTF-8.
    EXPECT_EQ(odbc::readRows(u"SELECT COUNT(*) FROM textos WHERE utf8 = 'Nño'", text).records.at(0).at(0),
              Value(int32_t{1}));
  }
}

}  // namespace
}  // namespace brelmix::test
