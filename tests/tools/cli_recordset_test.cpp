// Scripts of the `brelmix` program that open SQLite databases as ADODB.Recordset.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/tools/RunBrelmix.hpp"

namespace brelmix::test {
namespace {

// Each test gets its own SQLite file in the test temp directory, named with the process id so that
// runs of the test program side by side do not share it. The constructor creates table Ventas with
// three rows and the destructor deletes the file.
class CliRecordsetTest : public ::testing::Test {
 protected:
  CliRecordsetTest() : path(::testing::TempDir() + "brelmix_cli_ventas_" + std::to_string(getpid()) + ".db") {
    // Removes a file left by an earlier run that had the same process id, so that CREATE TABLE
    // does not meet an existing table.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The third row has a NULL Valor and a Fecha in December, outside the November range that the
    // first test selects.
    EXPECT_EQ(sqlite3_exec(db,
                           "CREATE TABLE Ventas (Sucursal TEXT, Fecha TEXT, Valor REAL);"
                           "INSERT INTO Ventas VALUES ('Cali', '20261105', 250.5), ('Bogotá', '20261130', 1200),"
                           " ('Cali', '20261201', NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  ~CliRecordsetTest() override { std::remove(path.c_str()); }

  // Builds one script line: rs.Open "<sql>", "Provider=SQLite;Data Source=<path>". The SQL is
  // pasted between script quotes as it is, so a statement must not contain a double quote.
  std::string openStatement(const std::string& sql) {
    return "rs.Open \"" + sql + "\", \"Provider=SQLite;Data Source=" + path + "\"\n";
  }

  std::string path;
};

TEST_F(CliRecordsetTest, AScriptReadsTheRecordsOfItsStatement) {
  const std::string script =
      "Set rs = CreateObject(\"ADODB.Recordset\")\n" +
      openStatement(
          "SELECT Sucursal, Valor FROM Ventas WHERE Fecha BETWEEN '20261101' AND '20261130 23:59:00' "
          "ORDER BY Valor DESC") +
      "TypeName(rs) & \" \" & rs.RecordCount\n"
      "rs.Fields(\"sucursal\").Value & \": \" & rs.Fields(\"VALOR\").Value\n"
      "rs.MoveNext\n"
      "rs.Fields(0).Name & \" \" & rs.Fields(0).Value & \" \" & rs.EOF\n"
      "Set copia = rs.Clone\n"
      "rs.MoveNext\n"
      "rs.EOF\n"
      "rs.Close\n"
      "copia.Fields(\"Sucursal\").Value\n"
      "rs.RecordCount\n";
  Outcome r = runBrelmix({"--locale", "point"}, script);
  EXPECT_EQ(r.out, "Recordset 2\nBogotá: 1200\nSucursal Cali False\nTrue\nBogotá\n");
  // A runtime failure ends the run with exit code 1, but what the first eleven lines printed stays
  // on out.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "brelmix: <stdin>:12: error 3704: No se permite realizar esta operación si el objeto está cerrado.\n");
}

// The cases fail at different points. The unknown column fails at Open, and DELETE is refused as
// read-only. The plain SELECT opens, and only the following Fields("Ciudad") fails with 3265.
TEST_F(CliRecordsetTest, FailuresOfTheDatabaseStopTheScriptWithTheirText) {
  struct Case {
    std::string statement;
    std::string error;
  } cases[] = {
      {"SELECT Ciudad FROM Ventas", "error -2147217900: no such column: Ciudad"},
      {"DELETE FROM Ventas", "error -2147217911: No se puede actualizar. Base de datos u objeto de sólo lectura."},
      {"SELECT * FROM Ventas",
       "error 3265: No se encontró el elemento en la colección que corresponde con el "
       "nombre o el ordinal solicitado."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statement);
    // The appended Fields line is reached only by a statement that opens.
    Outcome r = runBrelmix({}, "Set rs = CreateObject(\"ADODB.Recordset\")\n" + openStatement(c.statement) +
                                   "rs.Fields(\"Ciudad\").Value\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(contains(r.err, c.error)) << r.err;
  }
  // The database is still there and holds every row.
  Outcome r = runBrelmix({}, "Set rs = CreateObject(\"ADODB.Recordset\")\n" +
                                 openStatement("SELECT COUNT(*) AS n FROM Ventas") + "rs.Fields(\"n\").Value\n");
  // A count of 3 shows that the refused DELETE removed nothing.
  EXPECT_EQ(r.out, "3\n");
}

}  // namespace
}  // namespace brelmix::test
