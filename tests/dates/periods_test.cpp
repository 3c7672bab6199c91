#include <gtest/gtest.h>

#include "dates/DatesFixture.hpp"

namespace brelmix::test {
namespace {

using PeriodsTest = DatesTest;

TEST_F(PeriodsTest, MesNameGivesAccountingMonthNamesAndKeepsThem) {
  const struct {
    int32_t mes;
    bool abreviado;
    const char16_t* expected;
  } cases[] = {
      {9, false, u"Septiembre"}, {9, true, u"Sep"},  {0, true, u"SAA"},      {0, false, u"SAA"},
      {13, true, u"CIE"},        {-1, false, u"CIE"}, {5, true, u"May"},      {12, false, u"Diciembre"},
      {1, true, u"Ene"},         {8, true, u"Ago"},   {70000, false, u"CIE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mes);
    EXPECT_EQ(f.FecMesName(c.mes, c.abreviado), c.expected);
    EXPECT_EQ(f.PerNombre(), c.expected);
  }
}

TEST_F(PeriodsTest, IdPeriodoNumbersTheMonthByPeriodType) {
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
    EXPECT_EQ(f.FecIdPeriodo(c.mes, c.tipo), c.expected);
    EXPECT_EQ(f.PerNumero(), c.expected);
    EXPECT_EQ(f.FecMes(), c.mes);
    EXPECT_EQ(f.PerTipo(), c.tipo);
  }
  // -1 and 0 leave the stored month and type.
  f.FecIdPeriodo(8, 3);
  EXPECT_EQ(f.FecIdPeriodo(-1, 0), 3);
  EXPECT_EQ(f.FecIdPeriodo(-1, 2), 4);
  EXPECT_EQ(f.FecIdPeriodo(2, 0), 1);
  EXPECT_EQ(f.FecMes(), 2);
  EXPECT_EQ(f.PerTipo(), 2);
}

TEST_F(PeriodsTest, NombrePdoNamesThePeriod) {
  const struct {
    int16_t numero;
    int32_t tipo;
    bool abreviado;
    const char16_t* expected;
  } cases[] = {
      {2, 3, false, u"TRI 2"},    {3, 1, true, u"Mar"},       {3, 1, false, u"Marzo"},
      {2024, 5, false, u"2024"},  {7, 9, false, u"Periodo:7"}, {3, 2, false, u"BIM 3"},
      {1, 4, false, u"SEM 1"},    {13, 1, false, u"CIE"},     {0, 1, true, u"SAA"},
      {-5, 3, false, u"TRI -5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.expected));
    EXPECT_EQ(f.FecNombrePdo(c.numero, c.tipo, c.abreviado), c.expected);
    EXPECT_EQ(f.PerNumero(), c.numero);
    EXPECT_EQ(f.PerTipo(), c.tipo);
  }
  // Not given: the stored number and type; only monthly names reach PerNombre.
  f.FecNombrePdo(2, 3, false);
  f.PerNombre(u"x");
  EXPECT_EQ(f.FecNombrePdo(-1, 0, false), u"TRI 2");
  EXPECT_EQ(f.PerNombre(), u"x");
  EXPECT_EQ(f.FecNombrePdo(-1, 1, false), u"Febrero");
  EXPECT_EQ(f.PerNombre(), u"Febrero");
}

TEST_F(PeriodsTest, SperiodosDescribesARangeInTheWorkingText) {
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
    EXPECT_EQ(f.FecSperiodos(c.ini, c.fin, c.anno, c.annoFinal, c.tipo, c.comparativo), c.expected);
    EXPECT_EQ(f.FunQuery(), c.expected);
    EXPECT_EQ(f.PerMesInicial(), c.ini);
    EXPECT_EQ(f.PerMesFinal(), c.fin);
    EXPECT_EQ(f.FecAnno(), c.anno);
    EXPECT_EQ(f.PerAnnoFinal(), c.annoFinal);
    EXPECT_EQ(f.PerTipo(), c.tipo);
    EXPECT_EQ(f.PerNumero(), c.fin);  // the last name built
  }
  // Arguments not given keep the stored range.
  f.FecSperiodos(4, 6, 2023, 2023, 1, false);
  EXPECT_EQ(f.FecSperiodos(-1, 9, -1, -1, 0, false), u"Entre: Abril y Septiembre de 2023");
  EXPECT_EQ(f.FecSperiodos(-1, -1, -1, 2024, 3, true), u"TRI 4/2023 y TRI 9/2024");
}

TEST_F(PeriodsTest, FmtMesWritesTwoDigits) {
  EXPECT_EQ(f.FecFmtMes(5), u"05");
  EXPECT_EQ(f.FecFmtMes(12), u"12");
  EXPECT_EQ(f.FecFmtMes(0), u"00");
  EXPECT_EQ(f.FecFmtMes(123), u"123");
}

TEST_F(PeriodsTest, ToTextFormatsADateText) {
  const struct {
    const char16_t* fecha;
    const char16_t* formato;
    const char16_t* expected;
  } cases[] = {
      {u"15/03/2024", u"yyyymm", u"202403"},
      {u"15/03/2024", u"dd/mmm/yyyy", u"15/mar/2024"},
      {u"15/03/2024", u"mm-dd-yyyy", u"03-15-2024"},
      {u"15/03/2024", u"mmmm", u"marzo"},
      {u" 15/03/2024 ", u"dd", u"15"},
      {u"7/1/2024", u"ww", u"2"},  // a Sunday opens week 2
      {u"6/1/2024", u"ww", u"1"},
      {u"31/12/2000", u"ww", u"54"},
      {u"15/03/2024 14:05", u"hh:nn", u"14:05"},
      {u"15 marzo 2024", u"dd/mm/yyyy", u"15/03/2024"},
      {u"29/2/2024", u"yyyy", u"2024"},
      {u"1/1/1850", u"dd/mm/yyyy", u"01/01/1850"},
      {u"15/3/2024", u"", u"15/03/2024"},  // no mask: the date's own text, nothing lost
      // Not a date: the text unchanged.
      {u"abc", u"yyyy", u"abc"},
      {u"  ", u"yyyy", u"  "},
      {u"", u"yyyy", u""},
      {u"29/2/2023", u"yyyy", u"29/2/2023"},
      {u"31/4/2024", u"yyyy", u"31/4/2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.fecha) + " " + toUtf8(c.formato));
    EXPECT_EQ(f.FecToText(c.fecha, c.formato), c.expected);
  }
  expectNoBox();
}

TEST_F(PeriodsTest, ToTextReadsTheTextInTheRegionalOrder) {
  EXPECT_EQ(f.FecToText(u"05/03/2024", u"mmmm"), u"marzo");
  useMonthFirstDates();
  EXPECT_EQ(f.FecToText(u"05/03/2024", u"mmmm"), u"mayo");
  EXPECT_EQ(f.FecToText(u"03/15/2024", u"dd/mm/yyyy"), u"15/03/2024");
}

}  // namespace
}  // namespace brelmix::test
