// The ODBC path end to end without a server: the SQLite ODBC driver (libsqliteodbc) on
// database files in a temporary folder, read through brelmix::odbc and "ADODB.Recordset".
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "brelmix/Automation.hpp"
#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/RecordsetProvider.hpp"
#include "brelmix/odbc/Recordsets.hpp"
#ifdef BRELMIX_WITH_SQLITE
#include "brelmix/sqlite/Recordsets.hpp"
#endif
#include "tests/odbc/OdbcFixture.hpp"
#include "tests/support/TempDrive.hpp"

namespace brelmix::test {
namespace {

class OdbcSqliteDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BRELMIX_NEED_DRIVER("SQLite3");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(drive.path("prueba.db").c_str(), &db), SQLITE_OK);
    const char* sql =
        "CREATE TABLE T (Id INTEGER, Grande BIGINT, Precio NUMERIC, Tasa DOUBLE, Dia DATE, Momento TIMESTAMP,"
        "  Nombre VARCHAR(40), Nota TEXT, Datos BLOB);"
        "INSERT INTO T VALUES (1, 5000000000, 1234.56, 0.125, '2026-11-05', '2026-11-05 14:30:15', 'Medellín ñandú €',"
        "  'línea', x'00FF41');"
        "INSERT INTO T VALUES (2, -7, -0.01, NULL, NULL, NULL, NULL, NULL, NULL);";
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    connection = u"Driver={SQLite3};Database=" + fromUtf8(drive.path("prueba.db"));
  }

  TempDrive drive;
  String connection;
};

TEST_F(OdbcSqliteDriverTest, ColumnTypesBecomeTheLibrarysValues) {
  const RecordsetRows rows = odbc::readRows(u"SELECT * FROM T ORDER BY Id", connection);
  ASSERT_EQ(rows.names, (std::vector<String>{u"Id", u"Grande", u"Precio", u"Tasa", u"Dia", u"Momento", u"Nombre",
                                             u"Nota", u"Datos"}));
  ASSERT_EQ(rows.records.size(), 2u);
  const std::vector<Value>& r = rows.records[0];
  EXPECT_EQ(r[0], Value(int32_t{1}));
  EXPECT_EQ(r[1], Value(5000000000.0));  // beyond a Long
  EXPECT_EQ(r[2], Value(1234.56));       // the driver gives NUMERIC as a floating number
  EXPECT_EQ(r[3], Value(0.125));
  EXPECT_EQ(r[4], Value(Date::fromParts(2026, 11, 5)));
  EXPECT_EQ(r[5], Value(Date::fromParts(2026, 11, 5, 14, 30, 15)));
  EXPECT_EQ(r[6], Value(u"Medellín ñandú €"));
  EXPECT_EQ(r[7], Value(u"línea"));
  EXPECT_EQ(r[8], Value(String(u"\u0000\u00FFA", 3)));  // one character per byte
  const std::vector<Value>& nulls = rows.records[1];
  EXPECT_EQ(nulls[1], Value(int32_t{-7}));
  EXPECT_EQ(nulls[2], Value(-0.01));
  for (size_t c = 3; c < nulls.size(); ++c) EXPECT_EQ(nulls[c], Value(Null)) << toUtf8(rows.names[c]);
}

TEST_F(OdbcSqliteDriverTest, LongTextsArriveWhole) {
  const RecordsetRows rows = odbc::readRows(u"SELECT replace(hex(zeroblob(5000)), '00', 'ñá') AS Largo", connection);
  const String expected = [] {
    String s;
    for (int i = 0; i < 5000; ++i) s += u"ñá";
    return s;
  }();
  EXPECT_EQ(rows.records.at(0).at(0), Value(expected));
}

TEST_F(OdbcSqliteDriverTest, TheDriversRefusalIsAStatementFailureWithItsMessage) {
  const Failure f = failureOf([&] { odbc::readRows(u"SELECT Falta FROM T", connection); });
  EXPECT_EQ(f.number, odbc::kStatementFailure);
  EXPECT_NE(f.description.find(u"no such column: Falta"), String::npos) << toUtf8(f.description);
  EXPECT_EQ(f.source, u"ODBC");
}

TEST_F(OdbcSqliteDriverTest, AMissingDriverOrDataSourceFailsToConnectWithoutThePassword) {
  for (const char16_t* text :
       {u"Driver={No Existe};UID=ana;PWD=Clave.Secreta", u"DSN=NoExiste;UID=ana;PWD=Clave.Secreta"}) {
    const Failure f = failureOf([&] { odbc::readRows(u"SELECT 1", text); });
    EXPECT_EQ(f.number, odbc::kDatabaseFailure);
    EXPECT_EQ(f.description.find(u"Clave.Secreta"), String::npos) << toUtf8(f.description);
    EXPECT_NE(f.description.find(u"No se pudo conectar con la base de datos: "), String::npos);
  }
}

