// Databases built from files of SQL statements: complete or not at all, and an existing
// database kept unless it is to be replaced.
#include <gtest/gtest.h>

#include "brelmix/sqlite/Recordsets.hpp"
#include "tests/sqlite/SqliteFixture.hpp"

namespace brelmix::test {
namespace {

class CreateDatabaseTest : public SqliteTest {
 protected:
  // Reads the first column of the first row from C:\base.db; the at calls throw when there are no
  // rows.
  Value first(const String& statement) { return sqlite::readRows(statement, u"C:\\base.db").records.at(0).at(0); }
};

TEST_F(CreateDatabaseTest, RunsEveryStatementOfTheFile) {
  drive.write("base.sql",
              "\xEF\xBB\xBF-- Líneas\nCREATE TABLE Lineas (Codigo TEXT, Nombre TEXT);\n"
              "INSERT INTO Lineas VALUES ('LLA', 'Llantas');\nINSERT INTO Lineas VALUES ('ACE', 'Aceites');\n");
  // The script holds a comment line and three statements, and the result shows both inserts ran in
  // file order.
  sqlite::createDatabase(u"C:\\base.sql", u"C:\\base.db");
  EXPECT_EQ(first(u"SELECT group_concat(Nombre, '|') FROM Lineas"), Value(u"Llantas|Aceites"));
  // No .part file is left beside the finished database.
  EXPECT_FALSE(drive.exists("base.db.part"));
}

TEST_F(CreateDatabaseTest, AnExistingDatabaseIsReplacedOnlyWhenAsked) {
  drive.write("uno.sql", "CREATE TABLE T (A); INSERT INTO T VALUES ('uno');");
  drive.write("dos.sql", "CREATE TABLE T (A); INSERT INTO T VALUES ('dos');");
  sqlite::createDatabase(u"C:\\uno.sql", u"C:\\base.db");
  // Without the replace flag a second build over an existing database fails with 58, and the first
  // contents stay.
  EXPECT_EQ(failureOf([&] { sqlite::createDatabase(u"C:\\dos.sql", u"C:\\base.db"); }).number, 58);
  EXPECT_EQ(first(u"SELECT A FROM T"), Value(u"uno"));
  sqlite::createDatabase(u"C:\\dos.sql", u"C:\\base.db", true);
  EXPECT_EQ(first(u"SELECT A FROM T"), Value(u"dos"));
}

TEST_F(CreateDatabaseTest, AStatementThatFailsLeavesNothingBehind) {
  drive.write("mala.sql", "CREATE TABLE T (A);\nINSERT INTO NoExiste VALUES (1);\n");
  Failure f = failureOf([&] { sqlite::createDatabase(u"C:\\mala.sql", u"C:\\base.db"); });
  EXPECT_EQ(f.number, sqlite::kStatementFailure);
  EXPECT_EQ(f.description, u"no such table: NoExiste");
  // The failing script leaves neither the database nor its .part file.
  EXPECT_FALSE(drive.exists("base.db"));
  EXPECT_FALSE(drive.exists("base.db.part"));

  // Nor does it touch the database it was to replace.
  drive.write("buena.sql", "CREATE TABLE T (A); INSERT INTO T VALUES ('buena');");
  sqlite::createDatabase(u"C:\\buena.sql", u"C:\\base.db");
  // Even with the replace flag, a failing script leaves the earlier database as it was.
  EXPECT_EQ(failureOf([&] { sqlite::createDatabase(u"C:\\mala.sql", u"C:\\base.db", true); }).number,
            sqlite::kStatementFailure);
  EXPECT_EQ(first(u"SELECT A FROM T"), Value(u"buena"));

  // A script file that does not exist fails with 53 before any database is made.
  EXPECT_EQ(failureOf([&] { sqlite::createDatabase(u"C:\\falta.sql", u"C:\\otra.db"); }).number, 53);
  EXPECT_FALSE(drive.exists("otra.db"));
}

}  // namespace
}  // namespace brelmix::test
