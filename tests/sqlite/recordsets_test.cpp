// SQLite recordsets on real database files: values, moves, connection forms, refused
// statements, databases that cannot be opened, and ADODB.Recordset opening them by name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "brelmix/Automation.hpp"
#include "brelmix/sqlite/Recordsets.hpp"
#include "tests/sqlite/SqliteFixture.hpp"

namespace brelmix::test {
namespace {

class RecordsetsTest : public SqliteTest {
 protected:
  RecordsetsTest() {
    makeDatabase("datos/ventas.db",
                 {"CREATE TABLE Ventas (Id INTEGER, Sucursal TEXT, Valor REAL, Nota TEXT, Grande INTEGER, Firma BLOB)",
                  "INSERT INTO Ventas VALUES (1, 'Bogotá', 1500.25, NULL, 5000000000, x'00FF41')",
                  "INSERT INTO Ventas VALUES (2, 'Medellín', 80, 'sin IVA', -2147483648, NULL)",
                  "INSERT INTO Ventas VALUES (3, 'Cali', NULL, 'año ñandú', 2147483647, x'')"});
  }

  // C: is the fixture's temporary drive, so this path reaches the file created as datos/ventas.db.
  static constexpr const char16_t* kVentas = u"C:\\DATOS\\Ventas.db";  // names in another case
};

// Field names match in any case. Integers within the 32-bit range become int32, and larger ones
// become double. A REAL column gives double even for a whole number. NULL gives Null. Asking for
// an unknown field fails with 3265; a field read or a move past the last row fails with 3021.
TEST_F(RecordsetsTest, ColumnsBecomeValuesByWhatTheyHold) {
  auto rs = sqlite::open(u"SELECT * FROM Ventas ORDER BY Id", kVentas);
  ASSERT_EQ(rs->recordCount(), 3);
  EXPECT_EQ(rs->field(u"ID"), Value(int32_t{1}));
  EXPECT_EQ(rs->field(u"sucursal"), Value(u"Bogotá"));
  EXPECT_EQ(rs->field(u"Valor"), Value(1500.25));
  EXPECT_TRUE(rs->field(u"nota").isNull());
  EXPECT_EQ(rs->field(u"Grande"), Value(5000000000.0));  // beyond a Long
  // Each byte of the blob becomes one character with the same code; an empty blob gives an empty
  // string, not Null.
  EXPECT_EQ(rs->field(u"Firma"), Value(String{u'\0', u'\u00FF', u'A'}));
  rs->moveNext();
  EXPECT_EQ(rs->field(u"Valor"), Value(80.0));  // a REAL column keeps whole numbers as reals
  EXPECT_EQ(rs->field(u"Grande"), Value(int32_t{INT32_MIN}));
  EXPECT_TRUE(rs->field(u"Firma").isNull());
  rs->moveNext();
  EXPECT_TRUE(rs->field(u"Valor").isNull());
  EXPECT_EQ(rs->field(u"Nota"), Value(u"año ñandú"));
  EXPECT_EQ(rs->field(u"Grande"), Value(int32_t{INT32_MAX}));
  EXPECT_EQ(rs->field(u"Firma"), Value(u""));
  EXPECT_EQ(failureOf([&] { rs->field(u"Ciudad"); }).number, 3265);
  rs->moveNext();
  EXPECT_TRUE(rs->eof());
  EXPECT_EQ(failureOf([&] { rs->moveNext(); }).number, 3021);
  EXPECT_EQ(failureOf([&] { rs->field(u"Id"); }).number, 3021);

  // Expressions are named as SQLite names them.
  auto sums = sqlite::open(u"SELECT SUM(Valor), COUNT(*) AS Cuantas FROM Ventas WHERE Valor IS NOT NULL", kVentas);
  // The sum is 1500.25 plus 80, and the count is 2 because row 3's NULL Valor is filtered out. The
  // expression column is found by SQLite's own name, matched in any case.
  EXPECT_EQ(sums->field(u"sum(valor)"), Value(1580.25));
  EXPECT_EQ(sums->field(u"CUANTAS"), Value(int32_t{2}));
}

// The forms are: a path in another case, the native path, a Data Source pair, a quoted native path
// with an extra key, and lowercase keys with forward slashes. Each must read row 2.
TEST_F(RecordsetsTest, EveryConnectionFormReachesTheDatabase) {
  const String native = fromUtf8(drive.path("datos/ventas.db"));
  const String forms[] = {
      kVentas,
      native,
      u"Provider=SQLite;Data Source=C:\\datos\\ventas.db",
      u"Data Source=\"" + native + u"\";Mode=Read",
      u"provider=SQLite3; data source=C:/datos/VENTAS.DB;",
  };
  for (const String& connection : forms) {
    SCOPED_TRACE(toUtf8(connection));
    RecordsetRows rows = sqlite::readRows(u"SELECT Sucursal FROM Ventas WHERE Id = 2", connection);
    ASSERT_EQ(rows.records.size(), 1u);
    EXPECT_EQ(rows.records[0][0], Value(u"Medellín"));
  }
}

// A second statement is refused and quoted in the message, whether it reads or writes; an input
// with no statement at all is refused too.
TEST_F(RecordsetsTest, OnlyOneStatementIsRead) {
  struct Case {
    const char16_t* statement;
    const char16_t* description;
  } cases[] = {
      {u"SELECT * FROM NoExiste", u"no such table: NoExiste"},
      {u"SELEC Id FROM Ventas", u"near \"SELEC\": syntax error"},
      {u"SELECT 1; SELECT 2", u"Se espera una sola sentencia SQL; sobra: SELECT 2"},
      {u"SELECT 1; DELETE FROM Ventas", u"Se espera una sola sentencia SQL; sobra: DELETE FROM Ventas"},
      {u"  ; ;", u"No hay ninguna sentencia SQL que ejecutar."},
      {u"-- nada", u"No hay ninguna sentencia SQL que ejecutar."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.statement));
    Failure f = failureOf([&] { sqlite::readRows(c.statement, kVentas); });
    EXPECT_EQ(f.number, sqlite::kStatementFailure);
    EXPECT_EQ(f.description, c.description);
    EXPECT_EQ(f.source, u"SQLite");
  }
  // Blanks, empty statements and comments may follow the one statement.
  EXPECT_EQ(sqlite::readRows(u" ; SELECT COUNT(*) FROM Ventas ; ;\n-- fin\n", kVentas).records.at(0).at(0),
            Value(int32_t{3}));
}

// A missing file, a folder, a drive letter the fixture does not map and a text file all fail with
// kDatabaseFailure. Only the text file's message adds SQLite's reason.
TEST_F(RecordsetsTest, DatabasesThatCannotBeReadFailClearly) {
  drive.write("datos/nota.db", "esto no es una base de datos, solo una nota de texto bastante larga");
  struct Case {
    const char16_t* connection;
    const char16_t* description;
  } cases[] = {
      {u"C:\\datos\\otra.db", u"No se encontró la base de datos 'C:\\datos\\otra.db'."},
      {u"Data Source=C:\\datos", u"No se encontró la base de datos 'C:\\datos'."},
      {u"Q:\\ventas.db", u"No se encontró la base de datos 'Q:\\ventas.db'."},  // a drive without a root
      {u"C:\\datos\\nota.db", u"No se pudo leer la base de datos 'C:\\datos\\nota.db': file is not a database"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.connection));
    Failure f = failureOf([&] { sqlite::readRows(u"SELECT * FROM Ventas", c.connection); });
    EXPECT_EQ(f.number, sqlite::kDatabaseFailure);
    EXPECT_EQ(f.description, c.description);
  }
  // Opening a missing database does not create it.
  EXPECT_FALSE(drive.exists("datos/otra.db"));  // never created
}

