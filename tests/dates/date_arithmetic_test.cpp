// The date arithmetic members of clFunc: what each adds to its rule (the rules are tested
// in their own files): the result it gives when the rule fails, and the box it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "brelmix/Events.hpp"
#include "tests/dates/DatesFixture.hpp"
#include "tests/dates/RecordingEvents.hpp"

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
      {ymd(2024, 1, 31), 1, ymd(2024, 2, 29)},           {ymd(2023, 1, 31), 1, ymd(2023, 2, 28)},
      {ymd(2024, 3, 31), -1, ymd(2024, 2, 29)},          {ymd(2024, 2, 29), 12, ymd(2025, 2, 28)},
      {ymd(2024, 2, 29), 48, ymd(2028, 2, 29)},          {ymd(1900, 1, 31), 1, ymd(1900, 2, 28)},
      {ymd(2000, 1, 31), 1, ymd(2000, 2, 29)},           {at(2024, 12, 31, 18, 0), 2, at(2025, 2, 28, 18, 0)},
      {at(1899, 1, 31, 6, 0), 1, at(1899, 2, 28, 6, 0)}, {kBeforeEpoch, 1, at(1900, 1, 29, 6, 0)},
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

TEST_F(DateArithmeticTest, CalcFinalKeepsTheResultSoFarSilently) {
  EXPECT_EQ(f.FecCalcFinal(ymd(2024, 1, 15), 3), ymd(2024, 4, 14));
  // Only the day back leaves the range: the date meses months on.
  EXPECT_EQ(f.FecCalcFinal(ymd(100, 2, 1), -1), ymd(100, 1, 1));
  // The months themselves leave it: the zero date.
  EXPECT_EQ(f.FecCalcFinal(ymd(9999, 12, 15), 1), kZero);
  expectNoBox();
}

TEST_F(DateArithmeticTest, SilentMembersGiveTheirDefaultWithoutABox) {
  // Each gives its rule's result, and fecha (0 for the years) when the rule fails.
  EXPECT_EQ(f.FecSumaPeriodo(ymd(2024, 3, 16), 15), ymd(2024, 4, 1));
  EXPECT_EQ(f.FecSumaPeriodo(ymd(9999, 12, 20), 15), ymd(9999, 12, 20));
  EXPECT_EQ(f.FecCalculaFecHora(at(2024, 3, 15, 10, 30), 3, true), at(2024, 3, 15, 13, 30));
  EXPECT_EQ(f.FecCalculaFecHora(at(2024, 3, 15, 10, 30), 3, false), at(2024, 3, 18, 10, 30));
  EXPECT_EQ(f.FecCalculaFecHora(at(9999, 12, 31, 23, 0), 2, true), at(9999, 12, 31, 23, 0));
  EXPECT_EQ(f.FecHorasMinutos(at(2024, 3, 15, 10, 30), u"2:15"), at(2024, 3, 15, 12, 45));
  EXPECT_EQ(f.FecHorasMinutos(at(2024, 3, 15, 10, 30), u"40000000:00"), at(2024, 3, 15, 10, 30));
  EXPECT_EQ(f.FecHorasMinutos(at(9999, 12, 31, 23, 0), u"2:00"), at(9999, 12, 31, 23, 0));
  EXPECT_EQ(f.FecDiffAnnos(ymd(2023, 1, 1), ymd(2024, 7, 1)), 1);
  expectNoBox();
}

TEST_F(DateArithmeticTest, CountingMembersShowTheirOwnBoxAndGiveZero) {
  EXPECT_EQ(f.FecDiffDias(ymd(2024, 3, 1), ymd(2024, 3, 31), true), 31);
  EXPECT_EQ(f.FecDiffDias(ymd(2024, 3, 1), ymd(2024, 3, 31), false), 30);
  EXPECT_EQ(f.FecCalculaDifHoras(at(2024, 3, 15, 0, 0), at(2024, 3, 16, 12, 0), false), 36);
  EXPECT_EQ(f.FecCalculaDifHoras(at(2024, 3, 15, 0, 0), at(2024, 3, 16, 12, 0), true), 2);
  EXPECT_DOUBLE_EQ(f.FecCalculaDifHorasFracc(at(2024, 3, 15, 10, 0), at(2024, 3, 15, 11, 30)), 1.30);
  EXPECT_EQ(f.GetStringTiempo(45), u"1 mes 15 días");
  expectNoBox();
  // Minutes across the whole range do not fit in a Long.
  EXPECT_EQ(f.FecCalculaDifHorasFracc(ymd(100, 1, 1), ymd(9999, 12, 31)), 0.0);
  expectOwnBox(u"Error en Calcula Horas/Fracción: Desbordamiento", 6);
}

