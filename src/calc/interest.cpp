#include "calc/interest.hpp"

#include <cmath>
#include <cstdint>

#include "brelmix/Error.hpp"
#include "calc/money.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix::calc {

namespace {
double periodic(double tasa, int16_t periodos, bool nominal) { return nominal ? divide(tasa, periodos) : tasa; }
}  // namespace

double TasaIntPeriodica(double efectiva, int16_t periodos, int32_t decimales) {
  return roundTo(power(1 + efectiva, divide(1, periodos)) - 1, decimales);
}

double TasaIntNominal(double efectiva, int16_t periodos, int32_t decimales) {
  return roundTo(periodos * (power(1 + efectiva, divide(1, periodos)) - 1), decimales);
}

double TasaIntEfeAnual(double tasa, int16_t periodos, int16_t modo, bool nominal, int32_t decimales) {
  const double i = periodic(tasa, periodos, nominal);
  if (rt::CodeOf<RateTiming>(modo) == RateTiming::InAdvance)
    return roundTo(power(1 - i, -double(periodos)) - 1, decimales);
  return roundTo(power(1 + i, periodos) - 1, decimales);
}

double TasaIntPerAnticipada(double tasa, int16_t periodos, bool nominal, int32_t decimales) {
  const double i = periodic(tasa, periodos, nominal);
  return roundTo(divide(i, 1 + i), decimales);
}

double TasaIntPerVencida(double tasa, int16_t periodos, bool nominal, int32_t decimales) {
  const double i = periodic(tasa, periodos, nominal);
  return roundTo(divide(i, 1 - i), decimales);
}

int16_t PaymentsPerYear(StringView periodo) {
  const String nombre = rt::UCase(rt::Trim(periodo));
  if (nombre == u"BIMENSUAL") return 6;
  if (nombre == u"TRIMESTRAL") return 4;
  if (nombre == u"SEMESTRAL") return 2;
  if (nombre == u"ANUAL") return 1;
  return 12;
}

double TasaIntEfectiva(StringView periodo, double base, double puntos, int16_t periodos, int16_t modo,
                       int32_t decimales) {
  try {
    const double efectiva = TasaIntEfeAnual(base + puntos, periodos, modo, true, decimales);
    return roundTo(TasaIntPeriodica(efectiva, PaymentsPerYear(periodo), decimales), decimales);
  } catch (...) {
    return divide(base + puntos, periodos);
  }
}

Currency CalcIntereses(Currency saldo, double tasa, bool anual, int16_t decimales) {
  const double t = anual && tasa >= 1 ? tasa / 12 : tasa;
  try {
    return roundTo(money(saldo.toDouble() * t / 100), decimales);
  } catch (...) {
    return money(saldo.toDouble() * t / 100);
  }
}

namespace {

// The instalment -(F + P (1 + m)^N) m / ((1 + m T) ((1 + m)^N - 1)) in ten-thousandths,
// rounded to the nearest (halves to even). Written as m / (1 + m T) × (P + (P + F) / e)
// with e = (1 + m)^N - 1 = expm1(N log1p(m)), so that no difference of nearly equal
// numbers loses the rate: a monthly rate of 1E-17 still gives (P + F) / N. The extended
// precision of long double (64-bit significand on x86-64) holds the amounts' raw units
// exactly and keeps the relative error far below one unit of the fourth decimal. A
// (1 + m)^N beyond any range leaves m P / (1 + m T), the formula's limit.
int64_t instalmentRaw(double m, Currency monto, int32_t cuotas, Currency residuo, int32_t momento) {
  const long double tasa = m;
  const long double p = static_cast<long double>(monto.raw());
  const long double f = static_cast<long double>(residuo.raw());
  const long double e = std::expm1(cuotas * std::log1p(tasa));
  const long double divisor = 1 + tasa * momento;
  if (e == 0 || divisor == 0) raise(errDivisionByZero);
  const long double pago = -(tasa / divisor) * (p + (p + f) / e);
  const long double raw = std::nearbyint(pago);  // the default rounding: halves to even
  if (!(raw > -9223372036854775808.0L && raw < 9223372036854775808.0L)) raise(errOverflow);
  return static_cast<int64_t>(raw);
}

// The size of (P + F) / N exactly, to the nearest ten-thousandth, halves to even.
int64_t evenShareRaw(Currency monto, Currency residuo, int32_t cuotas) {
  const __int128 total = static_cast<__int128>(monto.raw()) + residuo.raw();
  if (cuotas == 0) raise(total == 0 ? errOverflow : errDivisionByZero);
  const __int128 a = total < 0 ? -total : total;
  const __int128 n = cuotas < 0 ? -static_cast<__int128>(cuotas) : cuotas;
  __int128 q = a / n;
  const __int128 twice = 2 * (a % n);
  if (twice > n || (twice == n && q % 2 != 0)) ++q;
  if (q > INT64_MAX) raise(errOverflow);
  return static_cast<int64_t>(q);
}

}  // namespace

Currency CuotaPrestamo(double tasa, Currency monto, int32_t cuotas, Currency residuo, int32_t momento,
                       int32_t decimales) {
  try {
    double m = tasa > 1 ? tasa / 100 : tasa;
    m /= 12;
    Currency cuota;
    if (m == 0) {
      cuota = Currency::fromRaw(evenShareRaw(monto, residuo, cuotas));
    } else if (m > -1) {
      cuota = Currency::fromRaw(instalmentRaw(m, monto, cuotas, residuo, momento));
    } else {
      // A monthly rate of -100 % or below has no logarithm: the formula as it is written.
      const double p = monto.toDouble();
      const double f = residuo.toDouble();
      const double crecido = power(1 + m, cuotas);
      cuota = money(-divide((f + p * crecido) * m, (1 + m * momento) * (crecido - 1)));
    }
    if (cuota < Currency(0)) cuota = -cuota;
    return roundTo(cuota, decimales);
  } catch (...) {
    return money(divide(monto.toDouble(), cuotas));
  }
}

}  // namespace brelmix::calc
