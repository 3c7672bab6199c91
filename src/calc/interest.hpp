#pragma once
// Interest rates as Colombian credit practice quotes them (nominal or effective annual,
// periodic, paid in advance or in arrears), simple interest on a balance and the fixed
// instalment of a loan. Rates are fractions (0.24 is 24 %) unless a rule says percent;
// decimals -1 leaves a result unrounded, any other count rounds halves to even.
#include <cstdint>

#include "brelmix/Currency.hpp"
#include "brelmix/String.hpp"
#include "runtime/code_names.hpp"

namespace brelmix::calc {

// When a rate is paid (TasaIntEfeAnual's modo): at the beginning of each period, or in
// arrears (any other mode).
enum class RateTiming : int16_t { InAdvance = 1 };

inline constexpr auto kRateTimingNames = rt::CodeNamesOf<RateTiming>(
    {
        {RateTiming::InAdvance, "InAdvance", "in advance: (1 - i)^(-n) - 1"},
    },
    "in arrears: (1 + i)^n - 1");

// The mode of a rate paid at the beginning of each period.
inline constexpr int16_t kPaidInAdvance = static_cast<int16_t>(RateTiming::InAdvance);

// (1 + r)^(1/n) - 1. A zero n is failure 11; a negative 1 + r failure 5.
double TasaIntPeriodica(double efectiva, int16_t periodos, int32_t decimales);
// n × ((1 + r)^(1/n) - 1).
double TasaIntNominal(double efectiva, int16_t periodos, int32_t decimales);
// i = r / n when nominal, else r; in advance (1 - i)^(-n) - 1, in arrears (1 + i)^n - 1.
double TasaIntEfeAnual(double tasa, int16_t periodos, int16_t modo, bool nominal, int32_t decimales);
// i / (1 + i) and i / (1 - i), i as above.
double TasaIntPerAnticipada(double tasa, int16_t periodos, bool nominal, int32_t decimales);
double TasaIntPerVencida(double tasa, int16_t periodos, bool nominal, int32_t decimales);

// Payments per year of a payment period name (trimmed, upper-cased): BIMENSUAL 6,
// TRIMESTRAL 4, SEMESTRAL 2, ANUAL 1, anything else monthly (12).
int16_t PaymentsPerYear(StringView periodo);
// The effective rate per payment period of a base rate plus points quoted as a nominal
// annual rate with its own periods per year. Any failure gives the plain
// (base + puntos) / periodos instead, unrounded; a zero periodos fails there too.
double TasaIntEfectiva(StringView periodo, double base, double puntos, int16_t periodos, int16_t modo,
                       int32_t decimales);
// Simple interest of a balance at a rate in percent; an annual rate of 1 % or more is made
// monthly (below 1 % it is taken as monthly already). A failure gives the unrounded
// interest.
Currency CalcIntereses(Currency saldo, double tasa, bool anual, int16_t decimales);
// The fixed monthly instalment of a loan (its size, never negative). An annual rate above
// 1 is a percentage. timing 0 pays at the end of each month, 1 at the beginning. The
// formula is evaluated so that no rate loses its digits (1E-15 a year gives the even share
// (P + F) / N, a rate too large for (1 + m)^N gives its limit m P / (1 + m T)): the result
// is the formula's exact value rounded to the nearest ten-thousandth. A failure gives
// monto / cuotas; zero instalments fail there too.
Currency CuotaPrestamo(double tasa, Currency monto, int32_t cuotas, Currency residuo, int32_t momento,
                       int32_t decimales);

}  // namespace brelmix::calc