TEST_F(DateArithmeticTest, CalcVenceReportsAndGivesNoText) {
  const Date defecto = ymd(2024, 4, 1);
  EXPECT_EQ(f.FecCalcVence(ymd(2024, 1, 10), u"15", defecto, false), u"15/2/2024");
  EXPECT_EQ(f.FecCalcVence(ymd(9999, 12, 10), u"15", defecto, false), u"");  // no such month: no failure
  expectNoBox();
  EXPECT_EQ(f.FecCalcVence(ymd(9999, 12, 31), u"5", defecto, true), u"");
  expectReport(u"Fec Calc.Vence", 6);
  EXPECT_EQ(f.FecCalcVence(ymd(2024, 1, 10), u"1E+12", defecto, false), u"");
  expectReport(u"Fec Calc.Vence", 6);
}

TEST_F(DateArithmeticTest, PrimerAndUltimoDiaReportAndGiveFecha) {
  EXPECT_EQ(f.FecPrimerDia(kZero, 13, 2024), ymd(2024, 12, 31));
  EXPECT_EQ(f.FecUltimoDia(kZero, 2, 2024), ymd(2024, 2, 29));
  expectNoBox();
  const Date fecha = ymd(2024, 5, 5);
  EXPECT_EQ(f.FecPrimerDia(fecha, 1, -5), fecha);
  expectReport(u"Primer Dia mes", 6);
  EXPECT_EQ(f.FecPrimerDia(fecha, 1, 10000), fecha);
  expectReport(u"Primer Dia mes", 6);
  for (int16_t mes : {int16_t{0}, int16_t{-3}}) {
    EXPECT_EQ(f.FecUltimoDia(fecha, mes, 2024), fecha);
    expectReport(u"Ult Dia mes", 13);
  }
  EXPECT_EQ(f.FecUltimoDia(fecha, 1, 10000), fecha);
  expectReport(u"Ult Dia mes", 13);
}

TEST_F(DateArithmeticTest, PreviousMonthAndDecimalHoursTrapNothing) {
  EXPECT_EQ(f.GetMesAnterior(ymd(2024, 1, 15)), 12);
  EXPECT_EQ(f.GetAnnoAnterior(ymd(2024, 1, 15)), 2023);
  EXPECT_DOUBLE_EQ(f.TimeToDouble(u"7:05", u"."), 7.08);
  EXPECT_DOUBLE_EQ(f.TimeToDouble(u"7:60", u"."), -1);
  expectNoBox();
}

TEST_F(DateArithmeticTest, WeekMembersReportWithTheDateReachedOrFecha) {
  EXPECT_EQ(f.FechaSemana(2024, 1, 2), ymd(2024, 1, 8));
  EXPECT_EQ(f.FecSemanaFc(at(2024, 3, 15, 8, 0), 11, 13), at(2024, 3, 29, 8, 0));
  expectNoBox();
  // The search runs off the end of the range: the date reached.
  EXPECT_EQ(f.FechaSemana(9999, 12, 60), ymd(9999, 12, 31));
  expectReport(u"fecha semana", 6);
  // No first day to start from: the zero date.
  EXPECT_EQ(f.FechaSemana(10000, 1, 1), kZero);
  expectReport(u"fecha semana", 6);
  const Date fecha = at(2024, 3, 15, 8, 0);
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

// The pause runs on the installed clock and pending events: the fixed clock's sleeps move
// its timer on, so nothing waits in real time.
TEST_F(DateArithmeticTest, PausaWaitsOnTheClockSeamHandingControlToPendingEvents) {
  auto events = std::make_shared<RecordingEvents>(*clock);
  platform::setPendingEvents(events);
  clock->timerSeconds = 86399.99;  // just before midnight
  f.FecPausa(0.05);
  EXPECT_NEAR(clock->timerSeconds, 0.04, 1e-6);
  EXPECT_GE(events->readings.size(), 5u);  // handed control throughout the wait
  EXPECT_EQ(events->readings.front(), 86399.99);

  events->readings.clear();
  for (double s : {0.0, -5.0, std::nan("")}) f.FecPausa(s);
  EXPECT_TRUE(events->readings.empty());
  EXPECT_NEAR(clock->timerSeconds, 0.04, 1e-6);
  platform::setPendingEvents(nullptr);
}

}  // namespace
}  // namespace brelmix::test
