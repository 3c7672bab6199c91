/*
 * Declares clFunc's calculation part, which covers interest rate conversions and loan figures,
 * price, tax and withholding amounts, and transport, fuel and document checks. Rates and ratios
 * come back as double and money as Currency. It owns the given names that SeparaNombres splits,
 * and it borrows a QueryTexts passed in at construction. Only a derived composition can build or
 * destroy it, because its constructor and destructor are protected, and it cannot be copied.
 */
#pragma once
// clFunc's calculations: interest and loans, prices, taxes and withholding, transport,
// fuel and document rules, and the given names SeparaNombres splits.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/Currency.hpp"
#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
// These types are only declared here, so this header compiles without their definitions. Callers
// reach the split names only through SeparaNombres and the two getters.
struct PersonNames;
struct QueryTexts;
}  // namespace detail

namespace clfunc {

class BRELMIX_API Calculations {
 public:
  // --- Interest and loans ------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/calc/calculations_docs.cpp.
  double TasaIntPeriodica(double tasa, int16_t periodos, int32_t decimales);
  double TasaIntNominal(double tasa, int16_t periodos, int32_t decimales);
  double TasaIntEfeAnual(double tasa, int16_t periodos, int16_t modo, bool nominal, int32_t decimales);
  double TasaIntPerAnticipada(double tasa, int16_t periodos, bool nominal, int32_t decimales);
  double TasaIntPerVencida(double tasa, int16_t periodos, bool nominal, int32_t decimales);
  double TasaIntEfectiva(const String& periodo, double base, double puntos, int16_t periodos, int16_t modo,
                         int32_t decimales);
  // CalcIntereses and CuotaPrestamo turn a double rate into a Currency amount, while the TasaInt
  // methods above return rates as double.
  Currency CalcIntereses(Currency saldo, double tasa, bool anual, int16_t decimales);
  Currency CuotaPrestamo(double tasa, Currency monto, int32_t cuotas, Currency residuo, int32_t momento,
                         int32_t decimales);

  // --- Prices, taxes and withholding -------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/calc/calculations_docs.cpp.
  Currency CalculaPrecioUtilidad(double utilidad, Currency costo1, Currency costo2, const String& tipoCosto);
  Currency ValorPorciento(Currency valor, double porcentaje, int16_t decimales);
  Currency CalcValSobretasa(Currency valor, double cantidad, double tarifa, int16_t decimales);
  // These three share one signature (cost, price, enPorcentaje), so the compiler will not catch a
  // call to the wrong one.
  double CalPorceUtil(Currency costo, Currency precio, bool enPorcentaje);
  double CalUtilidadVentas(Currency costo, Currency precio, bool enPorcentaje);
  double PorcentUtilidad(Currency costo, Currency precio, bool enPorcentaje);
  Currency CalcVU(Currency valor, double cantidad);
  Currency CalcBaseNeto(Currency mensual, int32_t dias, const String& tipoSalario, int32_t decimales);
  Currency CalcValorOnBase(Currency base, double porcentaje, int32_t dias, int32_t decimales);
  Currency CalcBaseUnitario(Currency valor, int32_t dias, const String& tipoSalario);
  Currency ValorAntesIVA(Currency total, double impuesto, const String& tipoImpuesto, int16_t decimales);
  double SetTarifaBase(Currency base, Currency impuesto);
  Currency GetBaseRetencion(Currency valor, double exento, Currency tope, bool sinTope);
  bool BaseRetencionOk(Currency base, const String& tipoRetencion, bool ofrecerContinuar);
  Currency GetBaseSalIngegral(Currency salario, double porcentaje);

  // --- Transport, fuel and document rules --------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/calc/calculations_docs.cpp.
  bool FletesOk(bool requerido, Currency flete, const String& destino, bool ofrecerContinuar);
  double PesoFlete(double pesoTotal, Currency cantidadTotal, Currency cantidadLinea);
  bool ValidaPesoTon(double peso, const String& unidad);
  bool PlacaVehOk(const String& placa);
  bool PlacaRemqOk(const String& placa, bool ofrecerContinuar);
  bool RequierePedido(const String& codigo, bool ofrecerContinuar);
  double GalonesSurtidor(double inicial, double final, double capacidad);
  double VolRectangulo(double largo, double ancho, double alto);
  double VolCilindro(double diametro, double alto);
  bool ValidaRegimen(const String& regimen, const String& tipoPersona);
  // These getters take no arguments but are not const, so they can be called only on a non-const
  // clFunc.
  String GetTipoDocNoInvent();
  String GetTipoDocFco();
  String GetTipoDocDfo();
  String GetTipoDocFcr();
  String GetTipoDocDfc();
  int16_t NivelCuentaPuc(const String& cuenta);
  bool DocQuery(const String& tipoDoc);
  // Call this before FunPrimerNombre and FunSegundoNombre, which are const and read the names this
  // call leaves in names_.
  bool SeparaNombres(const String& nombres);
  String FunPrimerNombre() const;
  String FunSegundoNombre() const;
  int32_t GetNumAutoriza(Date fecha, const String& tipoDoc, const String& rol, const String& empresa,
                         const String& sucursal, const String& usuario, const String& documento, int16_t factor = -1);

 protected:
  // queries_ is a raw, non-owning pointer, so the QueryTexts passed here must outlive this part.
  explicit Calculations(detail::QueryTexts& queries);
  // This is declared here and defined out of line because PersonNames is incomplete in this
  // header, and std::unique_ptr needs the complete type where it is destroyed.
  ~Calculations();
  Calculations(const Calculations&) = delete;
  Calculations& operator=(const Calculations&) = delete;

 private:
  // Owned by this part and freed with it.
  std::unique_ptr<detail::PersonNames> names_;
  detail::QueryTexts* queries_;
};

}  // namespace clfunc

}  // namespace brelmix
