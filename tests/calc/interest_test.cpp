// Rate conversions, simple interest and loan instalments: the worked values of credit
// practice, the unrounded forms, and the fallbacks of the members that never fail.
#include <gtest/gtest.h>

#include <vector>

#include "brelmix/Error.hpp"
#include "calc/interest.hpp"
#include "tests/support/FailureNumber.hpp"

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
  EXPECT_EQ(PaymentsPerYear(u" bimensual"), 6);
  EXPECT_EQ(PaymentsPerYear(u"Trimestral"), 4);
  EXPECT_EQ(PaymentsPerYear(u"SEMESTRAL"), 2);
  EXPECT_EQ(PaymentsPerYear(u"QUINCENAL"), 12);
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
      {1234, 1.5, true, -1, 15425},  // 1.5425, unrounded
      {1234, 1.5, true, 2, 15400},   // 1.5425 -> 1.54
      {1234, 1.5, true, -7, 15425},  // a bad count: the plain interest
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

// The instalment is the formula's exact value rounded to the nearest ten-thousandth
// (halves to even), for every rate from 0 up: near 0 the plain (1 + m)^N - 1 cancels in a
// Double (a rate of 1E-13 a year came out hundreds of pesos off, 1E-15 fell back on
// P / N without F), and for large rates (1 + m)^N overflowed. The expected values were
// computed once with exact rationals (Python's fractions) from the same Double monthly
// rate m = (tasa, or tasa / 100 above 1) / 12. The last loan, at the edge of the Currency
// range, shows the fallback of an instalment beyond it; its rate 1E-13 is left out: the
// exact value there is ...062.5000000012 ten-thousandths, a tie closer than the 64-bit
// significand of the evaluation can tell (it gives ...062).
TEST(LoanInstalment, IsTheExactFormulaRoundedForEveryRate) {
  constexpr int64_t kFallback = 375000000000000000;  // 900,000,000,000,000 / 24: beyond the range
  struct Rate {
    double tasa;
    int64_t raw;
  };
  // clang-format off: one loan a block, its rates in rows
  struct Loan {
    int64_t monto, cuotas, residuo, momento;
    std::vector<Rate> rates;
  } loans[] = {
      {10000000000,
       12,
       0,
       0,
       {
           {0.0, 833333333},           {1e-15, 833333333},   {1e-13, 833333333},     {1e-12, 833333333},
           {1e-10, 833333333},         {1e-09, 833333334},   {1e-08, 833333338},     {1e-07, 833333378},
           {1e-06, 833333785},         {1e-05, 833337847},   {0.0001, 833378473},    {0.001, 833784791},
           {0.01, 837854116},          {0.12, 888487887},    {0.24, 945595966},      {0.5, 1075851185},
           {1.0, 1349957699},          {1.5, 840119673},     {24.0, 945595966},      {36.5, 1007121233},
           {100.0, 1349957699},        {1000.0, 8339117261}, {10000.0, 83333333334}, {100000.0, 833333333333},
           {1000000.0, 8333333333333},
       }},
      {1234567891234,
       360,
       0,
       1,
       {
           {0.0, 3429355253},          {1e-15, 3429355253},    {1e-13, 3429355253},      {1e-12, 3429355253},
           {1e-10, 3429355259},        {1e-09, 3429355305},    {1e-08, 3429355766},      {1e-07, 3429360383},
           {1e-06, 3429406551},        {1e-05, 3429868253},    {0.0001, 3434487527},     {0.001, 3480905582},
           {0.01, 3967551952},         {0.12, 12573188957},    {0.24, 24226632749},      {0.5, 49382736124},
           {1.0, 94966760864},         {1.5, 4255424024},      {24.0, 24226632749},      {36.5, 36443719796},
           {100.0, 94966760864},       {1000.0, 561167223288}, {10000.0, 1102292760030}, {100000.0, 1219928746279},
           {1000000.0, 1233088185412},
       }},
      {50000000000,
       60,
       10000000000,
       0,
       {
           {0.0, 1000000000},           {1e-15, 1000000000},   {1e-13, 1000000000},     {1e-12, 1000000000},
           {1e-10, 1000000000},         {1e-09, 1000000002},   {1e-08, 1000000017},     {1e-07, 1000000171},
           {1e-06, 1000001708},         {1e-05, 1000017084},   {0.0001, 1000170854},    {0.001, 1001710416},
           {0.01, 1017291513},          {0.12, 1234666861},    {0.24, 1526077950},      {0.5, 2319617833},
           {1.0, 4208049796},           {1.5, 1026093283},     {24.0, 1526077950},      {36.5, 1883200870},
           {100.0, 4208049796},         {1000.0, 41666666667}, {10000.0, 416666666667}, {100000.0, 4166666666667},
           {1000000.0, 41666666666667},
       }},
      {12345678,
       7,
       -5000,
       1,
       {
           {0.0, 1762954},    {1e-15, 1762954},  {1e-13, 1762954},    {1e-12, 1762954},     {1e-10, 1762954},
           {1e-09, 1762954},  {1e-08, 1762954},  {1e-07, 1762954},    {1e-06, 1762954},     {1e-05, 1762958},
           {0.0001, 1762998}, {0.001, 1763395},  {0.01, 1767367},     {0.12, 1816063},      {0.24, 1869492},
           {0.5, 1986207},    {1.0, 2213363},    {1.5, 1769574},      {24.0, 1869492},      {36.5, 1925455},
           {100.0, 2213363},  {1000.0, 5693426}, {10000.0, 11022929}, {100000.0, 12199287}, {1000000.0, 12330881},
       }},
      {77777777777,
       1200,
       3,
       0,
       {
           {0.0, 64814815},
           {1e-15, 64814815},
           {1e-13, 64814815},
           {1e-12, 64814815},
           {1e-10, 64814815},
           {1e-09, 64814818},
           {1e-08, 64814847},
           {1e-07, 64815139},
           {1e-06, 64818058},
           {1e-05, 64847255},
           {0.0001, 65139699},
           {0.001, 68112257},
           {0.01, 102560389},
           {0.12, 777782850},
           {0.24, 1555555556},
           {0.5, 3240740741},
           {1.0, 6481481481},
           {1.5, 125179783},
           {24.0, 1555555556},
           {36.5, 2365740741},
           {100.0, 6481481481},
           {1000.0, 64814814814},
           {10000.0, 648148148142},
           {100000.0, 6481481481417},
           {1000000.0, 64814814814167},
       }},
      {9000000000000000000,
       24,
       0,
       0,
       {
           {0.0, 375000000000000000},    {1e-15, 375000000000000391}, {1e-12, 375000000000390625},
           {1e-10, 375000000039062500},  {1e-09, 375000000390625000}, {1e-08, 375000003906250012},
           {1e-07, 375000039062501248},  {1e-06, 375000390625124783}, {1e-05, 375003906262478293},
           {0.0001, 375039063747824661}, {0.001, 375390749777778777}, {0.01, 378918723018978489},
           {0.12, 423661250009382383},   {0.24, 475839875279249015},  {0.5, 600396979338678199},
           {1.0, 878690115538995176},    {1.5, 380887433217802034},   {24.0, 475839875279249015},
           {36.5, 533814852307791260},   {100.0, 878690115538995176}, {1000.0, 7500003608004227778},
           {10000.0, kFallback},         {100000.0, kFallback},       {1000000.0, kFallback},
       }},
  };
  // clang-format on
  for (const Loan& l : loans)
    for (const Rate& r : l.rates) {
      SCOPED_TRACE(testing::Message() << l.monto << " " << l.cuotas << " " << r.tasa);
      EXPECT_EQ(CuotaPrestamo(r.tasa, Currency::fromRaw(l.monto), static_cast<int32_t>(l.cuotas),
                              Currency::fromRaw(l.residuo), static_cast<int32_t>(l.momento), -1)
                    .raw(),
                r.raw);
    }
  // Rounded afterwards to the decimals asked for.
  EXPECT_EQ(CuotaPrestamo(1e-13, Currency(1000000), 12, Currency(0), 0, 0), Currency(83333));
  EXPECT_EQ(CuotaPrestamo(1e-9, Currency(5000000), 60, Currency(1000000), 0, 2).raw(), 1000000000);
  EXPECT_EQ(CuotaPrestamo(1e-8, Currency(5000000), 60, Currency(1000000), 0, 2).raw(), 1000000000);
  // The even share is exact, halves to even: 0.0005 / 2 and 0.0015 / 2.
  EXPECT_EQ(CuotaPrestamo(0, Currency::fromRaw(5), 2, Currency(0), 0, -1).raw(), 2);
  EXPECT_EQ(CuotaPrestamo(0, Currency::fromRaw(15), 2, Currency(0), 0, -1).raw(), 8);
}

TEST(LoanInstalment, FallsBackOnTheAmountOverTheInstalments) {
  EXPECT_EQ(CuotaPrestamo(24, Currency(1000000), 10, Currency(0), 0, -5), Currency(100000));
  EXPECT_EQ(failureNumber([] { CuotaPrestamo(24, Currency(1000000), 0, Currency(0), 0, 0); }), errDivisionByZero);
}

}  // namespace
}  // namespace brelmix::test
