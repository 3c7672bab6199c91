#include "calc/interest.hpp"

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
  if (modo == kPaidInAdvance) return roundTo(power(1 - i, -double(periodos)) - 1, decimales);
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

int16_t PeriodosDelPago(StringView periodo) {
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
    return roundTo(TasaIntPeriodica(efectiva, PeriodosDelPago(periodo), decimales), decimales);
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

Currency CuotaPrestamo(double tasa, Currency monto, int32_t cuotas, Currency residuo, int32_t momento,
                       int32_t decimales) {
  try {
    double m = tasa > 1 ? tasa / 100 : tasa;
    m /= 12;
    const double p = monto.toDouble();
    const double f = residuo.toDouble();
    double pago;
    if (m == 0) {
      pago = -divide(p + f, cuotas);
    } else {
      const double crecido = power(1 + m, cuotas);
      pago = -divide((f + p * crecido) * m, (1 + m * momento) * (crecido - 1));
    }
    Currency cuota = money(pago);
    if (cuota < Currency(0)) cuota = -cuota;
    return roundTo(cuota, decimales);
  } catch (...) {
    return money(divide(monto.toDouble(), cuotas));
  }
}

}  // namespace brelmix::calc
