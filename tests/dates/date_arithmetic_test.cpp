#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "brelmix/Events.hpp"
#include "dates/DatesFixture.hpp"
#include "runtime/date_text.hpp"

namespace brelmix::test {
namespace {

using DateArithmeticTest = DatesTest;

const Date kZero{};
// 29 December 1899, 06:00: a serial before the epoch whose fraction counts forward.
const Date kBeforeEpoch = Date::fromSerial(-1.25);

struct DateCase {
  Date fecha;
  int32_t n;
  Date expected;
};

TEST_F(DateArithmeticTest, SumaDiasKeepsTheTimeAndWorksBeforeTheEpoch) {
  const DateCase cases[] = {
      {at(2024, 3, 15, 10, 30), 20, at(2024, 4, 4, 10, 30)},
      {at(2024, 3, 15, 10, 30), -15, at(2024, 2, 29, 10, 30)},
      {at(2024, 3, 15, 10, 30), 0, at(2024, 3, 15, 10, 30)},
      {kBeforeEpoch, 2, at(1899, 12, 31, 6, 0)},
      {at(1900, 1, 1, 6, 0), -3, kBeforeEpoch},
      {ymd(2023, 12, 31), 1, ymd(2024, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fecha.serial());
    EXPECT_EQ(f.FecSumaDias(c.fecha, static_cast<int16_t>(c.n)), c.expected);
  }
  // Beyond the supported range: the zero date, silently.
  EXPECT_EQ(f.FecSumaDias(ymd(9999, 12, 31), 1), kZero);
  EXPECT_EQ(f.FecSumaDias(ymd(100, 1, 1), -1), kZero);
  expectNoBox();
}

TEST_F(DateArithmeticTest, SumaMesesFallsBackToTheMonthsLastDay) {
  const DateCase cases[] = {
      {ymd(2024, 1, 31), 1, ymd(2024, 2, 29)},
      {ymd(2023, 1, 31), 1, ymd(2023, 2, 28)},
      {ymd(2024, 3, 31), -1, ymd(2024, 2, 29)},
      {ymd(2024, 2, 29), 12, ymd(2025, 2, 28)},
      {ymd(2024, 2, 29), 48, ymd(2028, 2, 29)},
      {ymd(1900, 1, 31), 1, ymd(1900, 2, 28)},
      {ymd(2000, 1, 31), 1, ymd(2000, 2, 29)},
      {at(2024, 12, 31, 18, 0), 2, at(2025, 2, 28, 18, 0)},
      {at(1899, 1, 31, 6, 0), 1, at(1899, 2, 28, 6, 0)},
      {kBeforeEpoch, 1, at(1900, 1, 29, 6, 0)},
      {ymd(9999, 11, 30), 1, ymd(9999, 12, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fecha.serial());
    EXPECT_EQ(f.FecSumaMeses(c.fecha, c.n), c.expected);
  }
  EXPECT_EQ(f.FecSumaMeses(ymd(9999, 12, 15), 1), kZero);
  EXPECT_EQ(f.FecSumaMeses(ymd(100, 1, 15), -1), kZero);
  EXPECT_EQ(f.FecSumaMeses(ymd(2024, 1, 15), std::numeric_limits<int32_t>::max()), kZero);
  expectNoBox();
}

TEST_F(DateArithmeticTest, CalcFinalIsTheLastDayOfTheTerm) {
  EXPECT_EQ(f.FecCalcFinal(ymd(2024, 1, 15), 3), ymd(2024, 4, 14));
  EXPECT_EQ(f.FecCalcFinal(ymd(2024, 1, 31), 1), ymd(2024, 2, 28));
  EXPECT_EQ(f.FecCalcFinal(ymd(2024, 3, 1), 0), ymd(2024, 2, 29));
  // Only the day back leaves the range: the date meses months on.
  EXPECT_EQ(f.FecCalcFinal(ymd(100, 2, 1), -1), ymd(100, 1, 1));
  // The months themselves leave it: the zero date.
  EXPECT_EQ(f.FecCalcFinal(ymd(9999, 12, 15), 1), kZero);
  expectNoBox();
}

TEST_F(DateArithmeticTest, SumaPeriodoAdvancesOnTheCommercialMonth) {
  const DateCase cases[] = {
      {ymd(2024, 3, 10), 15, ymd(2024, 3, 25)},
      {ymd(2024, 3, 15), 15, ymd(2024, 3, 30)},
      {ymd(2024, 3, 16), 15, ymd(2024, 4, 1)},
      {ymd(2024, 3, 31), 15, ymd(2024, 4, 15)},
      {ymd(2023, 2, 14), 15, ymd(2023, 2, 28)},
      {ymd(2024, 2, 14), 15, ymd(2024, 2, 29)},
      {ymd(2024, 1, 31), 30, ymd(2024, 2, 29)},
      {ymd(2023, 1, 31), 30, ymd(2023, 2, 28)},
      {ymd(2024, 12, 20), 15, ymd(2025, 1, 5)},
      {ymd(2024, 12, 30), 30, ymd(2025, 1, 30)},
      {ymd(1850, 12, 16), 15, ymd(1851, 1, 1)},
      {at(2024, 3, 15, 10, 30), 15, ymd(2024, 3, 30)},  // the day built carries no time
      // Other counts keep the fifteen-day day rule within fecha's month.
      {ymd(2024, 3, 10), 7, ymd(2024, 3, 25)},
      {ymd(2024, 3, 20), 7, ymd(2024, 3, 5)},
      // The year after 9999: fecha, silently.
      {ymd(9999, 12, 20), 15, ymd(9999, 12, 20)},
      {ymd(9999, 12, 1), 30, ymd(9999, 12, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(rt::DateValueText(c.fecha)) + " + " + std::to_string(c.n));
    EXPECT_EQ(f.FecSumaPeriodo(c.fecha, static_cast<int16_t>(c.n)), c.expected);
  }
  expectNoBox();
}

TEST_F(DateArithmeticTest, CalculaFecHoraAddsHoursOrDays) {
  EXPECT_EQ(f.FecCalculaFecHora(at(2024, 3, 15, 10, 30), 3, true), at(2024, 3, 15, 13, 30));
  EXPECT_EQ(f.FecCalculaFecHora(at(2024, 3, 15, 10, 30), 3, false), at(2024, 3, 18, 10, 30));
  EXPECT_EQ(f.FecCalculaFecHora(at(2024, 3, 15, 10, 30), -11, true), at(2024, 3, 14, 23, 30));
  EXPECT_EQ(f.FecCalculaFecHora(at(1899, 12, 29, 23, 0), 2, true), at(1899, 12, 30, 1, 0));
  EXPECT_EQ(f.FecCalculaFecHora(at(9999, 12, 31, 23, 0), 2, true), at(9999, 12, 31, 23, 0));
  expectNoBox();
}

TEST_F(DateArithmeticTest, DiffDiasCountsDatePartsAndOptionallyBothEnds) {
  EXPECT_EQ(f.FecDiffDias(ymd(2024, 3, 1), ymd(2024, 3, 31), true), 31);
  EXPECT_EQ(f.FecDiffDias(ymd(2024, 3, 1), ymd(2024, 3, 31), false), 30);
  EXPECT_EQ(f.FecDiffDias(ymd(2024, 3, 31), ymd(2024, 3, 1), false), -30);
  EXPECT_EQ(f.FecDiffDias(at(2024, 3, 1, 23, 59), at(2024, 3, 2, 0, 1), false), 1);
  EXPECT_EQ(f.FecDiffDias(ymd(2024, 2, 28), ymd(2024, 3, 1), false), 2);
  EXPECT_EQ(f.FecDiffDias(kBeforeEpoch, kZero, false), 1);
  EXPECT_EQ(f.FecDiffDias(at(1899, 12, 28, 23, 0), at(1899, 12, 29, 1, 0), false), 1);
  EXPECT_EQ(f.FecDiffDias(ymd(100, 1, 1), ymd(9999, 12, 31), true), 3615900);
  expectNoBox();
}

TEST_F(DateArithmeticTest, DiffAnnosRoundsWholeYearsToEven) {
  const Date from = ymd(2023, 1, 1);
  const struct {
    int32_t dias;
    int32_t annos;
  } cases[] = {{547, 1}, {548, 2}, {364, 0}, {365, 1}, {730, 2}, {912, 2}, {913, 3}, {-400, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dias);
    EXPECT_EQ(f.FecDiffAnnos(from, from.addDays(c.dias)), c.annos);
  }
}

TEST_F(DateArithmeticTest, DifHorasCountsHourBoundaries) {
  EXPECT_EQ(f.FecCalculaDifHoras(at(2024, 3, 15, 10, 59), at(2024, 3, 15, 11, 0), false), 1);
  EXPECT_EQ(f.FecCalculaDifHoras(at(2024, 3, 15, 10, 0), at(2024, 3, 15, 10, 59), false), 0);
  EXPECT_EQ(f.FecCalculaDifHoras(at(2024, 3, 15, 10, 59, 59), at(2024, 3, 15, 11, 0), false), 1);
  EXPECT_EQ(f.FecCalculaDifHoras(at(2024, 3, 15, 11, 0), at(2024, 3, 15, 10, 59), false), -1);
  EXPECT_EQ(f.FecCalculaDifHoras(at(1899, 12, 29, 23, 30), at(1899, 12, 30, 0, 30), false), 1);
  const Date base = at(2024, 3, 15, 0, 0);
  const struct {
    int32_t horas;
    int32_t dias;
  } enDias[] = {{36, 2}, {60, 2}, {84, 4}, {12, 0}, {-36, -2}};
  for (const auto& c : enDias) {
    SCOPED_TRACE(c.horas);
    EXPECT_EQ(f.FecCalculaDifHoras(base, f.FecCalculaFecHora(base, static_cast<int16_t>(c.horas), true), true),
              c.dias);
  }
  expectNoBox();
}

TEST_F(DateArithmeticTest, DifHorasFraccWritesHoursAndMinutes) {
  const Date base = at(2024, 3, 15, 10, 0);
  const struct {
    int32_t minutos;
    double expected;
  } cases[] = {{90, 1.30}, {125, 2.05}, {45, 0.45}, {-90, -0.90}, {60, 1.0}, {0, 0.0}, {1439, 23.59}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minutos);
    EXPECT_DOUBLE_EQ(f.FecCalculaDifHorasFracc(base, base.addDays(c.minutos / 1440.0)), c.expected);
  }
  expectNoBox();
  // Minutes across the whole range do not fit in a Long: the own box, and 0.
  EXPECT_EQ(f.FecCalculaDifHorasFracc(ymd(100, 1, 1), ymd(9999, 12, 31)), 0.0);
  expectOwnBox(u"Error en Calcula Horas/Fracción: Desbordamiento", 6);
}

TEST_F(DateArithmeticTest, CalcVenceWritesTheDueDate) {
  const Date defecto = ymd(2024, 4, 1);
  const struct {
    Date fecha;
    const char16_t* plazo;
    bool calendario;
    const char16_t* expected;
  } cases[] = {
      {ymd(2024, 1, 10), u"15", false, u"15/2/2024"},
      {ymd(2024, 12, 10), u"31", false, u"30/01/2025"},
      {ymd(2024, 1, 10), u"abc", false, u"01/04/2024"},
      {ymd(2024, 1, 10), u"  ", false, u"01/04/2024"},
      {ymd(2024, 1, 10), u"-5", true, u"01/04/2024"},
      {ymd(2024, 1, 10), u"10", true, u"20/01/2024"},
      {at(2024, 2, 25, 22, 0), u" 5 ", true, u"01/03/2024"},
      {ymd(2024, 1, 10), u"7.4", false, u"7/2/2024"},
      // A due day beyond February's end falls on its last day.
      {ymd(2024, 1, 10), u"30", false, u"29/2/2024"},
      {ymd(2023, 1, 10), u"29", false, u"28/2/2023"},
      {ymd(2024, 2, 10), u"30", false, u"30/3/2024"},
      {ymd(2024, 3, 10), u"31", false, u"30/4/2024"},
      // The month after December 9999 does not exist.
      {ymd(9999, 12, 10), u"15", false, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.plazo));
    EXPECT_EQ(f.FecCalcVence(c.fecha, c.plazo, defecto, c.calendario), c.expected);
  }
  expectNoBox();

  EXPECT_EQ(f.FecCalcVence(ymd(9999, 12, 31), u"5", defecto, true), u"");
  expectReport(u"Fec Calc.Vence", 6);
  EXPECT_EQ(f.FecCalcVence(ymd(2024, 1, 10), u"1E+12", defecto, false), u"");
  expectReport(u"Fec Calc.Vence", 6);
}

TEST_F(DateArithmeticTest, CalcVenceFollowsTheRegionalSettings) {
  useMonthFirstDates();
  EXPECT_EQ(f.FecCalcVence(ymd(2024, 1, 10), u"10", kZero, true), u"01/20/2024");
  EXPECT_EQ(f.FecCalcVence(ymd(2024, 1, 10), u"0", ymd(2024, 4, 1), true), u"04/01/2024");
  // The built due date keeps the library's day-first form.
  EXPECT_EQ(f.FecCalcVence(ymd(2024, 1, 10), u"5", kZero, false), u"5/2/2024");
  useCommaLocale();
  EXPECT_EQ(f.FecCalcVence(ymd(2024, 1, 10), u"15,5", kZero, false), u"16/2/2024");
}

TEST_F(DateArithmeticTest, PrimerDiaOfAMonthOrOfFechasMonth) {
  EXPECT_EQ(f.FecPrimerDia(kZero, 13, 2024), ymd(2024, 12, 31));
  EXPECT_EQ(f.FecPrimerDia(ymd(2024, 8, 15), -1, -1), ymd(2024, 8, 1));
  EXPECT_EQ(f.FecPrimerDia(at(2024, 8, 15, 10, 30), -1, 2020), ymd(2024, 8, 1));
  EXPECT_EQ(f.FecPrimerDia(kZero, 3, 2024), ymd(2024, 3, 1));
  EXPECT_EQ(f.FecPrimerDia(kZero, 0, 2024), ymd(2023, 12, 1));
  EXPECT_EQ(f.FecPrimerDia(kZero, 2, 24), ymd(2024, 2, 1));
  EXPECT_EQ(f.FecPrimerDia(ymd(1850, 6, 15), -1, -1), ymd(1850, 6, 1));
  expectNoBox();
  const Date fecha = ymd(2024, 5, 5);
  EXPECT_EQ(f.FecPrimerDia(fecha, 1, -5), fecha);
  expectReport(u"Primer Dia mes", 6);
  EXPECT_EQ(f.FecPrimerDia(fecha, 1, 10000), fecha);
  expectReport(u"Primer Dia mes", 6);
}

TEST_F(DateArithmeticTest, UltimoDiaFollowsTheGregorianCalendar) {
  const struct {
    int16_t mes;
    int16_t anno;
    Date expected;
  } cases[] = {
      {2, 2024, ymd(2024, 2, 29)}, {2, 2023, ymd(2023, 2, 28)},  {2, 1900, ymd(1900, 2, 28)},
      {2, 2000, ymd(2000, 2, 29)}, {13, 2024, ymd(2024, 12, 31)}, {4, 2024, ymd(2024, 4, 30)},
      {7, 2024, ymd(2024, 7, 31)}, {8, 2024, ymd(2024, 8, 31)},   {11, 2024, ymd(2024, 11, 30)},
      {2, 1600, ymd(1600, 2, 29)}, {2, 1700, ymd(1700, 2, 28)},   {12, 9999, ymd(9999, 12, 31)},
      {1, 100, ymd(100, 1, 31)},   {2, 99, ymd(1999, 2, 28)},     {2, 28, ymd(2028, 2, 29)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mes) + "/" + std::to_string(c.anno));
    EXPECT_EQ(f.FecUltimoDia(kZero, c.mes, c.anno), c.expected);
  }
  EXPECT_EQ(f.FecUltimoDia(at(2024, 2, 15, 10, 30), -1, -1), ymd(2024, 2, 29));
  EXPECT_EQ(f.FecUltimoDia(at(1899, 12, 29, 6, 0), -1, -1), ymd(1899, 12, 31));
  expectNoBox();

  const Date fecha = ymd(2024, 5, 5);
  for (int16_t mes : {int16_t{0}, int16_t{-3}}) {
    EXPECT_EQ(f.FecUltimoDia(fecha, mes, 2024), fecha);
    expectReport(u"Ult Dia mes", 13);
  }
  EXPECT_EQ(f.FecUltimoDia(fecha, 1, 10000), fecha);
  expectReport(u"Ult Dia mes", 13);
}

TEST_F(DateArithmeticTest, UltimoDiaDoesNotDependOnTheRegionalDateOrder) {
  useMonthFirstDates();
  EXPECT_EQ(f.FecUltimoDia(kZero, 2, 2024), ymd(2024, 2, 29));
  EXPECT_EQ(f.FecUltimoDia(kZero, 4, 2024), ymd(2024, 4, 30));
  EXPECT_EQ(f.FecPrimerDia(kZero, 13, 2024), ymd(2024, 12, 31));
  expectNoBox();
}

TEST_F(DateArithmeticTest, PreviousMonthAndItsYear) {
  EXPECT_EQ(f.GetMesAnterior(ymd(2024, 1, 15)), 12);
  EXPECT_EQ(f.GetAnnoAnterior(ymd(2024, 1, 15)), 2023);
  EXPECT_EQ(f.GetMesAnterior(ymd(2024, 3, 1)), 2);
  EXPECT_EQ(f.GetAnnoAnterior(ymd(2024, 3, 1)), 2024);
  EXPECT_EQ(f.GetMesAnterior(at(2024, 12, 31, 23, 59)), 11);
  EXPECT_EQ(f.GetAnnoAnterior(ymd(1850, 1, 10)), 1849);
  EXPECT_EQ(f.GetMesAnterior(kBeforeEpoch), 11);
}

TEST_F(DateArithmeticTest, FechaSemanaFindsTheFirstDayOfAMondayWeek) {
  const struct {
    int16_t anno, mes, semana;
    Date expected;
  } cases[] = {
      {2024, 1, 1, ymd(2024, 1, 1)},   // a Monday, week 1
      {2024, 1, 2, ymd(2024, 1, 8)},
      {2024, 3, 9, ymd(2024, 3, 1)},   // day 1 is already in week 9
      {2024, 3, 11, ymd(2024, 3, 11)},
      {2024, 1, 60, ymd(2025, 1, 1)},  // beyond the last week: 1 January of the next year
      {2024, 3, 2, ymd(2025, 1, 1)},   // a week already past in that month
      {2022, 1, 1, ymd(2022, 1, 1)},   // a Saturday: week 1 is two days long
      {2022, 1, 2, ymd(2022, 1, 3)},
      {2024, 12, 53, ymd(2024, 12, 30)},
      {24, 1, 2, ymd(2024, 1, 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.anno) + "/" + std::to_string(c.mes) + " w" + std::to_string(c.semana));
    EXPECT_EQ(f.FechaSemana(c.anno, c.mes, c.semana), c.expected);
  }
  expectNoBox();
  // The search runs off the end of the range: reported, with the date reached.
  EXPECT_EQ(f.FechaSemana(9999, 12, 60), ymd(9999, 12, 31));
  expectReport(u"fecha semana", 6);
}

TEST_F(DateArithmeticTest, SemanaFcMovesOnlyForward) {
  const Date fecha = at(2024, 3, 15, 8, 0);
  EXPECT_EQ(f.FecSemanaFc(fecha, 11, 13), at(2024, 3, 29, 8, 0));
  EXPECT_EQ(f.FecSemanaFc(fecha, 13, 11), fecha);
  EXPECT_EQ(f.FecSemanaFc(fecha, 11, 11), fecha);
  expectNoBox();
  EXPECT_EQ(f.FecSemanaFc(ymd(9999, 12, 20), 1, 3), ymd(9999, 12, 20));
  expectReport(u"fec semana FC", 6);
  EXPECT_EQ(f.FecSemanaFc(fecha, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()), fecha);
  expectReport(u"fec semana FC", 6);
}

TEST_F(DateArithmeticTest, YearChecksTellTheUserWhenAsked) {
  EXPECT_TRUE(f.FechaAnnoInicial(ymd(2024, 1, 1), 2024, u"Fecha", true));
  EXPECT_TRUE(f.FecAnnoActual(2024, 2024, true));
  expectNoBox();

  EXPECT_FALSE(f.FechaAnnoInicial(ymd(2023, 12, 31), 2024, u"Fecha inicial", false));
  EXPECT_FALSE(f.FecAnnoActual(2023, 2024, false));
  expectNoBox();

  EXPECT_FALSE(f.FechaAnnoInicial(ymd(2023, 12, 31), 2024, u"Fecha inicial", true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"Fecha inicial no puede ser menor que el 1 de Enero del : 2024");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Mensaje de validación");
  box->shown.clear();

  EXPECT_FALSE(f.FecAnnoActual(2023, 2024, true));
  ASSERT_EQ(box->shown.size(), 1u);
  EXPECT_EQ(box->shown[0].prompt, u"El año '2023' ,debe ser igual al período actual '2024' de la aplicación!");
  EXPECT_EQ(box->shown[0].flags, 48);
  EXPECT_EQ(box->shown[0].title, u"Mensaje de validación");
}

TEST_F(DateArithmeticTest, HorasMinutosAddsAnHourAndMinuteText) {
  const Date fecha = at(2024, 3, 15, 10, 30);
  const struct {
    const char16_t* hora;
    Date expected;
  } cases[] = {
      {u"2:15", at(2024, 3, 15, 12, 45)}, {u"", fecha},
      {u"   ", fecha},                    {u"3", at(2024, 3, 15, 13, 30)},
      {u"1:90", at(2024, 3, 15, 13, 0)},  {u":45", at(2024, 3, 15, 11, 15)},
      {u"abc", fecha},                    {u" 14 : 00", at(2024, 3, 16, 0, 30)},
      {u"-1:30", at(2024, 3, 15, 10, 0)}, {u"2.5:00", at(2024, 3, 15, 12, 30)},  // 2.5 rounds to 2
      {u"1E10:00", fecha},                 // hours beyond a Long
      {u"40000000:00", fecha},             // minutes beyond a Long
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.hora));
    EXPECT_EQ(f.FecHorasMinutos(fecha, c.hora), c.expected);
  }
  EXPECT_EQ(f.FecHorasMinutos(at(1899, 12, 29, 23, 0), u"1:30"), at(1899, 12, 30, 0, 30));
  EXPECT_EQ(f.FecHorasMinutos(at(9999, 12, 31, 23, 0), u"2:00"), at(9999, 12, 31, 23, 0));
  expectNoBox();
}

TEST_F(DateArithmeticTest, TimeToDoubleGivesDecimalHours) {
  const struct {
    const char16_t* hora;
    double expected;
  } cases[] = {
      {u"7:30", 7.5},  {u"7:60", -1},    {u":30", -1},    {u"7", -1},     {u"0", 0},
      {u"", -1},       {u"7:", 7},       {u"7:05", 7.08}, {u"7:59", 7.98}, {u"7:abc", 7},
      {u"x:30", 0.5},  {u"12:00", 12},   {u"7:-5", -1},   {u"07:15", 7.25}, {u"100:45", 100.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(toUtf8(c.hora));
    EXPECT_DOUBLE_EQ(f.TimeToDouble(c.hora, u"."), c.expected);
  }
  useCommaLocale();
  EXPECT_DOUBLE_EQ(f.TimeToDouble(u"7:30", u","), 7.5);
  EXPECT_DOUBLE_EQ(f.TimeToDouble(u"7:05", u","), 7.08);
}

TEST_F(DateArithmeticTest, StringTiempoWritesDaysAsYearsMonthsAndDays) {
  const struct {
    int32_t dias;
    const char16_t* expected;
  } cases[] = {
      {31, u"1 mes"},          {30, u"1 mes"},           {29, u"29 días"},
      {360, u"1 año"},         {-3, u"-3 días"},         {0, u"0 días"},
      {1, u"1 día"},           {2, u"2 días"},           {45, u"1 mes 15 días"},
      {61, u"2 meses 1 día"},  {59, u"1 mes 29 días"},   {60, u"2 meses"},
      {365, u"1 año 5 días"},  {400, u"1 año 1 mes 10 días"}, {750, u"2 años 1 mes"},
      {390, u"1 año 1 mes"},   {420, u"1 año 2 meses"},  {721, u"2 años 1 día"},
      {32, u"1 mes 2 días"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dias);
    EXPECT_EQ(f.GetStringTiempo(c.dias), c.expected);
  }
  EXPECT_EQ(f.GetStringTiempo(std::numeric_limits<int32_t>::max()), u"5965232 años 4 meses 7 días");
  expectNoBox();
}

class CountingEvents : public PendingEvents {
 public:
  void process() override { ++calls; }
  int calls = 0;
};

TEST_F(DateArithmeticTest, PausaWaitsWhileHandingControlToPendingEvents) {
  auto events = std::make_shared<CountingEvents>();
  platform::setPendingEvents(events);
  using Steady = std::chrono::steady_clock;
  const auto start = Steady::now();
  f.FecPausa(0.05);
  const double waited = std::chrono::duration<double>(Steady::now() - start).count();
  EXPECT_GE(waited, 0.05);
  EXPECT_LT(waited, 2.0);
  EXPECT_GE(events->calls, 2);  // handed control more than once during the wait

  events->calls = 0;
  for (double s : {0.0, -5.0, std::nan("")}) f.FecPausa(s);
  EXPECT_EQ(events->calls, 0);
  platform::setPendingEvents(nullptr);
}

}  // namespace
}  // namespace brelmix::test
