// clFunc: the properties of the date and period context, and the system's date order.
#include "brelmix/clFunc.hpp"
#include "frame/clFuncState.hpp"
#include "runtime/date_text.hpp"
#include "runtime/text_rules.hpp"

namespace brelmix {

int16_t clFunc::FecAnno() const { return state_->fechas.fecAnno; }
void clFunc::FecAnno(int16_t valor) { state_->fechas.fecAnno = valor; }
int16_t clFunc::FecMes() const { return state_->fechas.fecMes; }
void clFunc::FecMes(int16_t valor) { state_->fechas.fecMes = valor; }
Date clFunc::FecInicial() const { return state_->fechas.fecInicial; }
void clFunc::FecInicial(Date valor) { state_->fechas.fecInicial = valor; }
Date clFunc::FecFinal() const { return state_->fechas.fecFinal; }
void clFunc::FecFinal(Date valor) { state_->fechas.fecFinal = valor; }
int16_t clFunc::FecMesAnterior() const { return state_->fechas.fecMesAnterior; }
int16_t clFunc::FecMesAntConta() const { return state_->fechas.fecMesAntConta; }
int16_t clFunc::FecAnnoAnterior() const { return state_->fechas.fecAnnoAnterior; }
bool clFunc::FecRangoOk() const { return state_->fechas.fecRangoOk; }
int32_t clFunc::FecFmtFecha() const { return state_->fechas.fecFmtFecha; }
void clFunc::FecFmtFecha(int32_t valor) { state_->fechas.fecFmtFecha = valor; }
int32_t clFunc::FecFmtSql() const { return state_->fechas.fecFmtSql; }
void clFunc::FecFmtSql(int32_t valor) { state_->fechas.fecFmtSql = valor; }
int32_t clFunc::FecMotorDb() const { return state_->fechas.fecMotorDb; }
void clFunc::FecMotorDb(int32_t valor) { state_->fechas.fecMotorDb = valor; }
String clFunc::FecQryString() const { return state_->fechas.fecQryString; }
void clFunc::FecQryString(const String& valor) { state_->fechas.fecQryString = valor; }
int32_t clFunc::PerTipo() const { return state_->fechas.perTipo; }
void clFunc::PerTipo(int32_t valor) { state_->fechas.perTipo = valor; }
int32_t clFunc::PerNumero() const { return state_->fechas.perNumero; }
void clFunc::PerNumero(int32_t valor) { state_->fechas.perNumero = valor; }
String clFunc::PerNombre() const { return state_->fechas.perNombre; }
void clFunc::PerNombre(const String& valor) { state_->fechas.perNombre = valor; }
int16_t clFunc::PerMesInicial() const { return state_->fechas.perMesInicial; }
void clFunc::PerMesInicial(int16_t valor) { state_->fechas.perMesInicial = valor; }
int16_t clFunc::PerMesFinal() const { return state_->fechas.perMesFinal; }
void clFunc::PerMesFinal(int16_t valor) { state_->fechas.perMesFinal = valor; }
int16_t clFunc::PerAnnoFinal() const { return state_->fechas.perAnnoFinal; }
void clFunc::PerAnnoFinal(int16_t valor) { state_->fechas.perAnnoFinal = valor; }
int32_t clFunc::LabTotalMeses() const { return state_->fechas.labTotalMeses; }
void clFunc::LabTotalMeses(int32_t valor) { state_->fechas.labTotalMeses = valor; }
int32_t clFunc::LabRsduoIni() const { return state_->fechas.labRsduoIni; }
void clFunc::LabRsduoIni(int32_t valor) { state_->fechas.labRsduoIni = valor; }
int32_t clFunc::LabRsduoFin() const { return state_->fechas.labRsduoFin; }
void clFunc::LabRsduoFin(int32_t valor) { state_->fechas.labRsduoFin = valor; }
Date clFunc::LabFecIni() const { return state_->fechas.labFecIni; }
void clFunc::LabFecIni(Date valor) { state_->fechas.labFecIni = valor; }
Date clFunc::LabFecFin() const { return state_->fechas.labFecFin; }
void clFunc::LabFecFin(Date valor) { state_->fechas.labFecFin = valor; }
Date clFunc::LabRangoIni() const { return state_->fechas.fecInicial; }
Date clFunc::LabRangoFin() const { return state_->fechas.fecFinal; }

// 30 December 1999 in the short-date form: a text that opens with "12" writes the month
// first.
void clFunc::FecSetFormato() {
  auto& f = state_->fechas;
  f.fecFmtFecha = 0;
  const String muestra = rt::Trim(rt::ShortDateText(Date::fromParts(1999, 12, 30)));
  if (rt::Left(muestra, 2) == u"12") f.fecFmtFecha = 1;
}

}  // namespace brelmix
