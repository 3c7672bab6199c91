// clFunc: the properties of the date and period context, and the system's date order.
#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "dates/date_context.hpp"
#include "dates/date_texts.hpp"
#include "frame/module_state.hpp"

namespace brelmix {

// The context of a new clFunc, from the engine and SQL date-format codes of the thread's
// host settings object (failure 91 without one) and today's date. The context keeps the
// day only: its ranges are compared with dates typed without a time of day.
clfunc::Dates::Dates(detail::WorkingText& text) : context_(std::make_unique<detail::DateContext>()), text_(&text) {
  const auto& host = detail::mdTool().gObjParametros;
  if (!host) raise(errObjectNotSet);
  context_->reset(platform::clock().now().dateOnly(), host->MotorBaseDatos(), host->FormatoFechaSql());
}
clfunc::Dates::~Dates() = default;

int16_t clfunc::Dates::FecAnno() const { return context_->fecAnno; }
void clfunc::Dates::FecAnno(int16_t valor) { context_->fecAnno = valor; }
int16_t clfunc::Dates::FecMes() const { return context_->fecMes; }
void clfunc::Dates::FecMes(int16_t valor) { context_->fecMes = valor; }
Date clfunc::Dates::FecInicial() const { return context_->fecInicial; }
void clfunc::Dates::FecInicial(Date valor) { context_->fecInicial = valor; }
Date clfunc::Dates::FecFinal() const { return context_->fecFinal; }
void clfunc::Dates::FecFinal(Date valor) { context_->fecFinal = valor; }
int16_t clfunc::Dates::FecMesAnterior() const { return context_->fecMesAnterior; }
int16_t clfunc::Dates::FecMesAntConta() const { return context_->fecMesAntConta; }
int16_t clfunc::Dates::FecAnnoAnterior() const { return context_->fecAnnoAnterior; }
bool clfunc::Dates::FecRangoOk() const { return context_->fecRangoOk; }
int32_t clfunc::Dates::FecFmtFecha() const { return context_->fecFmtFecha; }
void clfunc::Dates::FecFmtFecha(int32_t valor) { context_->fecFmtFecha = valor; }
int32_t clfunc::Dates::FecFmtSql() const { return context_->fecFmtSql; }
void clfunc::Dates::FecFmtSql(int32_t valor) { context_->fecFmtSql = valor; }
int32_t clfunc::Dates::FecMotorDb() const { return context_->fecMotorDb; }
void clfunc::Dates::FecMotorDb(int32_t valor) { context_->fecMotorDb = valor; }
String clfunc::Dates::FecQryString() const { return context_->fecQryString; }
void clfunc::Dates::FecQryString(const String& valor) { context_->fecQryString = valor; }
int32_t clfunc::Dates::PerTipo() const { return context_->perTipo; }
void clfunc::Dates::PerTipo(int32_t valor) { context_->perTipo = valor; }
int32_t clfunc::Dates::PerNumero() const { return context_->perNumero; }
void clfunc::Dates::PerNumero(int32_t valor) { context_->perNumero = valor; }
String clfunc::Dates::PerNombre() const { return context_->perNombre; }
void clfunc::Dates::PerNombre(const String& valor) { context_->perNombre = valor; }
int16_t clfunc::Dates::PerMesInicial() const { return context_->perMesInicial; }
void clfunc::Dates::PerMesInicial(int16_t valor) { context_->perMesInicial = valor; }
int16_t clfunc::Dates::PerMesFinal() const { return context_->perMesFinal; }
void clfunc::Dates::PerMesFinal(int16_t valor) { context_->perMesFinal = valor; }
int16_t clfunc::Dates::PerAnnoFinal() const { return context_->perAnnoFinal; }
void clfunc::Dates::PerAnnoFinal(int16_t valor) { context_->perAnnoFinal = valor; }
int32_t clfunc::Dates::LabTotalMeses() const { return context_->labTotalMeses; }
void clfunc::Dates::LabTotalMeses(int32_t valor) { context_->labTotalMeses = valor; }
int32_t clfunc::Dates::LabRsduoIni() const { return context_->labRsduoIni; }
void clfunc::Dates::LabRsduoIni(int32_t valor) { context_->labRsduoIni = valor; }
int32_t clfunc::Dates::LabRsduoFin() const { return context_->labRsduoFin; }
void clfunc::Dates::LabRsduoFin(int32_t valor) { context_->labRsduoFin = valor; }
Date clfunc::Dates::LabFecIni() const { return context_->labFecIni; }
void clfunc::Dates::LabFecIni(Date valor) { context_->labFecIni = valor; }
Date clfunc::Dates::LabFecFin() const { return context_->labFecFin; }
void clfunc::Dates::LabFecFin(Date valor) { context_->labFecFin = valor; }
Date clfunc::Dates::LabRangoIni() const { return context_->fecInicial; }
Date clfunc::Dates::LabRangoFin() const { return context_->fecFinal; }

void clfunc::Dates::FecSetFormato() { dates::RecordDateOrder(*context_); }

}  // namespace brelmix
