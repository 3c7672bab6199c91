// Statement builders: SELECT, INSERT (both forms), UPDATE, DELETE, the INSERT ... SELECT
// between databases and the engine-specific expressions as rules, and the texts the
// clFunc members keep.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "sql/statements.hpp"
#include "tests/sql/SqlFixture.hpp"

namespace brelmix::test {
namespace {

// Blank clauses are dropped and blank fields become *, while non-blank texts are copied untrimmed
// between single spaces, so " a, b " leaves two spaces on each side. Clauses come out as WHERE,
// GROUP BY, HAVING, ORDER BY, even though the order argument comes before the group ones, and
// HAVING is written even without a GROUP BY.
TEST(StatementRules, SelectAddsOnlyTheGivenClausesInTheirOrder) {
  struct Case {
    const char16_t *campos, *criterio, *orden, *grupo, *criterioGrupo, *esperado;
  } cases[] = {
      {u"   ", u"  ", u" ", u"  ", u" ", u"SELECT * FROM t"},
      {u"f", u"w", u"o", u"g", u"h", u"SELECT f FROM t WHERE w GROUP BY g HAVING h ORDER BY o"},
      {u" a, b ", u"", u"a", u"", u"", u"SELECT  a, b  FROM t ORDER BY a"},
      {u"", u" w ", u"", u"", u"h", u"SELECT * FROM t WHERE  w  HAVING h"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sql::Select(c.campos, u"t", c.criterio, c.orden, c.grupo, c.criterioGrupo), c.esperado)
        << toUtf8(c.esperado);
}

TEST(StatementRules, InsertTakesTheValuesFormOnlyForTheExactKeyword) {
  struct Case {
    const char16_t *valores, *origen, *prefijo, *esperado;
  } cases[] = {
      {u"1,2", u" VALUES ", u"", u"INSERT INTO T (A,B)  VALUES  (1,2)"},
      {u"1,2", u"VALUES", u"P", u"INSERT INTO T (A,B) VALUES (1,2)"},
      {u"1", u"values", u"", u"INSERT INTO T (A,B)  values"},
      {u"", u"SELECT A,B FROM S", u"", u"INSERT INTO T (A,B)  SELECT A,B FROM S"},
      {u"", u"SELECT A,B FROM S", u"??", u"INSERT INTO T (A,B)  SELECT A,B FROM S"},
      {u"", u"SELECT A,B FROM S", u" ", u"INSERT INTO T (A,B)  SELECT A,B FROM S"},
      {u"ignorado", u"SELECT A,B FROM S", u"P", u"INSERT INTO T (A,B)  P SELECT A,B FROM S"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sql::Insert(u"T", u"A,B", c.valores, c.origen, c.prefijo), c.esperado) << toUtf8(c.esperado);
}

// Select drops blank criteria, but Update and Delete write WHERE for any criteria that are not
// empty, even all blanks, and copy them untrimmed.
TEST(StatementRules, UpdateAndDeleteAppendAnyNonEmptyCriteria) {
  EXPECT_EQ(sql::Update(u"t", u"a=1", u"  "), u"UPDATE t SET a=1 WHERE   ");
  EXPECT_EQ(sql::Update(u"t", u"a=1", u""), u"UPDATE t SET a=1");
  EXPECT_EQ(sql::Update(u"t", u"a=1", u"b=2"), u"UPDATE t SET a=1 WHERE b=2");
  EXPECT_EQ(sql::Delete(u"t", u" "), u"DELETE FROM t WHERE  ");
  EXPECT_EQ(sql::Delete(u"t", u"b=2"), u"DELETE FROM t WHERE b=2");
  EXPECT_EQ(sql::Delete(u"t", u""), u"DELETE FROM t");
}

// Fills CopyRows by position, in the order the designated fields of fromBase confirm: target table
// and fields, database, owner, clave, folder, source table and fields, then criteria, order, group
// and group criteria.
sql::CopyRows copy(const char16_t* propietario, const char16_t* clave, const char16_t* carpeta) {
  return {u"Clientes", u"f", u"Ventas", propietario, clave, carpeta, u"S", u"g", u"w", u"o", u"gr", u"h"};
}

// Rows of S copied into T of the Jet file Base.mdb in the folder.
sql::CopyRows fromBase(const char16_t* carpeta, const char16_t* clave, const char16_t* criterio = u"") {
  // Members not named stay empty, so no ORDER BY, GROUP BY or HAVING is written.
  return {.tablaDestino = u"T",
          .camposDestino = u"f",
          .baseDatos = u"Base.mdb",
          .clave = clave,
          .carpeta = carpeta,
          .tablaOrigen = u"S",
          .camposOrigen = u"f",
          .criterio = criterio};
}

// With engine code 2 the target is database.owner.table, and a blank owner drops its part. With
// code 1 the owner is unused and folder and database are joined with no separator added. An empty
// clave gives IN 'folder+database' and a non-empty one gives IN '' with a bracket holding PWD= and
// DATABASE=. The SELECT keeps Select's clause order.
TEST(StatementRules, CopyRowsNamesTheTargetPerEngine) {
  struct Case {
    int32_t motor;
    const char16_t *propietario, *clave, *carpeta, *esperado;
  } cases[] = {
      {2, u"dbo", u"x", u"C:\\",
       u"INSERT INTO Ventas.dbo.Clientes (f)  SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
      {2, u" ", u"", u"", u"INSERT INTO Ventas.Clientes (f)  SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
      {1, u"dbo", u"", u"C:\\Datos\\",
       u"INSERT INTO Clientes (f)  IN 'C:\\Datos\\Ventas' SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
      {1, u"", u"se", u"C:\\Datos\\",
       u"INSERT INTO Clientes (f)  IN '' [;PWD=se;DATABASE=C:\\Datos\\Ventas] SELECT g FROM S WHERE w GROUP BY gr "
       u"HAVING h ORDER BY o"},
      {3, u"dbo", u"", u"C:\\", u"INSERT INTO  (f)  SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sql::CopyRowsStatement(copy(c.propietario, c.clave, c.carpeta), sql::CodeOf<sql::Engine>(c.motor)),
              c.esperado)
        << c.motor;
  // The criterio here is a single blank, so no WHERE is written.
  EXPECT_EQ(sql::CopyRowsStatement(fromBase(u"C:\\Datos\\", u"", u" "), sql::CodeOf<sql::Engine>(1)),
            u"INSERT INTO T (f)  IN 'C:\\Datos\\Base.mdb' SELECT f FROM S");
}

// The folder and file are typed by users: an apostrophe in them stays inside the
// quoted file name, and a password cannot add connect parts or close the bracket.
TEST(StatementRules, CopyRowsKeepsFolderAndPasswordInsideTheirPlaces) {
  // D'Angelo becomes D''Angelo, so the quoted file name still ends at its own closing apostrophe.
  EXPECT_EQ(sql::CopyRowsStatement(fromBase(u"C:\\D'Angelo\\", u""), sql::CodeOf<sql::Engine>(1)),
            u"INSERT INTO T (f)  IN 'C:\\D''Angelo\\Base.mdb' SELECT f FROM S");
  // A clave holding ; is wrapped in double quotes, so DATABASE=x stays inside the password.
  EXPECT_EQ(sql::CopyRowsStatement(fromBase(u"C:\\", u"a;DATABASE=x"), sql::CodeOf<sql::Engine>(1)),
            u"INSERT INTO T (f)  IN '' [;PWD=\"a;DATABASE=x\";DATABASE=C:\\Base.mdb] SELECT f FROM S");
  // A clave holding ] is not written at all: the builder throws an Error instead.
  EXPECT_THROW(sql::CopyRowsStatement(fromBase(u"C:\\", u"a] SELECT 1"), sql::CodeOf<sql::Engine>(1)), Error);
}

// Code 2 gives SUBSTRING, code 1 gives MID, and code 0 gives no text; a negative start is passed
// on as it is. For the IIF of codes 0 and 1, Conditional joins field and condition with nothing
// between them. For code 2 it puts the field after CASE and the condition after WHEN, with spaces
// around the whole expression.
TEST(StatementRules, SubstringAndConditionalPerEngine) {
  EXPECT_EQ(sql::Substring(u"Nombre", 2, 3, sql::CodeOf<sql::Engine>(2)), u"SUBSTRING(Nombre,2,3)");
  EXPECT_EQ(sql::Substring(u"Nombre", -1, 30, sql::CodeOf<sql::Engine>(1)), u"MID(Nombre,-1,30)");
  EXPECT_EQ(sql::Substring(u"Nombre", 1, 3, sql::CodeOf<sql::Engine>(0)), u"");
  EXPECT_EQ(sql::Conditional(u"Estado", u"=1", u"'A'", u"'B'", sql::CodeOf<sql::Engine>(1)), u"IIF(Estado=1,'A','B')");
  EXPECT_EQ(sql::Conditional(u"", u"Estado=1", u"'A'", u"'B'", sql::CodeOf<sql::Engine>(0)), u"IIF(Estado=1,'A','B')");
  EXPECT_EQ(sql::Conditional(u"Estado", u"1", u"'A'", u"'B'", sql::CodeOf<sql::Engine>(2)),
            u" CASE Estado WHEN 1 THEN 'A' ELSE 'B' END ");
}

// Apostrophes that are already doubled are doubled again, so O''Brien ends with four in a row.
TEST(StatementRules, ApostropheDoublesEveryApostrophe) {
  EXPECT_EQ(sql::DoubleApostrophes(u"O'Brien"), u"O''Brien");
  EXPECT_EQ(sql::DoubleApostrophes(u"O''Brien"), u"O''''Brien");
  EXPECT_EQ(sql::DoubleApostrophes(u"Cali"), u"Cali");
}

using StatementsTest = SqlTest;

// Each builder keeps its statement in its own text; the working text holds the last
// SELECT until another member overwrites it.
TEST_F(StatementsTest, EachStatementIsKeptInItsOwnText) {
  fn.FunWhere(u"a=1");
  EXPECT_EQ(fn.qrySelect(u"x", u"t", fn.FunWhere()), u"SELECT x FROM t WHERE a=1");
  EXPECT_EQ(fn.qryActualizar(u"t", u"x=2", fn.FunWhere()), u"UPDATE t SET x=2 WHERE a=1");
  EXPECT_EQ(fn.qryEliminar(u"t", fn.FunWhere()), u"DELETE FROM t WHERE a=1");
  EXPECT_EQ(fn.qryInsertar(u"T", u"A", u"", u"SELECT A FROM S", u"P"), u"INSERT INTO T (A)  P SELECT A FROM S");
  // The SELECT is still in the working text after the UPDATE, DELETE and INSERT, because each of
  // those keeps its own text.
  EXPECT_EQ(fn.FunQuery(), u"SELECT x FROM t WHERE a=1");
  EXPECT_EQ(fn.FunUpdate(), u"UPDATE t SET x=2 WHERE a=1");
  EXPECT_EQ(fn.FunDelete(), u"DELETE FROM t WHERE a=1");
  EXPECT_EQ(fn.FunInsert(), u"INSERT INTO T (A)  P SELECT A FROM S");
  EXPECT_EQ(fn.FunWhere(), u"a=1");
  // A connection text for engine code 1 overwrites the working text; its Data Source is the
  // folder, a backslash and the name plus .mdb.
  fn.CnnxString(u"C:\\Datos", u"Base", u"", u"", u"", 1, 0, u"", u"", false);
  EXPECT_EQ(fn.FunQuery(),
            u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Base.mdb;Persist Security Info=False");
  EXPECT_EQ(fn.FunQryTable(), u"");
  EXPECT_EQ(fn.FunQryNumero(), u"");
  EXPECT_EQ(fn.FunQryTipo(), u"");
}

// The INSERT ... SELECT is returned as a Value holding a String and left in the working
// text, which is cleared first: a refused password leaves it empty.
TEST_F(StatementsTest, InsertIntoReturnsATextValueAndLeavesTheWorkingText) {
  // The working text is seeded first so that the overwrite shows.
  fn.FunQuery(u"anterior");
  Value v = fn.qryInsertInto(u"Clientes", u"f", u"Ventas", u"dbo", u"", u"", u"S", u"g", u"", u"", u"", u"", 2);
  ASSERT_EQ(v.kind(), ValueKind::String);
  EXPECT_EQ(CStr(v), u"INSERT INTO Ventas.dbo.Clientes (f)  SELECT g FROM S");
  EXPECT_EQ(fn.FunQuery(), CStr(v));
  EXPECT_THROW(
      fn.qryInsertInto(u"T", u"f", u"Base.mdb", u"", u"a] SELECT 1", u"C:\\", u"S", u"f", u"", u"", u"", u"", 1),
      Error);
  // The failed call emptied the working text rather than keeping the previous statement, so it is
  // cleared before the build.
  EXPECT_EQ(fn.FunQuery(), u"");
}

}  // namespace
}  // namespace brelmix::test
