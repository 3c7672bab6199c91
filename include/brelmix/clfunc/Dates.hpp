#pragma once
// clFunc's dates and periods: the date context (the working year and month, the date
// range, the accounting period, the SQL selectors and the payroll fields), date arithmetic,
// accounting and payroll periods, date validation, payroll day counts and the context's
// setters.
//
// A part of clFunc (brelmix/clFunc.hpp), which is made of one part per subsystem; a part
// is made only by that composition.
#include <cstdint>
#include <memory>

#include "brelmix/Date.hpp"
#include "brelmix/Object.hpp"
#include "brelmix/String.hpp"
#include "brelmix/export.hpp"

namespace brelmix {

namespace detail {
struct DateContext;
struct WorkingText;
}  // namespace detail

namespace clfunc {

class BRELMIX_API Dates {
 public:
  // --- Dates and periods -------------------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  // The date context.
  int16_t FecAnno() const;
  void FecAnno(int16_t valor);
  int16_t FecMes() const;
  void FecMes(int16_t valor);
  Date FecInicial() const;
  void FecInicial(Date valor);
  Date FecFinal() const;
  void FecFinal(Date valor);
  int16_t FecMesAnterior() const;
  int16_t FecMesAntConta() const;
  int16_t FecAnnoAnterior() const;
  bool FecRangoOk() const;
  int32_t FecFmtFecha() const;
  void FecFmtFecha(int32_t valor);
  int32_t FecFmtSql() const;
  void FecFmtSql(int32_t valor);
  int32_t FecMotorDb() const;
  void FecMotorDb(int32_t valor);
  String FecQryString() const;
  void FecQryString(const String& valor);
  int32_t PerTipo() const;
  void PerTipo(int32_t valor);
  int32_t PerNumero() const;
  void PerNumero(int32_t valor);
  String PerNombre() const;
  void PerNombre(const String& valor);
  int16_t PerMesInicial() const;
  void PerMesInicial(int16_t valor);
  int16_t PerMesFinal() const;
  void PerMesFinal(int16_t valor);
  int16_t PerAnnoFinal() const;
  void PerAnnoFinal(int16_t valor);
  int32_t LabTotalMeses() const;
  void LabTotalMeses(int32_t valor);
  int32_t LabRsduoIni() const;
  void LabRsduoIni(int32_t valor);
  int32_t LabRsduoFin() const;
  void LabRsduoFin(int32_t valor);
  Date LabFecIni() const;
  void LabFecIni(Date valor);
  Date LabFecFin() const;
  void LabFecFin(Date valor);
  Date LabRangoIni() const;
  Date LabRangoFin() const;
  void FecSetFormato();

  // Date arithmetic.
  Date FecSumaDias(Date fecha, int16_t dias);
  Date FecSumaMeses(Date fecha, int32_t meses);
  Date FecSumaPeriodo(Date fecha, int16_t dias);
  Date FecCalcFinal(Date fecha, int32_t meses);
  Date FecCalculaFecHora(Date fecha, int16_t cantidad, bool enHoras);
  int32_t FecDiffDias(Date fecha1, Date fecha2, bool incluirDia);
  int32_t FecDiffAnnos(Date fecha1, Date fecha2);
  int32_t FecCalculaDifHoras(Date fecha1, Date fecha2, bool enDias);
  double FecCalculaDifHorasFracc(Date fecha1, Date fecha2);
  String FecCalcVence(Date fecha, const String& plazo, Date fechaDefecto, bool diasCalendario);
  Date FecPrimerDia(Date fecha, int16_t mes, int16_t anno);
  Date FecUltimoDia(Date fecha, int16_t mes, int16_t anno);
  int32_t GetMesAnterior(Date fecha);
  int32_t GetAnnoAnterior(Date fecha);
  Date FechaSemana(int16_t anno, int16_t mes, int16_t semana);
  Date FecSemanaFc(Date fecha, int32_t semanaActual, int32_t semanaDestino);
  bool FechaAnnoInicial(Date fecha, int16_t anno, const String& campo, bool mostrar);
  bool FecAnnoActual(int32_t anno, int32_t annoActual, bool mostrar);
  Date FecHorasMinutos(Date fecha, const String& hora);
  double TimeToDouble(const String& hora, const String& separador);
  String GetStringTiempo(int32_t dias);
  void FecPausa(double segundos);

