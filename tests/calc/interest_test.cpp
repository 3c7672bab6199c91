// Rate conversions, simple interest and loan instalments: the worked values of credit
// practice, the unrounded forms, and the fallbacks of the members that never fail.
#include <gtest/gtest.h>

#include "brelmix/Error.hpp"
#include "calc/interest.hpp"
#include "support/FailureNumber.hpp"

namespace brelmix::test {
namespace {

using namespace brelmix::calc;

TEST(InterestRates, ConvertBetweenTheirForms) {
  EXPECT_DOUBLE_EQ(TasaIntPeriodica(0.268242, 12, 4), 0.02);
  EXPECT_NEAR(TasaIntPeriodica(0.268242, 12, -1), 0.02, 1e-7);
  EXPECT_NE(TasaIntPeriodica(0.268242, 12, -1), 0.02);  // not rounded
  EXPECT_DOUBLE_EQ(TasaIntNominal(0.268242, 12, 4), 0.24);
  EXPECT_DOUBLE_EQ(TasaIntEfeAnual(0.24, 12, 2, true, 6), 0.268242);
  EXPECT_DOUBLE_EQ(TasaIntEfeAnual(0.24, 12, kPaidInAdvance, true, 6), 0.274345);
  EXPECT_DOUBLE_EQ(TasaIntEfeAnual(0.02, 12, 0, false, 6), 0.268242);  // already periodic
  EXPECT_DOUBLE_EQ(TasaIntPerAnticipada(0.12, 12, true, 6), 0.009901);
  EXPECT_DOUBLE_EQ(TasaIntPerVencida(0.12, 12, true, 6), 0.010101);
}

TEST(InterestRates, RoundHalvesToEven) {
  // (1 + 0.25)^1 - 1 with one period: the rate itself, rounded.
  EXPECT_DOUBLE_EQ(TasaIntPeriodica(0.125, 1, 2), 0.12);
  EXPECT_DOUBLE_EQ(TasaIntPeriodica(0.135, 1, 2), 0.14);
}

TEST(InterestRates, TheConversionsLetTheirFailuresThrough) {
  EXPECT_EQ(failureNumber([] { TasaIntPeriodica(0.24, 0, 4); }), errDivisionByZero);
  EXPECT_EQ(failureNumber([] { TasaIntNominal(-2, 12, 4); }), errInvalidCall);  // (-1)^(1/12)
  EXPECT_EQ(failureNumber([] { TasaIntEfeAnual(0.24, 0, 0, true, 4); }), errDivisionByZero);
  EXPECT_EQ(failureNumber([] { TasaIntPerVencida(1, 1, false, 4); }), errDivisionByZero);
  EXPECT_EQ(failureNumber([] { TasaIntPeriodica(0.24, 12, -2); }), errInvalidCall);
}

TEST(EffectiveRate, AddsThePointsAndFallsBackOnThePlainRate) {
  EXPECT_DOUBLE_EQ(TasaIntEfectiva(u"MENSUAL", 0.10, 0.02, 4, kPaidInAdvance, 6), 0.010205);
  EXPECT_DOUBLE_EQ(TasaIntEfectiva(u"mensual", 0.10, 0.02, 4, kPaidInAdvance, 6), 0.010205);
  EXPECT_DOUBLE_EQ(TasaIntEfectiva(u" anual ", 0.10, 0.02, 4, 0, 6), 0.125509);
  EXPECT_EQ(PeriodosDelPago(u" bimensual"), 6);
  EXPECT_EQ(PeriodosDelPago(u"Trimestral"), 4);
  EXPECT_EQ(PeriodosDelPago(u"SEMESTRAL"), 2);
  EXPECT_EQ(PeriodosDelPago(u"QUINCENAL"), 12);
  // A bad count of decimals fails the conversion: the plain rate per period, unrounded.
  EXPECT_DOUBLE_EQ(TasaIntEfectiva(u"MENSUAL", 0.10, 0.02, 4, 0, -3), 0.03);
  // An effective rate below -100 % has no twelfth root.
  EXPECT_DOUBLE_EQ(TasaIntEfectiva(u"MENSUAL", -5, 0, 1, 0, 6), -5);
  EXPECT_EQ(failureNumber([] { TasaIntEfectiva(u"MENSUAL", 0.1, 0, 0, 0, 6); }), errDivisionByZero);
}

TEST(SimpleInterest, MakesAnnualRatesMonthly) {
  struct Case {
    int32_t saldo;
    double tasa;
    bool anual;
    int16_t decimales;
    int64_t raw;
  };
  const Case cases[] = {
      {1000000, 24, true, 0, 20000 * Currency::kScale},
      {1000000, 0.5, true, 0, 5000 * Currency::kScale},  // below 1 %: already monthly
      {1000000, 24, false, 0, 240000 * Currency::kScale},
      {1234, 1.5, true, -1, 15425},                       // 1.5425, unrounded
      {1234, 1.5, true, 2, 15400},                        // 1.5425 -> 1.54
      {1234, 1.5, true, -7, 15425},                       // a bad count: the plain interest
  };
  for (const Case& c : cases)
    EXPECT_EQ(CalcIntereses(Currency(c.saldo), c.tasa, c.anual, c.decimales).raw(), c.raw) << c.tasa;
}

TEST(LoanInstalment, IsTheSizeOfTheFixedPayment) {
  EXPECT_EQ(CuotaPrestamo(24, Currency(1000000), 12, Currency(0), 0, 0), Currency(94560));
  EXPECT_EQ(CuotaPrestamo(0.24, Currency(1000000), 12, Currency(0), 0, 0), Currency(94560));
  EXPECT_EQ(CuotaPrestamo(0.24, Currency(1000000), 12, Currency(0), 0, -1).raw(), 945595966);
  EXPECT_EQ(CuotaPrestamo(0, Currency(1200000), 12, Currency(0), 0, 0), Currency(100000));
  // At the beginning of each month the instalment is smaller by one month of interest.
  EXPECT_EQ(CuotaPrestamo(24, Currency(1000000), 12, Currency(0), 1, 0), Currency(92705));
  // A rate of exactly 1 is a fraction: 100 % a year.
  EXPECT_EQ(CuotaPrestamo(1, Currency(1000000), 12, Currency(0), 0, 0),
            CuotaPrestamo(100, Currency(1000000), 12, Currency(0), 0, 0));
}

TEST(LoanInstalment, FallsBackOnTheAmountOverTheInstalments) {
  EXPECT_EQ(CuotaPrestamo(24, Currency(1000000), 10, Currency(0), 0, -5), Currency(100000));
  EXPECT_EQ(failureNumber([] { CuotaPrestamo(24, Currency(1000000), 0, Currency(0), 0, 0); }), errDivisionByZero);
}

}  // namespace
}  // namespace brelmix::test
