// Statements and criteria built by the rules, run on SQLite over a small customers
// table: the rows they return or change are checked, including names with apostrophes
// and typed values that try to leave their literals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/date_context.hpp"
#include "sql/connection_strings.hpp"
#include "sql/criteria.hpp"
#include "sql/date_literals.hpp"
#include "sql/literals.hpp"
#include "sql/statements.hpp"
#include "tests/sql/SqliteDb.hpp"
#include "tests/support/Platform.hpp"

namespace brelmix::test {
namespace {

using Codes = std::vector<std::string>;

class OnSqliteTest : public PlatformTest {
 protected:
  OnSqliteTest() { db.loadCustomers(); }

  // The codes of the customers the criteria select, in order.
  Codes codes(const String& criterio) {
    return db.column(sql::Select(u"Codigo", u"Clientes", criterio, u"Codigo", u"", u""));
  }
  Codes allCodes() { return codes(u""); }

  // Values written as literals of their kind, as QryAddWhere writes them.
  sql::Literal literal(int32_t tipo) {
    return [this, tipo](const String& v) { return sql::ValueLiteral(v, sql::CodeOf<sql::ValueType>(tipo), fechas); };
  }
  // Appends one comparison to the criteria.
  void add(String& where, const String& campo, const String& valor, int32_t tipo, int32_t codigo,
           const String& conector = u"AND", const String& valor2 = u"??") {
    sql::AddWhere(where,
                  {.campo = campo,
                   .valor = valor,
                   .comparacion = sql::CodeOf<sql::Comparator>(codigo),
                   .conector = conector,
                   .valor2 = valor2},
                  literal(tipo));
  }
  // The criteria of one comparison.
  String where(const String& campo, const String& valor, int32_t tipo, int32_t codigo, const String& valor2 = u"??") {
    String w;
    add(w, campo, valor, tipo, codigo, u"AND", valor2);
    return w;
  }

  detail::DateContext fechas;  // the desktop engine unless a test says otherwise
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
    const String w = where(c.campo, c.valor, c.tipo, c.codigo, c.valor2);
    EXPECT_EQ(codes(w), c.esperado) << toUtf8(w);
  }