  // Accounting periods and their names.
  String FecMesName(int32_t mes, bool abreviado);
  int32_t FecIdPeriodo(int16_t mes, int32_t tipo);
  String FecNombrePdo(int16_t numero, int32_t tipo, bool abreviado);
  String FecSperiodos(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                      bool comparativo);
  String FecFmtMes(int16_t mes);
  String FecToText(const String& fecha, const String& formato);

  // Payroll periods.
  int32_t GetNumPeriodos(const String& tipo);
  String GetNomPeriodo(Date fecha, const String& tipo);
  String GetNomNextPer(const String& periodo, const String& tipo);
  String GetNomPerAnterior(const String& periodo, const String& tipo);
  Date GetNomRango(const String& periodo, const String& tipo, int16_t extremo);
  bool PerFindeMes(const String& periodo, const String& tipo);
  bool PerCalcFinMes(bool calcular, const String& periodo, const String& tipo);

  // --- Date and period validation ----------------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  bool FechaOk(const String& fecha, const String& campo, const String& minimo, const String& maximo, bool requerido,
               bool mostrar);
  bool FecAnnoFechaOk(Date fecha);
  bool FecAnnoContabOk(Date fecha, Date fechaTrabajo, bool mismoAnno);
  bool FecIntervaloOk(const String& fechaInicial, const String& fechaFinal, const String& nombreInicial,
                      const String& nombreFinal, bool mostrar);
  void FecRangoFechaOk(bool mismoAnno);
  bool FecRangoMesOk();
  bool FecRangoAnnoOk(int16_t anno1, int16_t anno2, bool mostrar);
  bool FecPeriodoOk(int16_t periodo, const String& anno, int32_t modo, bool mostrar);
  bool FecPeriodosOk(int16_t perInicial, int16_t perFinal, int16_t anno, int16_t annoFinal, int32_t tipo,
                     bool comparar);
  bool FecRangoPeriodoOk(int16_t perInicial, int16_t perFinal, int16_t annoInicial, int16_t annoFinal, int32_t tipo,
                         bool distintos, bool mostrar);
  bool FecFormatoOk(bool mostrar);
  bool FecDocumentoOk(Date fecha, Date fechaActual, const String& modo, bool mostrar);

  // --- Payroll day counts and payment dates ------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  int32_t GetDiasPeriodo(const String& periodo, const String& tipo, const String& fechaIngreso,
                         const String& fechaRetiro);
  int32_t GetDiasRestantes(const String& periodo, const String& tipo, const String& fecha, bool porSubperiodo);
  void GetRangoPerRestante(const String& periodo, const String& tipo, const String& fecha, bool porSubperiodo);
  Date CalcFechaPago(Date fechaUltimoPago, const String& periodicidad);
  int32_t GetDiasLaborales(const String& fechaInicial, const String& fechaFinal);

  // --- Date context setters and month names ------------------------------------------
  // Documented in docs/reference/clFunc.md, from src/dates/dates_docs.cpp.
  String FecMesNombre() const;
  String FecMesAntName() const;
  String FecMesAntContaName() const;
  String FecFmtoMes() const;
  String FecFmtoMesAnt() const;
  String FecFmtoMesAntConta() const;
  String FecMesAntSigla() const;
  String FecMesAntContaSigla() const;
  void FecFechas(const String& fechaInicial, const String& fechaFinal, int16_t mes, int16_t anno, bool validar,
                 bool mismoAnno);
  void FecSetMesAnterior(int32_t mes, int32_t anno, const String& fecha, bool contable);
  void FecMesesPeriodos(int16_t perInicial, int16_t perFinal, int16_t anno, int32_t tipo, bool fijarFechas);
  Date SetFechaInicial(Date fechaCorte, const String& fechaPropuesta);
  void ClearVarFecha(const std::shared_ptr<Object>& control);

 protected:
  // Fails with 91 (object not set) when no host settings object exists on this thread: the
  // context takes its engine and SQL date-format codes from it, and today from the clock.
  explicit Dates(detail::WorkingText& text);
  ~Dates();
  Dates(const Dates&) = delete;
  Dates& operator=(const Dates&) = delete;

  // For the composition, which gives these fields to the parts that read or write them.
  detail::DateContext& dateContext() const { return *context_; }

 private:
  std::unique_ptr<detail::DateContext> context_;
  detail::WorkingText* text_;
};

}  // namespace clfunc

}  // namespace brelmix