TEST_F(RecordsetsTest, StatementsThatWriteAreRefusedAndTheFileStaysAsItWas) {
  const std::string file = drive.path("datos/ventas.db");
  const std::string attached = drive.path("datos/nueva.db");
  makeDatabase("datos/precios.db", {"CREATE TABLE Precios (Linea TEXT)"});
  // An old time of change, so that any write would show.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
  std::filesystem::last_write_time(file, old);
  const std::string bytes = drive.read("datos/ventas.db");
  std::vector<std::filesystem::path> before;
  // The folder listing is taken now to be compared after the attempts.
  for (const auto& e : std::filesystem::directory_iterator(drive.path("datos"))) before.push_back(e.path());

  const String writes[] = {
      u"INSERT INTO Ventas (Id) VALUES (4)",
      u"UPDATE Ventas SET Valor = 0",
      u"DELETE FROM Ventas",
      u"REPLACE INTO Ventas (Id) VALUES (1)",
      u"DROP TABLE Ventas",
      u"CREATE TABLE Otra (A)",
      u"CREATE INDEX PorSucursal ON Ventas (Sucursal)",
      u"VACUUM",
      u"PRAGMA user_version = 7",
      u"WITH v AS (SELECT 1) DELETE FROM Ventas",
  };
  for (const String& sql : writes) {
    SCOPED_TRACE(toUtf8(sql));
    Failure f = failureOf([&] { sqlite::readRows(sql, kVentas); });
    EXPECT_EQ(f.number, sqlite::kWriteRefused);
    EXPECT_EQ(f.description, u"No se puede actualizar. Base de datos u objeto de sólo lectura.");
  }
  // Other files are neither attached nor created.
  for (const std::string& other : {drive.path("datos/precios.db"), attached}) {
    // ATTACH fails as a statement failure with SQLite's not authorized, not as a refused write,
    // whether or not the file exists.
    Failure f = failureOf([&] { sqlite::readRows(u"ATTACH '" + fromUtf8(other) + u"' AS otra", kVentas); });
    EXPECT_EQ(f.number, sqlite::kStatementFailure);
    EXPECT_EQ(f.description, u"not authorized");
  }
  EXPECT_FALSE(std::filesystem::exists(attached));

  // A file its owner may not write is read all the same.
  ::chmod(file.c_str(), 0444);
  EXPECT_EQ(sqlite::readRows(u"SELECT COUNT(*) FROM Ventas", kVentas).records.at(0).at(0), Value(int32_t{3}));

  // The bytes, the modification time and the folder listing all match the snapshots taken before.
  EXPECT_EQ(drive.read("datos/ventas.db"), bytes);
  EXPECT_EQ(std::filesystem::last_write_time(file), old);
  std::vector<std::filesystem::path> after;
  for (const auto& e : std::filesystem::directory_iterator(drive.path("datos"))) after.push_back(e.path());
  EXPECT_EQ(after, before);  // no journal or other file left beside it
}