  String w;
  add(w, u"Ciudad", u"Bogota", 5, 1);
  add(w, u"Saldo", u"0", 4, 3);
  add(w, u"Nombre", u"BEATRIZ*", 5, 7, u"OR");
  EXPECT_EQ(codes(w), (Codes{"1", "4"})) << toUtf8(w);
}

// A name holding apostrophes goes in and comes back intact, typed as it is or escaped
// first by qryApostrofe's rule.
TEST_F(OnSqliteTest, NamesWithApostrophesAreStoredAndFoundIntact) {
  const String nombre = u"D'ANGELO L'ÉCUYER";
  const String valores = u"6," + sql::ValueLiteral(nombre, sql::CodeOf<sql::ValueType>(5), fechas) + u"," +
                         sql::ValueLiteral(u"Cali", sql::CodeOf<sql::ValueType>(5), fechas) + u",0";
  db.run(sql::Insert(u"Clientes", u"Codigo,Nombre,Ciudad,Saldo", valores, u"VALUES", u""));
  EXPECT_EQ(db.changes(), 1);
  EXPECT_EQ(db.column(u"SELECT Nombre FROM Clientes WHERE Codigo=6"), Codes{toUtf8(nombre)});

  for (const String& typed : {nombre, sql::DoubleApostrophes(nombre)})
    EXPECT_EQ(codes(where(u"Nombre", typed, 5, 1)), Codes{"6"}) << toUtf8(typed);
  EXPECT_EQ(codes(where(u"Nombre", u"O'BRIEN", 5, 1)), Codes{"3"});
  EXPECT_EQ(codes(sql::LikeOrEqual(u"Nombre", u"O'BR*", true)), Codes{"3"});
  EXPECT_EQ(codes(sql::Range(u"Nombre", u"D'A", u"O'C", false)), (Codes{"3", "6"}));
}

// Values typed to leave their literal and widen or change the statement stay text: they
// match nothing, and the statement stays one statement.
TEST_F(OnSqliteTest, TypedValuesCannotLeaveTheirLiterals) {
  const String ataques[] = {
      u"x' OR '1'='1", u"' OR 1=1 --", u"x'' OR ''1''=''1", u"O'BRIEN' OR 'a'='a", u"'; DELETE FROM Clientes; --",
      u"''' OR 1=1 --"};
  for (const String& v : ataques) {
    EXPECT_EQ(codes(where(u"Nombre", v, 5, 1)), Codes{}) << toUtf8(v);
    EXPECT_EQ(codes(where(u"Nombre", v, 5, 7)), Codes{}) << toUtf8(v);
    EXPECT_EQ(codes(sql::LikeOrEqual(u"Nombre", v, true)), Codes{}) << toUtf8(v);
    EXPECT_EQ(codes(sql::Range(u"Nombre", v, u"", true)), Codes{}) << toUtf8(v);
    EXPECT_EQ(codes(sql::Range(u"Nombre", v, v, true)), Codes{}) << toUtf8(v);
    // An update restricted by the typed value changes no row.
    db.run(sql::Update(u"Clientes", u"Saldo=-1", where(u"Ciudad", v, 5, 1)));
    EXPECT_EQ(db.changes(), 0) << toUtf8(v);
  }
  EXPECT_EQ(allCodes(), (Codes{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(db.column(u"SELECT COUNT(*) FROM Clientes WHERE Saldo=-1"), Codes{"0"});
}

// Every place where a builder writes typed text between apostrophes holds it as one
// literal: SQLite prepares "SELECT " + the piece as one statement and reads the text back,
// its runs of apostrophes made even as the library's literal rule makes them.
TEST_F(OnSqliteTest, EveryQuotedPlaceHoldsTypedTextAsOneLiteral) {
  auto readsBack = [&](const String& pieza, const String& tecleado) {
    const auto rows = db.run(u"SELECT " + pieza);
    ASSERT_EQ(rows.size(), 1u) << toUtf8(pieza);
    String doblado;
    for (char16_t c : fromUtf8(rows[0].at(0))) doblado += c == u'\'' ? String(u"''") : String(1, c);
    EXPECT_EQ(doblado, sql::EvenApostrophes(tecleado)) << toUtf8(pieza);
  };
  const String ataques[] = {u"mm'", u"x') OR ('1'='1", u"'; DELETE FROM Clientes; --", u"'''", u"a''b'", u"'||'"};
  for (const String& v : ataques) {
    // The part code of a date expression (SQLite's format('%s', code) gives the code back).
    readsBack(sql::DatePart(u"'%s'", v, sql::CodeOf<sql::Engine>(1)), v);
    readsBack(sql::ValueLiteral(v, sql::CodeOf<sql::ValueType>(5), fechas), v);
    readsBack(sql::LikeOrEqual(u"Campo", v, true).substr(6), v);  // after "Campo="
    readsBack(sql::Range(u"Campo", u"", v, false).substr(6), v);
    const String clausula = sql::ExternalDatabase(sql::CodeOf<sql::Engine>(1), v, u"");  // the file after " IN "
    ASSERT_TRUE(clausula.starts_with(u" IN ")) << toUtf8(clausula);
    readsBack(clausula.substr(4), v);
  }
  EXPECT_EQ(allCodes(), (Codes{"1", "2", "3", "4", "5"}));
}

TEST_F(OnSqliteTest, RangesAndPatternsFromTypedBounds) {
  EXPECT_EQ(codes(sql::Range(u"Ciudad", u"A", u"C", true)), (Codes{"1", "4", "5"}));
  EXPECT_EQ(codes(sql::Range(u"Ciudad", u"B*", u"", true)), (Codes{"1", "5"}));
  EXPECT_EQ(codes(sql::Range(u"Ciudad", u"", u"Cali", true)), (Codes{"2"}));
  EXPECT_EQ(codes(sql::LikeOrEqual(u"Nombre", u"AN*", true)), (Codes{"1", "2"}));
  EXPECT_EQ(codes(sql::LikeOrEqual(u"Nombre", u"CARLOS DIAZ", true)), (Codes{"5"}));
  EXPECT_EQ(codes(sql::PercentWildcards(u"Nombre LIKE '*RUIZ'")), (Codes{"1"}));
}

TEST_F(OnSqliteTest, InsertFromAQueryUpdateAndDelete) {
  const String bogota = where(u"Ciudad", u"Bogota", 5, 1);
  db.run(sql::Insert(u"Historico", u"Codigo,Nombre", u"ignorado",
                     sql::Select(u"Codigo,Nombre", u"Clientes", bogota, u"", u"", u""), u""));
  EXPECT_EQ(db.changes(), 2);
  EXPECT_EQ(db.column(u"SELECT Nombre FROM Historico ORDER BY Codigo"), (Codes{"ANA RUIZ", "CARLOS DIAZ"}));

  db.run(sql::Update(u"Clientes", u"Ciudad=" + sql::ValueLiteral(u"Sin saldo", sql::CodeOf<sql::ValueType>(5), fechas),
                     where(u"Saldo", u"100", 4, 5)));
  EXPECT_EQ(db.changes(), 2);
  EXPECT_EQ(db.column(u"SELECT Codigo FROM Clientes WHERE Ciudad='Sin saldo' ORDER BY Codigo"), (Codes{"2", "5"}));

  db.run(sql::Update(u"Historico", u"Saldo=1", u""));
  EXPECT_EQ(db.changes(), 2);

  db.run(sql::Delete(u"Clientes", where(u"Codigo", u"2,5", 4, 9)));
  EXPECT_EQ(db.changes(), 2);
  EXPECT_EQ(allCodes(), (Codes{"1", "3", "4"}));
  db.run(sql::Delete(u"Historico", u""));
  EXPECT_EQ(db.changes(), 2);
}

TEST_F(OnSqliteTest, ServerExpressionsRunOnTheEmbeddedEngine) {
  // Substring and the searched CASE of the server, and the IIF of the desktop engine.
  const String campos = sql::Substring(u"Nombre", 1, 3, sql::Engine::Server) + u"," +
                        sql::Conditional(u"", u"Saldo>100", u"'alto'", u"'bajo'", sql::Engine::Server) + u"," +
                        sql::Conditional(u"", u"Saldo>100", u"'alto'", u"'bajo'", sql::Engine::Jet);
  const auto rows = db.run(sql::Select(campos, u"Clientes", u"Codigo IN (1,2)", u"Codigo", u"", u""));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"ANA", "alto", "alto"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"AND", "bajo", "bajo"}));
  const auto grupos =
      db.run(sql::Select(u"Ciudad,COUNT(*)", u"Clientes", u"Saldo>=0", u"Ciudad", u"Ciudad", u"COUNT(*)>1"));
  EXPECT_EQ(grupos, (SqliteDb::Rows{{"Bogota", "2"}}));
}

// Server date literals of the default style are 'yyyymmdd' texts: the registration dates
// of the fixture are stored that way, so the criteria run as they would on the server.
TEST_F(OnSqliteTest, ServerDateCriteriaSelectTheMonth) {
  fechas.fecMotorDb = 2;
  fechas.fecFmtSql = 1;
  const String marzo = where(u"Alta", u"01/03/2024", 1, 8, u"31/03/2024");
  EXPECT_EQ(marzo, u"Alta BETWEEN '20240301' AND '20240331'");
  EXPECT_EQ(codes(marzo), (Codes{"1", "2", "3"}));
  EXPECT_EQ(codes(where(u"Alta", u"15/03/2024 10:30", 1, 1)), (Codes{"2"}));
  EXPECT_EQ(codes(where(u"Alta", u"29/02/2024", 1, 5)), Codes{});
  EXPECT_EQ(codes(where(u"Alta", u"29/02/2024", 1, 6)), Codes{"5"});
  sql::TakeGivenDates(fechas, u"01/03/2024", u"31/03/2024");
  EXPECT_EQ(codes(u"Alta" + sql::ServerCriterion(fechas, true, true)), (Codes{"1", "2", "3"}));
}

}  // namespace
}  // namespace brelmix::test
