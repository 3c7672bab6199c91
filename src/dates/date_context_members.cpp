// clFunc: the properties of the date and period context, and the system's date order.
#include "brelmix/clFunc.hpp"
#include "dates/date_context.hpp"
#include "dates/date_texts.hpp"

namespace brelmix {

int16_t clFunc::FecAnno() const { return slice<detail::DateContext>().fecAnno; }
void clFunc::FecAnno(int16_t valor) { slice<detail::DateContext>().fecAnno = valor; }
int16_t clFunc::FecMes() const { return slice<detail::DateContext>().fecMes; }
void clFunc::FecMes(int16_t valor) { slice<detail::DateContext>().fecMes = valor; }
Date clFunc::FecInicial() const { return slice<detail::DateContext>().fecInicial; }
void clFunc::FecInicial(Date valor) { slice<detail::DateContext>().fecInicial = valor; }
Date clFunc::FecFinal() const { return slice<detail::DateContext>().fecFinal; }
void clFunc::FecFinal(Date valor) { slice<detail::DateContext>().fecFinal = valor; }
int16_t clFunc::FecMesAnterior() const { return slice<detail::DateContext>().fecMesAnterior; }
int16_t clFunc::FecMesAntConta() const { return slice<detail::DateContext>().fecMesAntConta; }
int16_t clFunc::FecAnnoAnterior() const { return slice<detail::DateContext>().fecAnnoAnterior; }
bool clFunc::FecRangoOk() const { return slice<detail::DateContext>().fecRangoOk; }
int32_t clFunc::FecFmtFecha() const { return slice<detail::DateContext>().fecFmtFecha; }
void clFunc::FecFmtFecha(int32_t valor) { slice<detail::DateContext>().fecFmtFecha = valor; }
int32_t clFunc::FecFmtSql() const { return slice<detail::DateContext>().fecFmtSql; }
void clFunc::FecFmtSql(int32_t valor) { slice<detail::DateContext>().fecFmtSql = valor; }
int32_t clFunc::FecMotorDb() const { return slice<detail::DateContext>().fecMotorDb; }
void clFunc::FecMotorDb(int32_t valor) { slice<detail::DateContext>().fecMotorDb = valor; }
String clFunc::FecQryString() const { return slice<detail::DateContext>().fecQryString; }
void clFunc::FecQryString(const String& valor) { slice<detail::DateContext>().fecQryString = valor; }
int32_t clFunc::PerTipo() const { return slice<detail::DateContext>().perTipo; }
void clFunc::PerTipo(int32_t valor) { slice<detail::DateContext>().perTipo = valor; }
int32_t clFunc::PerNumero() const { return slice<detail::DateContext>().perNumero; }
void clFunc::PerNumero(int32_t valor) { slice<detail::DateContext>().perNumero = valor; }
String clFunc::PerNombre() const { return slice<detail::DateContext>().perNombre; }
void clFunc::PerNombre(const String& valor) { slice<detail::DateContext>().perNombre = valor; }
int16_t clFunc::PerMesInicial() const { return slice<detail::DateContext>().perMesInicial; }
void clFunc::PerMesInicial(int16_t valor) { slice<detail::DateContext>().perMesInicial = valor; }
int16_t clFunc::PerMesFinal() const { return slice<detail::DateContext>().perMesFinal; }
void clFunc::PerMesFinal(int16_t valor) { slice<detail::DateContext>().perMesFinal = valor; }
int16_t clFunc::PerAnnoFinal() const { return slice<detail::DateContext>().perAnnoFinal; }
void clFunc::PerAnnoFinal(int16_t valor) { slice<detail::DateContext>().perAnnoFinal = valor; }
int32_t clFunc::LabTotalMeses() const { return slice<detail::DateContext>().labTotalMeses; }
void clFunc::LabTotalMeses(int32_t valor) { slice<detail::DateContext>().labTotalMeses = valor; }
int32_t clFunc::LabRsduoIni() const { return slice<detail::DateContext>().labRsduoIni; }
void clFunc::LabRsduoIni(int32_t valor) { slice<detail::DateContext>().labRsduoIni = valor; }
int32_t clFunc::LabRsduoFin() const { return slice<detail::DateContext>().labRsduoFin; }
void clFunc::LabRsduoFin(int32_t valor) { slice<detail::DateContext>().labRsduoFin = valor; }
Date clFunc::LabFecIni() const { return slice<detail::DateContext>().labFecIni; }
void clFunc::LabFecIni(Date valor) { slice<detail::DateContext>().labFecIni = valor; }
Date clFunc::LabFecFin() const { return slice<detail::DateContext>().labFecFin; }
void clFunc::LabFecFin(Date valor) { slice<detail::DateContext>().labFecFin = valor; }
Date clFunc::LabRangoIni() const { return slice<detail::DateContext>().fecInicial; }
Date clFunc::LabRangoFin() const { return slice<detail::DateContext>().fecFinal; }

void clFunc::FecSetFormato() { dates::RecordDateOrder(slice<detail::DateContext>()); }

}  // namespace brelmix
