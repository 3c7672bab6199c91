// The interest members of clFunc.
#include "brelmix/clfunc/Calculations.hpp"
#include "calc/interest.hpp"

namespace brelmix {

double clfunc::Calculations::TasaIntPeriodica(double tasa, int16_t periodos, int32_t decimales) {
  return calc::TasaIntPeriodica(tasa, periodos, decimales);
}

double clfunc::Calculations::TasaIntNominal(double tasa, int16_t periodos, int32_t decimales) {
  return calc::TasaIntNominal(tasa, periodos, decimales);
}

double clfunc::Calculations::TasaIntEfeAnual(double tasa, int16_t periodos, int16_t modo, bool nominal,
                                             int32_t decimales) {
  return calc::TasaIntEfeAnual(tasa, periodos, modo, nominal, decimales);
}

double clfunc::Calculations::TasaIntPerAnticipada(double tasa, int16_t periodos, bool nominal, int32_t decimales) {
  return calc::TasaIntPerAnticipada(tasa, periodos, nominal, decimales);
}

double clfunc::Calculations::TasaIntPerVencida(double tasa, int16_t periodos, bool nominal, int32_t decimales) {
  return calc::TasaIntPerVencida(tasa, periodos, nominal, decimales);
}

double clfunc::Calculations::TasaIntEfectiva(const String& periodo, double base, double puntos, int16_t periodos,
                                             int16_t modo, int32_t decimales) {
  return calc::TasaIntEfectiva(periodo, base, puntos, periodos, modo, decimales);
}

Currency clfunc::Calculations::CalcIntereses(Currency saldo, double tasa, bool anual, int16_t decimales) {
  return calc::CalcIntereses(saldo, tasa, anual, decimales);
}

Currency clfunc::Calculations::CuotaPrestamo(double tasa, Currency monto, int32_t cuotas, Currency residuo,
                                             int32_t momento, int32_t decimales) {
  return calc::CuotaPrestamo(tasa, monto, cuotas, residuo, momento, decimales);
}

}  // namespace brelmix
