// Criteria builders: conditions grown call by call, joins, keyword edits, wildcards,
// ranges and their report-formula forms as rules, and what the clFunc members add (the
// literals of Fmto by value kind, the criteria and working texts they keep).
#include <gtest/gtest.h>

#include "sql/criteria.hpp"
#include "tests/sql/SqlFixture.hpp"

namespace brelmix::test {
namespace {

// A literal that shows where the rule put one.
const sql::Literal marked = [](const String& v) { return u"<" + v + u">"; };

// Codes 1 to 6 pick =, <>, >, >=, < and <=, and any code outside 0 to 10 (99, -1) falls back to
// equality. Code 0 writes the value itself as the whole condition and ignores the field. Only
// single values pass through the literal: LIKE turns * into % before quoting, and BETWEEN quotes
// both bounds only when a second one is given.
TEST(CriteriaRules, EachComparisonCodeWritesItsCondition) {
  struct Case {
    const char16_t* valor;
    int32_t codigo;
    const char16_t* valor2;
    const char16_t* esperado;
  } cases[] = {
      {u"A=1 OR B=2", 0, u"??", u"A=1 OR B=2"},
      {u"7", 1, u"??", u"Valor=<7>"},
      {u"7", 99, u"??", u"Valor=<7>"},
      {u"7", -1, u"??", u"Valor=<7>"},
      {u"7", 2, u"??", u"Valor<><7>"},
      {u"7", 3, u"??", u"Valor><7>"},
      {u"7", 4, u"??", u"Valor>=<7>"},
      {u"7", 5, u"??", u"Valor<<7>"},
      {u"7", 6, u"??", u"Valor<=<7>"},
      {u"B*C%", 7, u"??", u"Valor LIKE <B%C%>"},
      {u"1", 8, u"5", u"Valor BETWEEN <1> AND <5>"},
      {u"1", 8, u"??", u"Valor BETWEEN 1"},
      {u"1 AND 9", 8, u"??", u"Valor BETWEEN 1 AND 9"},
      {u"1,3", 9, u"??", u"Valor IN (1,3)"},
      {u"'a','b'", 10, u"??", u"Valor NOT IN ('a','b')"},
  };
  // The streamed value and code name the failing case.
  for (const auto& c : cases)
    EXPECT_EQ(sql::Comparison(u"Valor", c.valor, sql::CodeOf<sql::Comparator>(c.codigo), c.valor2, marked), c.esperado)
        << toUtf8(c.valor) << " / " << c.codigo;
}

// AddWhere puts each condition after the connector of the call that adds it, and an empty criteria
// takes its first condition with no connector.
TEST(CriteriaRules, AddWhereGrowsTheCriteriaWithTheConnector) {
  String where;
  // With no comparison given, the condition is an equality.
  sql::AddWhere(where, {.campo = u"Codigo", .valor = u"12", .conector = u"AND"}, marked);
  EXPECT_EQ(where, u"Codigo=<12>");
  // The OR comes from this call; the AND of the first call was never written.
  sql::AddWhere(
      where, {.campo = u"Nombre", .valor = u"ANA*", .comparacion = sql::CodeOf<sql::Comparator>(7), .conector = u"OR"},
      marked);
  EXPECT_EQ(where, u"Codigo=<12> OR Nombre LIKE <ANA%>");
  // reiniciar empties the criteria before appending, so no connector is written again.
  sql::AddWhere(where, {.campo = u"A", .valor = u"1", .conector = u"OR", .reiniciar = true}, marked);
  EXPECT_EQ(where, u"A=<1>");
  where = u"   ";  // blank criteria take no connector
  sql::AddWhere(where, {.campo = u"Campo", .valor = u"1", .conector = u"AND"}, marked);
  // The blank text stays in front of the condition and is not trimmed.
  EXPECT_EQ(where, u"   Campo=<1>");
}

TEST(CriteriaRules, AddWhereSkipsTheMarkerAndBlanksOnRequest) {
  String where = u"X=1";
  sql::AddWhere(where, {.campo = u"Campo", .valor = u"??", .conector = u"AND"}, marked);
  sql::AddWhere(where, {.campo = u"Campo", .valor = u"  ", .conector = u"AND", .omitirVacio = true}, marked);
  EXPECT_EQ(where, u"X=1");
  sql::AddWhere(where, {.campo = u"Campo", .valor = u"  ", .conector = u"AND"}, marked);
  // Without omitirVacio the two spaces reach the literal as they are.
  EXPECT_EQ(where, u"X=1 AND Campo=<  >");
  sql::AddWhere(where, {.campo = u"Campo", .valor = u"??", .conector = u"AND", .reiniciar = true}, marked);
  EXPECT_EQ(where, u"");  // the restart runs first
}

// JoinWhere appends a ready-made condition. On empty criteria a leading connector word is dropped.
// On non-empty criteria, a condition that already starts with a connector keeps it and the given
// connector is not added, while a bare condition gets the given one.
TEST(CriteriaRules, JoinWhereDropsALeadingConnectorOnlyWhenItStarts) {
  String where;
  sql::JoinWhere(where, u"  and x=1", u"OR");
  // The connector and the blanks before it go, and the space after it stays.
  EXPECT_EQ(where, u" x=1");
  sql::JoinWhere(where, u"  and y=2", u"OR");
  // One space separates the two parts, and the condition keeps its own spaces and its lowercase
  // "and".
  EXPECT_EQ(where, u" x=1   and y=2");
  sql::JoinWhere(where, u"z=3", u"OR");
  // "z=3" has no connector of its own, so the given OR is put in.
  EXPECT_EQ(where, u" x=1   and y=2 OR z=3");
  struct Case {
    const char16_t *condicion, *esperado;
  } sobreVacio[] = {{u"OR x=1", u"x=1"}, {u"ORDEN=1", u" ORDEN=1"}, {u" x=1 ", u"  x=1 "}};
  for (const auto& c : sobreVacio) {
    where = u" ";
    sql::JoinWhere(where, c.condicion, u"AND");
    EXPECT_EQ(where, c.esperado) << toUtf8(c.condicion);
  }
}

// An action of "-" plus a keyword strips that keyword in any case and trims. "+" adds the keyword
// only when the condition does not already start with it. "-WA" strips either WHERE or AND. The
// action is trimmed, but its letters must match as written.
TEST(CriteriaRules, LeadingKeywordIsAddedOrRemoved) {
  struct Case {
    const char16_t* condicion;
    const char16_t* accion;
    const char16_t* esperado;
  } cases[] = {
      {u"where A=1", u"-WHERE", u"A=1"},
      {u"A=1", u"-WHERE", u"A=1"},
      {u" and A=1 ", u"-AND", u"A=1"},
      {u"A=1", u"+AND", u" AND A=1"},
      {u"AND A=1", u"+AND", u"AND A=1"},
      {u" A=1", u"+WHERE", u"WHERE A=1"},
      {u"Where A=1", u"+WHERE", u"Where A=1"},
      {u"WHERE A=1", u"-WA", u"A=1"},
      {u"AND A=1", u" -WA ", u"A=1"},
      {u" A=1 ", u"-wa", u"A=1"},  // unknown action: trimmed only
      {u"  ", u"+WHERE", u"  "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sql::LeadingKeyword(c.condicion, c.accion), c.esperado) << toUtf8(c.condicion) << " " << toUtf8(c.accion);
}

// Like writes "Field LIKE value", and its flag picks the direction: false turns every * into %,
// true turns every % into *. ? and # are never touched.
TEST(CriteriaRules, WildcardsAreExchangedOnlyBetweenStarAndPercent) {
  EXPECT_EQ(sql::Like(u"N", u"'A*B%?#'", false), u"N LIKE 'A%B%?#'");
  EXPECT_EQ(sql::Like(u"N", u"'A*B%?#'", true), u"N LIKE 'A*B*?#'");
  struct Case {
    const char16_t* texto;
    bool comodin;
    const char16_t* porcentaje;
  } cases[] = {
      {u"A?", true, u"A?"}, {u"%", true, u"%"}, {u"A*?", true, u"A%?"}, {u"12#", false, u"12#"}, {u"", false, u""}};
  // HasWildcard sees ?, % and * but not #. PercentWildcards turns only * into % and keeps ?.
  for (const auto& c : cases) {
    EXPECT_EQ(sql::HasWildcard(c.texto), c.comodin) << toUtf8(c.texto);
    EXPECT_EQ(sql::PercentWildcards(c.texto), c.porcentaje) << toUtf8(c.texto);
  }
}

// LikeOrEqual uses LIKE when the value holds *, % or #, and = otherwise. With comillas the value
// is quoted with its apostrophes doubled; without it the value is written raw. FormulaLikeOrEqual
// makes the same choice over {Table.Field} and writes % back as *.
TEST(CriteriaRules, LikeCriteriaQuoteTheValueSafely) {
  struct Case {
    const char16_t* valor;
    bool comillas;
    const char16_t* sql;
    const char16_t* formula;
  } cases[] = {
      {u"12#", true, u"Campo LIKE '12#'", u"{Clientes.Campo} LIKE '12#'"},
      {u"12", true, u"Campo='12'", u"{Clientes.Campo}='12'"},
      {u"A*", false, u"Campo LIKE A%", u"{Clientes.Campo} LIKE A*"},
      {u"AN%", true, u"Campo LIKE 'AN%'", u"{Clientes.Campo} LIKE 'AN*'"},
      {u"O'B*", true, u"Campo LIKE 'O''B%'", u"{Clientes.Campo} LIKE 'O''B*'"},
      {u"O'Brien", true, u"Campo='O''Brien'", u"{Clientes.Campo}='O''Brien'"},
      {u"x", false, u"Campo=x", u"{Clientes.Campo}=x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sql::LikeOrEqual(u"Campo", c.valor, c.comillas), c.sql) << toUtf8(c.valor);
    EXPECT_EQ(sql::FormulaLikeOrEqual(u"Clientes", u"Campo", c.valor, c.comillas), c.formula) << toUtf8(c.valor);
  }
}

// With both bounds, Range writes BETWEEN (the formula writes IN ... TO) and always quotes them,
// leaving wildcards as they are. With one bound blank it uses the LIKE-or-equal form: hasta "B*"
// with comodin gives LIKE 'B%', and without comodin gives ='B*'. A lone desde "B%" gives ='B%'
// even with comodin. Two blank bounds give empty text.
TEST(CriteriaRules, RangesQuoteTheirBounds) {
  struct Case {
    const char16_t* desde;
    const char16_t* hasta;
    bool comodin;
    const char16_t* sql;
    const char16_t* formula;
  } cases[] = {
      {u"A", u"M", true, u"Campo BETWEEN 'A' AND 'M'", u"{Clientes.Campo} IN 'A' TO 'M'"},
      {u"A*", u"M", true, u"Campo BETWEEN 'A*' AND 'M'", u"{Clientes.Campo} IN 'A*' TO 'M'"},
      {u"", u"B*", true, u"Campo LIKE 'B%'", u"{Clientes.Campo} LIKE 'B*'"},
      {u"", u"B*", false, u"Campo='B*'", u"{Clientes.Campo}='B*'"},
      {u"B%", u" ", true, u"Campo='B%'", u"{Clientes.Campo}='B%'"},
      {u" ", u"  ", true, u"", u""},
      {u"D'A", u"O'B", false, u"Campo BETWEEN 'D''A' AND 'O''B'", u"{Clientes.Campo} IN 'D''A' TO 'O''B'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sql::Range(u"Campo", c.desde, c.hasta, c.comodin), c.sql) << toUtf8(c.sql);
    EXPECT_EQ(sql::FormulaRange(u"Clientes", u"Campo", c.desde, c.hasta, c.comodin), c.formula) << toUtf8(c.sql);
  }
}

using CriteriaTest = SqlTest;

// QryAddWhere writes each value as Fmto does for its kind, in the criteria text.
TEST_F(CriteriaTest, AddWhereWritesFmtoLiteralsIntoTheCriteriaText) {
  // tipo is the value kind Fmto formats by, and codigo is the comparison code.
  struct Case {
    const char16_t* valor;
    int32_t tipo;
    int32_t codigo;
    const char16_t* valor2;
    const char16_t* esperado;
  } cases[] = {
      {u"1,5", 4, 1, u"??", u"Valor=1.5"},
      {u"1", 4, 8, u"5,5", u"Valor BETWEEN 1 AND 5.5"},
      {u" B*C ", 5, 7, u"??", u"Valor LIKE 'B%C'"},
      {u"O'Brien", 5, 1, u"??", u"Valor='O''Brien'"},
      {u"  ", 5, 1, u"??", u"Valor=''"},
      {u" x ", 9, 2, u"??", u"Valor<>x"},
      {u"abc", 1, 1, u"??", u"Valor=Null"},
  };
  for (const auto& c : cases) {
    // The last argument restarts the criteria, so FunWhere holds only this case. Kind 4 turns the
    // comma into a point, kind 5 trims and quotes, kind 9 only trims, and an unreadable date (kind
    // 1) becomes Null.
    fn.QryAddWhere(u"Valor", c.valor, c.tipo, c.codigo, u"AND", c.valor2, false, true);
    EXPECT_EQ(fn.FunWhere(), c.esperado) << toUtf8(c.valor) << " / " << c.codigo;
  }
  // The omitted arguments do not restart, so "Codigo=12" joins the last case's text with AND.
  fn.QryAddWhere(u"Codigo", u"12", 4, 1, u"AND");
  // The condition already starts with OR, so the AND given here is not added.
  fn.QryJoinWhere(u"OR x=1", u"AND");
  EXPECT_EQ(fn.FunWhere(), u"Valor=Null AND Codigo=12 OR x=1");
  // None of these calls shows a message.
  EXPECT_TRUE(box->shown.empty());
}

// The range builders return their text and also leave it as FunQuery, replacing what was there.
TEST_F(CriteriaTest, RangesLeaveTheWorkingText) {
  fn.FunQuery(u"anterior");
  // The fourth text argument does not change the result here.
  EXPECT_EQ(fn.qryCritRango(u"Campo", u"A", u"M", u"sin efecto", true), u"Campo BETWEEN 'A' AND 'M'");
  EXPECT_EQ(fn.FunQuery(), u"Campo BETWEEN 'A' AND 'M'");
  // Two blank bounds give an empty formula, and FunQuery is emptied too.
  EXPECT_EQ(fn.CrFormulaRango(u"Clientes", u"Campo", u" ", u"", true), u"");
  EXPECT_EQ(fn.FunQuery(), u"");
}

}  // namespace
}  // namespace brelmix::test
