// Criteria builders as text: conditions grown call by call, joins, keyword edits,
// wildcards, ranges and their report-formula forms.
#include <gtest/gtest.h>

#include "sql/SqlFixture.hpp"

namespace brelmix::test {
namespace {

using CriteriaTest = SqlTest;

TEST_F(CriteriaTest, AddWhereGrowsTheCriteriaWithTheConnector) {
  fn.QryAddWhere(u"Codigo", u"12", 4, 1, u"AND");
  EXPECT_EQ(fn.FunWhere(), u"Codigo=12");
  fn.QryAddWhere(u"Nombre", u"ANA*", 5, 7, u"AND");
  EXPECT_EQ(fn.FunWhere(), u"Codigo=12 AND Nombre LIKE 'ANA%'");
  fn.QryAddWhere(u"A", u"1", 4, 1, u"OR", u"??", false, true);
  EXPECT_EQ(fn.FunWhere(), u"A=1");
}

TEST_F(CriteriaTest, EachComparisonCodeWritesItsCondition) {
  struct Case {
    const char16_t* valor;
    int32_t tipo;
    int32_t codigo;
    const char16_t* valor2;
    const char16_t* esperado;
  } cases[] = {
      {u"A=1 OR B=2", 4, 0, u"??", u"A=1 OR B=2"},
      {u"1,5", 4, 1, u"??", u"Valor=1.5"},
      {u"1.234,56", 4, 1, u"??", u"Valor=1.234.56"},
      {u"7", 4, 99, u"??", u"Valor=7"},
      {u"7", 4, 2, u"??", u"Valor<>7"},
      {u"7", 4, 3, u"??", u"Valor>7"},
      {u"7", 4, 4, u"??", u"Valor>=7"},
      {u"7", 4, 5, u"??", u"Valor<7"},
      {u"7", 4, 6, u"??", u"Valor<=7"},
      {u" B*C ", 5, 7, u"??", u"Valor LIKE 'B%C'"},
      {u"1", 4, 8, u"5", u"Valor BETWEEN 1 AND 5"},
      {u"1", 4, 8, u"??", u"Valor BETWEEN 1"},
      {u"1 AND 9", 4, 8, u"??", u"Valor BETWEEN 1 AND 9"},
      {u"1,3", 4, 9, u"??", u"Valor IN (1,3)"},
      {u"'a','b'", 5, 10, u"??", u"Valor NOT IN ('a','b')"},
      {u"  ", 5, 1, u"??", u"Valor=''"},
      {u"x", 9, 1, u"??", u"Valor=x"},
      {u"abc", 1, 1, u"??", u"Valor=Null"},
      {u"O'Brien", 5, 1, u"??", u"Valor='O''Brien'"},
      {u"O''Brien", 5, 1, u"??", u"Valor='O''Brien'"},
  };
  for (const auto& c : cases) {
    fn.QryAddWhere(u"Valor", c.valor, c.tipo, c.codigo, u"AND", c.valor2, false, true);
    EXPECT_EQ(fn.FunWhere(), c.esperado) << toUtf8(c.valor) << " / " << c.codigo;
  }
  EXPECT_TRUE(box->shown.empty());
}

TEST_F(CriteriaTest, AddWhereSkipsTheMarkerAndBlanksOnRequest) {
  fn.FunWhere(u"X=1");
  fn.QryAddWhere(u"Campo", u"??", 5, 1, u"AND");
  fn.QryAddWhere(u"Campo", u"  ", 5, 1, u"AND", u"??", true);
  EXPECT_EQ(fn.FunWhere(), u"X=1");
  fn.QryAddWhere(u"Campo", u"??", 5, 1, u"AND", u"??", false, true);  // the restart runs first
  EXPECT_EQ(fn.FunWhere(), u"");
  fn.FunWhere(u"   ");  // blank criteria take no connector
  fn.QryAddWhere(u"Campo", u"1", 4, 1, u"AND");
  EXPECT_EQ(fn.FunWhere(), u"   Campo=1");
}

TEST_F(CriteriaTest, JoinWhereDropsALeadingConnectorOnlyWhenItStarts) {
  fn.QryJoinWhere(u"  and x=1", u"OR");
  EXPECT_EQ(fn.FunWhere(), u" x=1");
  fn.QryJoinWhere(u"  and y=2", u"OR");
  EXPECT_EQ(fn.FunWhere(), u" x=1   and y=2");
  fn.QryJoinWhere(u"z=3", u"OR");
  EXPECT_EQ(fn.FunWhere(), u" x=1   and y=2 OR z=3");
  fn.FunWhere(u"");
  fn.QryJoinWhere(u"OR x=1", u"AND");
  EXPECT_EQ(fn.FunWhere(), u"x=1");
  fn.FunWhere(u"");
  fn.QryJoinWhere(u"ORDEN=1", u"AND");
  EXPECT_EQ(fn.FunWhere(), u"ORDEN=1");
}

TEST_F(CriteriaTest, ConfigWhereAddsOrRemovesTheLeadingKeyword) {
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
      {u"AND A=1", u"-WA", u"A=1"},
      {u" A=1 ", u"-wa", u"A=1"},  // unknown action: trimmed only
      {u"  ", u"+WHERE", u"  "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fn.ConfigWhere(c.condicion, c.accion), c.esperado) << toUtf8(c.condicion) << " " << toUtf8(c.accion);
}

TEST_F(CriteriaTest, WildcardsAreExchangedOnlyBetweenStarAndPercent) {
  EXPECT_EQ(fn.qryLIKE(u"N", u"'A*B%?#'", false), u"N LIKE 'A%B%?#'");
  EXPECT_EQ(fn.qryLIKE(u"N", u"'A*B%?#'", true), u"N LIKE 'A*B*?#'");
  EXPECT_TRUE(fn.QryTieneComodin(u"A?"));
  EXPECT_TRUE(fn.QryTieneComodin(u"%"));
  EXPECT_FALSE(fn.QryTieneComodin(u"12#"));
  EXPECT_EQ(fn.QrySetComodin(u"A*?"), u"A%?");
  EXPECT_EQ(fn.QrySetComodin(u"A#"), u"A#");
}

TEST_F(CriteriaTest, LikeCriteriaQuoteTheValueSafely) {
  EXPECT_EQ(fn.qryCritLike(u"Campo", u"12#", true), u"Campo LIKE '12#'");
  EXPECT_EQ(fn.qryCritLike(u"Campo", u"12", true), u"Campo='12'");
  EXPECT_EQ(fn.qryCritLike(u"Campo", u"A*", false), u"Campo LIKE A%");
  EXPECT_EQ(fn.qryCritLike(u"Campo", u"O'B*", true), u"Campo LIKE 'O''B%'");
  EXPECT_EQ(fn.CrFmulaLike(u"Clientes", u"Nombre", u"AN%", true), u"{Clientes.Nombre} LIKE 'AN*'");
  EXPECT_EQ(fn.CrFmulaLike(u"Clientes", u"Nombre", u"O'Brien", true), u"{Clientes.Nombre}='O''Brien'");
  EXPECT_EQ(fn.CrFmulaLike(u"Clientes", u"Nombre", u"x", false), u"{Clientes.Nombre}=x");
}

TEST_F(CriteriaTest, RangesQuoteTheirBoundsAndLeaveTheWorkingText) {
  struct Case {
    const char16_t* desde;
    const char16_t* hasta;
    bool comodin;
    const char16_t* sql;
    const char16_t* formula;
  } cases[] = {
      {u"A", u"M", true, u"Campo BETWEEN 'A' AND 'M'", u"{Clientes.Campo} IN 'A' TO 'M'"},
      {u"", u"B*", true, u"Campo LIKE 'B%'", u"{Clientes.Campo} LIKE 'B*'"},
      {u"", u"B*", false, u"Campo='B*'", u"{Clientes.Campo}='B*'"},
      {u"B%", u" ", true, u"Campo='B%'", u"{Clientes.Campo}='B%'"},
      {u" ", u"  ", true, u"", u""},
      {u"D'A", u"O'B", false, u"Campo BETWEEN 'D''A' AND 'O''B'", u"{Clientes.Campo} IN 'D''A' TO 'O''B'"},
  };
  for (const auto& c : cases) {
    fn.FunQuery(u"anterior");
    EXPECT_EQ(fn.qryCritRango(u"Campo", c.desde, c.hasta, u"sin efecto", c.comodin), c.sql);
    EXPECT_EQ(fn.FunQuery(), c.sql);
    fn.FunQuery(u"anterior");
    EXPECT_EQ(fn.CrFormulaRango(u"Clientes", u"Campo", c.desde, c.hasta, c.comodin), c.formula);
    EXPECT_EQ(fn.FunQuery(), c.formula);
  }
}

}  // namespace
}  // namespace brelmix::test
