// Accounting months and period types: names, numbers and the words for a range, with the
// context fields each rule writes.
#include <gtest/gtest.h>

#include <string>

#include "dates/accounting_periods.hpp"
#include "dates/date_context.hpp"

namespace brelmix::test {
namespace {

class AccountingPeriodsTest : public ::testing::Test {
 protected:
  detail::DateContext contexto;
};

TEST_F(AccountingPeriodsTest, MonthNameGivesTheNameAndKeepsItInPerNombre) {
  const struct {
    int32_t mes;
    bool abreviado;
    const char16_t* expected;
  } cases[] = {
      {9, false, u"Septiembre"}, {9, true, u"Sep"},   {0, true, u"SAA"},      {0, false, u"SAA"},
      {13, true, u"CIE"},        {-1, false, u"CIE"}, {5, true, u"May"},      {12, false, u"Diciembre"},
      {1, true, u"Ene"},         {8, true, u"Ago"},   {70000, false, u"CIE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mes);
    EXPECT_EQ(dates::MonthName(contexto, c.mes, c.abreviado), c.expected);
    EXPECT_EQ(contexto.perNombre, c.expected);
  }
}

TEST_F(AccountingPeriodsTest, PeriodNumberNumbersTheMonthByType) {
  const struct {
    int16_t mes;
    int32_t tipo;
    int32_t expected;
  } cases[] = {
      {11, 2, 6}, {11, 3, 4}, {11, 4, 2}, {11, 5, 1}, {11, 1, 11}, {13, 3, 13}, {0, 2, 0},
      {13, 5, 1}, {12, 2, 6}, {1, 3, 1},  {7, 4, 2},  {6, 4, 1},   {3, 9, 3},   {10, 3, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mes) + " tipo " + std::to_string(c.tipo));
    EXPECT_EQ(dates::PeriodNumber(contexto, c.mes, c.tipo), c.expected);
    EXPECT_EQ(contexto.perNumero, c.expected);
    EXPECT_EQ(contexto.fecMes, c.mes);
    EXPECT_EQ(contexto.perTipo, c.tipo);
  }
}

TEST_F(AccountingPeriodsTest, PeriodNumberKeepsTheStoredMonthAndTypeWhenNotGiven) {
  dates::PeriodNumber(contexto, 8, 3);
  EXPECT_EQ(dates::PeriodNumber(contexto, -1, 0), 3);
  EXPECT_EQ(dates::PeriodNumber(contexto, -1, 2), 4);
  EXPECT_EQ(dates::PeriodNumber(contexto, 2, 0), 1);
  EXPECT_EQ(contexto.fecMes, 2);
  EXPECT_EQ(contexto.perTipo, 2);
}

TEST_F(AccountingPeriodsTest, PeriodNameNamesThePeriod) {
  const struct {
    int16_t numero;
    int32_t tipo;
    bool abreviado;
    const char16_t* expected;
  } cases[] = {
      {2, 3, false, u"TRI 2"},     {3, 1, true, u"Mar"},      {3, 1, false, u"Marzo"}, {2024, 5, false, u"2024"},
      {7, 9, false, u"Periodo:7"}, {3, 2, false, u"BIM 3"},   {1, 4, false, u"SEM 1"}, {13, 1, false, u"CIE"},
      {0, 1, true, u"SAA"},        {-5, 3, false, u"TRI -5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.expected));
    EXPECT_EQ(dates::PeriodName(contexto, c.numero, c.tipo, c.abreviado), c.expected);
    EXPECT_EQ(contexto.perNumero, c.numero);
    EXPECT_EQ(contexto.perTipo, c.tipo);
  }
}

TEST_F(AccountingPeriodsTest, PeriodNameUsesTheStoredPeriodAndOnlyMonthlyNamesReachPerNombre) {
  dates::PeriodName(contexto, 2, 3, false);
  contexto.perNombre = u"x";
  EXPECT_EQ(dates::PeriodName(contexto, -1, 0, false), u"TRI 2");
  EXPECT_EQ(contexto.perNombre, u"x");
  EXPECT_EQ(dates::PeriodName(contexto, -1, 1, false), u"Febrero");
  EXPECT_EQ(contexto.perNombre, u"Febrero");
}

TEST_F(AccountingPeriodsTest, PeriodRangeTextDescribesARangeOrAPair) {
  const struct {
    int16_t ini, fin, anno, annoFinal;
    int32_t tipo;
    bool comparativo;
    const char16_t* expected;
  } cases[] = {
      {1, 1, 2024, 2024, 1, false, u"Enero de 2024"},
      {1, 3, 2024, 2024, 1, false, u"Entre: Enero y Marzo de 2024"},
      {2, 4, 2023, 2024, 3, true, u"TRI 2/2023 y TRI 4/2024"},
      {1, 2, 2024, 2024, 4, true, u"SEM 1 y SEM 2 de 2024"},
      {0, 13, 2024, 2024, 1, false, u"Entre: SAA y CIE de 2024"},
      {3, 5, 2024, 2025, 2, false, u"Entre: BIM 3 y BIM 5 de 2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.expected));
    EXPECT_EQ(dates::PeriodRangeText(contexto, c.ini, c.fin, c.anno, c.annoFinal, c.tipo, c.comparativo), c.expected);
    EXPECT_EQ(contexto.perMesInicial, c.ini);
    EXPECT_EQ(contexto.perMesFinal, c.fin);
    EXPECT_EQ(contexto.fecAnno, c.anno);
    EXPECT_EQ(contexto.perAnnoFinal, c.annoFinal);
    EXPECT_EQ(contexto.perTipo, c.tipo);
    EXPECT_EQ(contexto.perNumero, c.fin);  // the last name built
  }
}

TEST_F(AccountingPeriodsTest, PeriodRangeTextKeepsTheStoredRangeWhenNotGiven) {
  dates::PeriodRangeText(contexto, 4, 6, 2023, 2023, 1, false);
  EXPECT_EQ(dates::PeriodRangeText(contexto, -1, 9, -1, -1, 0, false), u"Entre: Abril y Septiembre de 2023");
  EXPECT_EQ(dates::PeriodRangeText(contexto, -1, -1, -1, 2024, 3, true), u"TRI 4/2023 y TRI 9/2024");
}

}  // namespace
}  // namespace brelmix::test
