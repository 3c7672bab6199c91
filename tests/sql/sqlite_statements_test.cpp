// Statements and criteria built by the library, run on SQLite over a small customers
// table: the rows they return or change are checked, including names with apostrophes
// and typed values that try to leave their literals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sql/SqlFixture.hpp"
#include "sql/SqliteDb.hpp"

namespace brelmix::test {
namespace {

using Codes = std::vector<std::string>;

class OnSqliteTest : public SqlTest {
 protected:
  OnSqliteTest() { db.loadCustomers(); }

  // The codes of the customers the criteria select, in order.
  Codes codes(const String& criterio) { return db.column(fn.qrySelect(u"Codigo", u"Clientes", criterio, u"Codigo")); }
  Codes allCodes() { return codes(u""); }

  SqliteDb db;
};

TEST_F(OnSqliteTest, GrownCriteriaSelectTheExpectedRows) {
  struct Case {
    const char16_t* campo;
    const char16_t* valor;
    int32_t tipo;
    int32_t codigo;
    const char16_t* valor2;
    Codes esperado;
  } cases[] = {
      {u"Codigo", u"3", 4, 1, u"??", {"3"}},
      {u"Saldo", u"100,5", 4, 3, u"??", {"1", "3", "4"}},
      {u"Saldo", u"150.5", 4, 6, u"??", {"1", "2", "5"}},
      {u"Saldo", u"80", 4, 8, u"500", {"1", "2", "3"}},
      {u"Saldo", u"80 AND 150.5", 4, 8, u"??", {"1", "2"}},
      {u"Codigo", u"1,3", 4, 9, u"??", {"1", "3"}},
      {u"Codigo", u"1,3", 4, 10, u"??", {"2", "4", "5"}},
      {u"Ciudad", u" Bogota ", 5, 2, u"??", {"2", "3", "4"}},
      {u"Nombre", u"AN*", 5, 7, u"??", {"1", "2"}},
      {u"Nombre", u"*DIAZ", 5, 7, u"??", {"5"}},
      {u"Ciudad", u"'Cali','Armenia'", 5, 9, u"??", {"2", "4"}},
      {u"", u"Saldo > 100 AND Ciudad = 'Bogota'", 0, 0, u"??", {"1"}},
      {u"Nombre", u"B", 5, 8, u"D", {"4", "5"}},
  };
  for (const auto& c : cases) {
    fn.QryAddWhere(c.campo, c.valor, c.tipo, c.codigo, u"AND", c.valor2, false, true);
    EXPECT_EQ(codes(fn.FunWhere()), c.esperado) << toUtf8(fn.FunWhere());
  }

  fn.QryAddWhere(u"Ciudad", u"Bogota", 5, 1, u"AND", u"??", false, true);
  fn.QryAddWhere(u"Saldo", u"0", 4, 3, u"AND");
  fn.QryAddWhere(u"Nombre", u"BEATRIZ*", 5, 7, u"OR");
  EXPECT_EQ(codes(fn.FunWhere()), (Codes{"1", "4"})) << toUtf8(fn.FunWhere());
}

// A name holding apostrophes goes in and comes back intact, typed as it is or escaped
// first by qryApostrofe.
TEST_F(OnSqliteTest, NamesWithApostrophesAreStoredAndFoundIntact) {
  const String nombre = u"D'ANGELO L'ÉCUYER";
  const String valores = u"6," + fn.Fmto(nombre, 5) + u"," + fn.Fmto(u"Cali", 5) + u",0";
  db.run(fn.qryInsertar(u"Clientes", u"Codigo,Nombre,Ciudad,Saldo", valores, u"VALUES"));
  EXPECT_EQ(db.changes(), 1);
  EXPECT_EQ(db.column(u"SELECT Nombre FROM Clientes WHERE Codigo=6"), Codes{toUtf8(nombre)});

  for (const String& typed : {nombre, fn.qryApostrofe(nombre)}) {
    fn.QryAddWhere(u"Nombre", typed, 5, 1, u"AND", u"??", false, true);
    EXPECT_EQ(codes(fn.FunWhere()), Codes{"6"}) << toUtf8(typed);
  }
  fn.QryAddWhere(u"Nombre", u"O'BRIEN", 5, 1, u"AND", u"??", false, true);
  EXPECT_EQ(codes(fn.FunWhere()), Codes{"3"});
  EXPECT_EQ(codes(fn.qryCritLike(u"Nombre", u"O'BR*", true)), Codes{"3"});
  EXPECT_EQ(codes(fn.qryCritRango(u"Nombre", u"D'A", u"O'C", u"", false)), (Codes{"3", "6"}));
}

// Values typed to leave their literal and widen or change the statement stay text: they
// match nothing, and the statement stays one statement.
TEST_F(OnSqliteTest, TypedValuesCannotLeaveTheirLiterals) {
  const String ataques[] = {u"x' OR '1'='1", u"' OR 1=1 --", u"x'' OR ''1''=''1", u"O'BRIEN' OR 'a'='a",
                            u"'; DELETE FROM Clientes; --", u"''' OR 1=1 --"};
  for (const String& v : ataques) {
    fn.QryAddWhere(u"Nombre", v, 5, 1, u"AND", u"??", false, true);
    EXPECT_EQ(codes(fn.FunWhere()), Codes{}) << toUtf8(fn.FunWhere());
    fn.QryAddWhere(u"Nombre", v, 5, 7, u"AND", u"??", false, true);
    EXPECT_EQ(codes(fn.FunWhere()), Codes{}) << toUtf8(fn.FunWhere());
    EXPECT_EQ(codes(fn.qryCritLike(u"Nombre", v, true)), Codes{}) << toUtf8(v);
    EXPECT_EQ(codes(fn.qryCritRango(u"Nombre", v, u"", u"", true)), Codes{}) << toUtf8(v);
    EXPECT_EQ(codes(fn.qryCritRango(u"Nombre", v, v, u"", true)), Codes{}) << toUtf8(v);
    // An update restricted by the typed value changes no row.
    fn.QryAddWhere(u"Ciudad", v, 5, 1, u"AND", u"??", false, true);
    db.run(fn.qryActualizar(u"Clientes", u"Saldo=-1", fn.FunWhere()));
    EXPECT_EQ(db.changes(), 0) << toUtf8(fn.FunUpdate());
  }
  EXPECT_EQ(allCodes(), (Codes{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(db.column(u"SELECT COUNT(*) FROM Clientes WHERE Saldo=-1"), Codes{"0"});
}

TEST_F(OnSqliteTest, RangesAndPatternsFromTypedBounds) {
  EXPECT_EQ(codes(fn.qryCritRango(u"Ciudad", u"A", u"C", u"", true)), (Codes{"1", "4", "5"}));
  EXPECT_EQ(codes(fn.qryCritRango(u"Ciudad", u"B*", u"", u"", true)), (Codes{"1", "5"}));
  EXPECT_EQ(codes(fn.qryCritRango(u"Ciudad", u"", u"Cali", u"", true)), (Codes{"2"}));
  EXPECT_EQ(codes(fn.qryCritLike(u"Nombre", u"AN*", true)), (Codes{"1", "2"}));
  EXPECT_EQ(codes(fn.qryCritLike(u"Nombre", u"CARLOS DIAZ", true)), (Codes{"5"}));
  EXPECT_EQ(codes(fn.QrySetComodin(u"Nombre LIKE '*RUIZ'")), (Codes{"1"}));
}

TEST_F(OnSqliteTest, InsertFromAQueryUpdateAndDelete) {
  fn.QryAddWhere(u"Ciudad", u"Bogota", 5, 1, u"AND", u"??", false, true);
  db.run(fn.qryInsertar(u"Historico", u"Codigo,Nombre", u"ignorado",
                        fn.qrySelect(u"Codigo,Nombre", u"Clientes", fn.FunWhere())));
  EXPECT_EQ(db.changes(), 2);
  EXPECT_EQ(db.column(u"SELECT Nombre FROM Historico ORDER BY Codigo"), (Codes{"ANA RUIZ", "CARLOS DIAZ"}));

  fn.QryAddWhere(u"Saldo", u"100", 4, 5, u"AND", u"??", false, true);
  db.run(fn.qryActualizar(u"Clientes", u"Ciudad=" + fn.Fmto(u"Sin saldo", 5), fn.FunWhere()));
  EXPECT_EQ(db.changes(), 2);
  EXPECT_EQ(db.column(u"SELECT Codigo FROM Clientes WHERE Ciudad='Sin saldo' ORDER BY Codigo"), (Codes{"2", "5"}));

  db.run(fn.qryActualizar(u"Historico", u"Saldo=1"));
  EXPECT_EQ(db.changes(), 2);

  fn.QryAddWhere(u"Codigo", u"2,5", 4, 9, u"AND", u"??", false, true);
  db.run(fn.qryEliminar(u"Clientes", fn.FunWhere()));
  EXPECT_EQ(db.changes(), 2);
  EXPECT_EQ(allCodes(), (Codes{"1", "3", "4"}));
  db.run(fn.qryEliminar(u"Historico"));
  EXPECT_EQ(db.changes(), 2);
}

TEST_F(OnSqliteTest, ServerExpressionsRunOnTheEmbeddedEngine) {
  // Substring and the searched CASE of the server, and the IIF of the desktop engine.
  const String campos = fn.qrySubCadena(u"Nombre", 1, 3, 2) + u"," +
                        fn.qryCampoIIF(u"", u"Saldo>100", u"'alto'", u"'bajo'", 2) + u"," +
                        fn.qryCampoIIF(u"", u"Saldo>100", u"'alto'", u"'bajo'", 1);
  const auto rows = db.run(fn.qrySelect(campos, u"Clientes", u"Codigo IN (1,2)", u"Codigo"));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"ANA", "alto", "alto"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"AND", "bajo", "bajo"}));
  const auto grupos = db.run(fn.qrySelect(u"Ciudad,COUNT(*)", u"Clientes", u"Saldo>=0", u"Ciudad", u"Ciudad",
                                          u"COUNT(*)>1"));
  EXPECT_EQ(grupos, (SqliteDb::Rows{{"Bogota", "2"}}));
}

// Server date literals of the default style are 'yyyymmdd' texts: the registration dates
// of the fixture are stored that way, so the criteria run as they would on the server.
TEST_F(OnSqliteTest, ServerDateCriteriaSelectTheMonth) {
  auto servidor = funcFor(2, 1);
  servidor->QryAddWhere(u"Alta", u"01/03/2024", 1, 8, u"AND", u"31/03/2024", false, true);
  EXPECT_EQ(servidor->FunWhere(), u"Alta BETWEEN '20240301' AND '20240331'");
  EXPECT_EQ(codes(servidor->FunWhere()), (Codes{"1", "2", "3"}));
  servidor->QryAddWhere(u"Alta", u"15/03/2024 10:30", 1, 1, u"AND", u"??", false, true);
  EXPECT_EQ(codes(servidor->FunWhere()), (Codes{"2"}));
  servidor->QryAddWhere(u"Alta", u"29/02/2024", 1, 5, u"AND", u"??", false, true);
  EXPECT_EQ(codes(servidor->FunWhere()), Codes{});
  servidor->QryAddWhere(u"Alta", u"29/02/2024", 1, 6, u"AND", u"??", false, true);
  EXPECT_EQ(codes(servidor->FunWhere()), Codes{"5"});
  const String rango = servidor->FecQryFormat(u"01/03/2024", u"31/03/2024", true, true);
  EXPECT_EQ(codes(u"Alta" + rango), (Codes{"1", "2", "3"}));
}

}  // namespace
}  // namespace brelmix::test
