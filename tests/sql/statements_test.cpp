// Statement builders as text: SELECT, INSERT (both forms), UPDATE, DELETE, the
// INSERT ... SELECT between databases, and the engine-specific expressions.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "sql/SqlFixture.hpp"

namespace brelmix::test {
namespace {

using StatementsTest = SqlTest;

TEST_F(StatementsTest, SelectAddsOnlyTheGivenClausesInTheirOrder) {
  EXPECT_EQ(fn.qrySelect(u"   ", u"T", u"  ", u" ", u"  ", u" "), u"SELECT * FROM T");
  EXPECT_EQ(fn.qrySelect(u"f", u"t", u"w", u"o", u"g", u"h"), u"SELECT f FROM t WHERE w GROUP BY g HAVING h ORDER BY o");
  EXPECT_EQ(fn.qrySelect(u" a, b ", u"t", u"", u"a"), u"SELECT  a, b  FROM t ORDER BY a");
  EXPECT_EQ(fn.FunQuery(), u"SELECT  a, b  FROM t ORDER BY a");
}

TEST_F(StatementsTest, InsertTakesTheValuesFormOnlyForTheExactKeyword) {
  EXPECT_EQ(fn.qryInsertar(u"T", u"A,B", u"1,2", u" VALUES "), u"INSERT INTO T (A,B)  VALUES  (1,2)");
  EXPECT_EQ(fn.qryInsertar(u"T", u"A,B", u"1,2", u"VALUES"), u"INSERT INTO T (A,B) VALUES (1,2)");
  EXPECT_EQ(fn.qryInsertar(u"t", u"f", u"1", u"values"), u"INSERT INTO t (f)  values");
  EXPECT_EQ(fn.qryInsertar(u"T", u"A,B", u"", u"SELECT A,B FROM S"), u"INSERT INTO T (A,B)  SELECT A,B FROM S");
  EXPECT_EQ(fn.qryInsertar(u"T", u"A", u"", u"SELECT A FROM S", u"??"), u"INSERT INTO T (A)  SELECT A FROM S");
  EXPECT_EQ(fn.qryInsertar(u"T", u"A", u"", u"SELECT A FROM S", u" "), u"INSERT INTO T (A)  SELECT A FROM S");
  EXPECT_EQ(fn.qryInsertar(u"T", u"A", u"", u"SELECT A FROM S", u"P"), u"INSERT INTO T (A)  P SELECT A FROM S");
  EXPECT_EQ(fn.FunInsert(), u"INSERT INTO T (A)  P SELECT A FROM S");
  EXPECT_EQ(fn.FunQuery(), u"");  // the insert text is its own member
}

TEST_F(StatementsTest, UpdateAndDeleteAppendAnyNonEmptyCriteria) {
  EXPECT_EQ(fn.qryActualizar(u"t", u"a=1", u"  "), u"UPDATE t SET a=1 WHERE   ");
  EXPECT_EQ(fn.qryActualizar(u"t", u"a=1"), u"UPDATE t SET a=1");
  EXPECT_EQ(fn.FunUpdate(), u"UPDATE t SET a=1");
  EXPECT_EQ(fn.qryEliminar(u"t", u" "), u"DELETE FROM t WHERE  ");
  EXPECT_EQ(fn.qryEliminar(u"t", u"b=2"), u"DELETE FROM t WHERE b=2");
  EXPECT_EQ(fn.FunDelete(), u"DELETE FROM t WHERE b=2");
  EXPECT_EQ(fn.qryEliminar(u"t"), u"DELETE FROM t");
}

TEST_F(StatementsTest, InsertIntoNamesTheTargetPerEngine) {
  struct Case {
    int32_t motor;
    const char16_t* propietario;
    const char16_t* clave;
    const char16_t* carpeta;
    const char16_t* esperado;
  } cases[] = {
      {2, u"dbo", u"x", u"C:\\", u"INSERT INTO Ventas.dbo.Clientes (f)  SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
      {2, u" ", u"", u"", u"INSERT INTO Ventas.Clientes (f)  SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
      {1, u"dbo", u"", u"C:\\Datos\\",
       u"INSERT INTO Clientes (f)  IN 'C:\\Datos\\Ventas' SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
      {1, u"", u"se", u"C:\\Datos\\",
       u"INSERT INTO Clientes (f)  IN '' [;PWD=se;DATABASE=C:\\Datos\\Ventas] SELECT g FROM S WHERE w GROUP BY gr "
       u"HAVING h ORDER BY o"},
      {3, u"dbo", u"", u"C:\\", u"INSERT INTO  (f)  SELECT g FROM S WHERE w GROUP BY gr HAVING h ORDER BY o"},
  };
  for (const auto& c : cases) {
    fn.FunQuery(u"anterior");
    Value v = fn.qryInsertInto(u"Clientes", u"f", u"Ventas", c.propietario, c.clave, c.carpeta, u"S", u"g", u"w",
                               u"o", u"gr", u"h", c.motor);
    ASSERT_EQ(v.kind(), ValueKind::String);
    EXPECT_EQ(CStr(v), c.esperado) << c.motor;
    EXPECT_EQ(fn.FunQuery(), c.esperado);
  }
  EXPECT_EQ(CStr(fn.qryInsertInto(u"T", u"f", u"Base.mdb", u"", u"", u"C:\\Datos\\", u"S", u"f", u" ", u"", u"",
                                  u"", 1)),
            u"INSERT INTO T (f)  IN 'C:\\Datos\\Base.mdb' SELECT f FROM S");
}

// The folder and file are typed by users: an apostrophe in them stays inside the
// quoted file name, and a password cannot add connect parts or close the bracket.
TEST_F(StatementsTest, InsertIntoKeepsFolderAndPasswordInsideTheirPlaces) {
  EXPECT_EQ(CStr(fn.qryInsertInto(u"T", u"f", u"Base.mdb", u"", u"", u"C:\\D'Angelo\\", u"S", u"f", u"", u"", u"",
                                  u"", 1)),
            u"INSERT INTO T (f)  IN 'C:\\D''Angelo\\Base.mdb' SELECT f FROM S");
  EXPECT_EQ(CStr(fn.qryInsertInto(u"T", u"f", u"Base.mdb", u"", u"a;DATABASE=x", u"C:\\", u"S", u"f", u"", u"", u"",
                                  u"", 1)),
            u"INSERT INTO T (f)  IN '' [;PWD=\"a;DATABASE=x\";DATABASE=C:\\Base.mdb] SELECT f FROM S");
  EXPECT_THROW(fn.qryInsertInto(u"T", u"f", u"Base.mdb", u"", u"a] SELECT 1", u"C:\\", u"S", u"f", u"", u"", u"",
                                u"", 1),
               Error);
}

TEST_F(StatementsTest, SubstringAndConditionalPerEngine) {
  EXPECT_EQ(fn.qrySubCadena(u"Nombre", 2, 3, 2), u"SUBSTRING(Nombre,2,3)");
  EXPECT_EQ(fn.qrySubCadena(u"Nombre", -1, 30, 1), u"MID(Nombre,-1,30)");
  EXPECT_EQ(fn.qrySubCadena(u"Nombre", 1, 3, 0), u"");
  EXPECT_EQ(fn.qryCampoIIF(u"Estado", u"=1", u"'A'", u"'B'", 1), u"IIF(Estado=1,'A','B')");
  EXPECT_EQ(fn.qryCampoIIF(u"", u"Estado=1", u"'A'", u"'B'", 0), u"IIF(Estado=1,'A','B')");
  EXPECT_EQ(fn.qryCampoIIF(u"Estado", u"1", u"'A'", u"'B'", 2), u" CASE Estado WHEN 1 THEN 'A' ELSE 'B' END ");
}

TEST_F(StatementsTest, ApostropheDoublesEveryApostrophe) {
  EXPECT_EQ(fn.qryApostrofe(u"O'Brien"), u"O''Brien");
  EXPECT_EQ(fn.qryApostrofe(u"O''Brien"), u"O''''Brien");
  EXPECT_EQ(fn.qryApostrofe(u"Cali"), u"Cali");
}

TEST_F(StatementsTest, QueryTextsAreKeptApart) {
  fn.FunWhere(u"a=1");
  fn.qrySelect(u"x", u"t", fn.FunWhere());
  fn.qryActualizar(u"t", u"x=2", fn.FunWhere());
  fn.qryEliminar(u"t", fn.FunWhere());
  EXPECT_EQ(fn.FunQuery(), u"SELECT x FROM t WHERE a=1");
  EXPECT_EQ(fn.FunUpdate(), u"UPDATE t SET x=2 WHERE a=1");
  EXPECT_EQ(fn.FunDelete(), u"DELETE FROM t WHERE a=1");
  EXPECT_EQ(fn.FunWhere(), u"a=1");
  fn.CnnxString(u"C:\\Datos", u"Base", u"", u"", u"", 1, 0, u"", u"", false);
  EXPECT_EQ(fn.FunQuery(), u"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Datos\\Base.mdb;Persist Security Info=False");
  EXPECT_EQ(fn.FunQryTable(), u"");
  EXPECT_EQ(fn.FunQryNumero(), u"");
  EXPECT_EQ(fn.FunQryTipo(), u"");
}

}  // namespace
}  // namespace brelmix::test