class AdodbOnSqliteTest : public RecordsetsTest {
 protected:
  // Registers the SQLite provider for ADODB.Recordset; the destructor removes it so later tests
  // start without it.
  AdodbOnSqliteTest() { sqlite::install(); }
  ~AdodbOnSqliteTest() override { sqlite::uninstall(); }

  static Value call(const std::shared_ptr<Object>& o, StringView member, std::vector<Value> args = {},
                    CallKind kind = CallKind::Method) {
    return o->Invoke(member, kind, args);
  }
  // Assumes the Value holds an object and dereferences what get returns.
  static std::shared_ptr<Object> object(const Value& v) { return *v.get<std::shared_ptr<Object>>(); }
};

TEST_F(AdodbOnSqliteTest, ScriptsOpenAndReadTheDatabaseAndClonesOutliveTheOriginal) {
  auto rs = CreateObject(u"ADODB.Recordset");
  call(rs, u"Open",
       {Value(u"SELECT Sucursal, Valor FROM Ventas ORDER BY Id"),
        Value(u"Provider=SQLite;Data Source=C:\\datos\\ventas.db")});
  EXPECT_EQ(call(rs, u"RecordCount", {}, CallKind::PropertyGet), Value(int32_t{3}));
  // The field object follows the current row: after MoveNext the same object reads Medellín.
  auto sucursal = object(call(rs, u"Fields", {Value(u"sucursal")}));
  EXPECT_EQ(call(sucursal, u"Value", {}, CallKind::PropertyGet), Value(u"Bogotá"));
  call(rs, u"MoveNext");
  EXPECT_EQ(call(sucursal, u"Value", {}, CallKind::PropertyGet), Value(u"Medellín"));

  // The chart controller takes the script's recordset as a Recordset and clones it.
  auto asRecordset = std::dynamic_pointer_cast<Recordset>(rs);
  ASSERT_NE(asRecordset, nullptr);
  // The clone is read after Close and gives all three values, Null included, so it does not depend
  // on the original.
  std::shared_ptr<Recordset> copy = asRecordset->cloneReadOnly();
  call(rs, u"Close");
  EXPECT_EQ(failureOf([&] { call(rs, u"EOF", {}, CallKind::PropertyGet); }).number, 3704);
  std::vector<Value> valores;
  for (copy->moveFirst(); !copy->eof(); copy->moveNext()) valores.push_back(copy->field(u"VALOR"));
  EXPECT_EQ(valores, (std::vector<Value>{Value(1500.25), Value(80.0), Value(Null)}));

  // A failure of the database reaches the script's Open; the recordset stays closed.
  auto other = CreateObject(u"ADODB.Recordset");
  // The database failure reaches Open with its own number, and State stays 0, closed.
  EXPECT_EQ(failureOf([&] {
              call(other, u"Open", {Value(u"SELECT * FROM NoExiste"), Value(kVentas)});
            }).number,
            sqlite::kStatementFailure);
  EXPECT_EQ(call(other, u"State", {}, CallKind::PropertyGet), Value(int32_t{0}));
}

}  // namespace
}  // namespace brelmix::test