TEST_F(OdbcSqliteDriverTest, NothingIsWrittenThroughTheConnection) {
  // The session is read-only and its transaction rolled back: even a function that writes
  // (here none exists in SQLite, so the file's change time is the witness) leaves the file.
  const auto before = std::filesystem::last_write_time(drive.path("prueba.db"));
  EXPECT_EQ(odbc::readRows(u"SELECT COUNT(*) FROM T", connection).records.at(0).at(0), Value(int32_t{2}));
  EXPECT_EQ(failureOf([&] { odbc::readRows(u"DELETE FROM T", connection); }).number, odbc::kWriteRefused);
  EXPECT_EQ(std::filesystem::last_write_time(drive.path("prueba.db")), before);
  EXPECT_EQ(odbc::readRows(u"SELECT COUNT(*) FROM T", connection).records.at(0).at(0), Value(int32_t{2}));
}

// What the SQLite driver would let a statement load or attach is refused before it runs:
// native code (load_extension, the driver's LoadExt key) and another database file.
TEST_F(OdbcSqliteDriverTest, NoCodeIsLoadedAndNoOtherFileAttached) {
  const String library = fromUtf8(drive.path("extension.so"));
  const String attached = fromUtf8(drive.path("otra.db"));
  const String texts[] = {u"SELECT load_extension('" + library + u"')",
                          u"SELECT load_extension('" + library + u"', 'sqlite3_extension_init') AS x FROM T",
                          u"ATTACH DATABASE '" + attached + u"' AS otra"};
  for (const String& sql : texts) {
    SCOPED_TRACE(toUtf8(sql));
    EXPECT_EQ(failureOf([&] { odbc::readRows(sql, connection); }).number, odbc::kWriteRefused);
  }
  const Failure f = failureOf([&] { odbc::readRows(u"SELECT 1", connection + u";LoadExt=" + library); });
  EXPECT_EQ(f.number, odbc::kDatabaseFailure);
  EXPECT_NE(f.description.find(u"LoadExt"), String::npos) << toUtf8(f.description);
  EXPECT_FALSE(std::filesystem::exists(drive.path("otra.db")));
}

// The SQLite driver would create a database file that is missing: it is asked not to.
TEST_F(OdbcSqliteDriverTest, AMissingDatabaseFileIsNotCreated) {
  const std::string missing = drive.path("falta.db");
  const Failure f = failureOf([&] { odbc::readRows(u"SELECT 1", u"Driver={SQLite3};Database=" + fromUtf8(missing)); });
  EXPECT_EQ(f.number, odbc::kDatabaseFailure) << toUtf8(f.description);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// A query that never ends is cancelled at its time-out, whether or not the driver keeps it.
TEST_F(OdbcSqliteDriverTest, AQueryEndsAtItsTimeOut) {
  const auto start = std::chrono::steady_clock::now();
  const Failure f = failureOf([&] {
    odbc::readRows(u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT COUNT(*) FROM c",
                   connection + u";CommandTimeout=1");
  });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(f.number, odbc::kStatementFailure);
  EXPECT_EQ(f.description, u"La consulta excedió el tiempo de espera de 1 segundo (CommandTimeout).");
  EXPECT_LT(seconds, 4.0);
}

TEST_F(OdbcSqliteDriverTest, AdodbRecordsetOpensOdbcTextsAndLeavesTheRestToTheProviderBefore) {
  odbc::install();
  struct Restore {
    ~Restore() { platform::setRecordsetProvider(nullptr); }
  } restore;
  auto rs = CreateObject(u"ADODB.Recordset");
  Value open[] = {Value(u"SELECT Nombre FROM T WHERE Id = 1"), Value(connection)};
  rs->Invoke(u"Open", CallKind::Method, open);
  EXPECT_EQ(rs->Invoke(u"RecordCount", CallKind::PropertyGet, {}), Value(int32_t{1}));
  Value name[] = {Value(u"nombre")};
  auto field = *rs->Invoke(u"Fields", CallKind::Method, name).get<std::shared_ptr<Object>>();
  EXPECT_EQ(field->Invoke(u"Value", CallKind::PropertyGet, {}), Value(u"Medellín ñandú €"));

  // A SQLite path is not an ODBC text: with no provider before, none opens it.
  auto other = CreateObject(u"ADODB.Recordset");
  Value byPath[] = {Value(u"SELECT 1"), Value(fromUtf8(drive.path("prueba.db")))};
  EXPECT_EQ(failureOf([&] { other->Invoke(u"Open", CallKind::Method, byPath); }).number, 3706);
#ifdef BRELMIX_WITH_SQLITE
  // With the SQLite recordsets installed first, the path goes to them.
  odbc::uninstall();
  sqlite::install();
  odbc::install();
  odbc::install();  // once is enough: installing again changes nothing
  other->Invoke(u"Open", CallKind::Method, byPath);
  EXPECT_EQ(other->Invoke(u"RecordCount", CallKind::PropertyGet, {}), Value(int32_t{1}));
  odbc::uninstall();
  auto afterwards = CreateObject(u"ADODB.Recordset");
  EXPECT_EQ(failureOf([&] { afterwards->Invoke(u"Open", CallKind::Method, open); }).source, u"SQLite");
#endif
}

}  // namespace
}  // namespace brelmix::test
