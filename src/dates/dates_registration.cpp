// The date and period members of clFunc, reached by name.
#include "dates/dates_registration.hpp"
#include "brelmix/clfunc/Dates.hpp"

#include "binding/members.hpp"

namespace brelmix {

using clfunc::Dates;

void registerDateMembers(automation::Members<clFunc>& m) {
  // The date context.
  m.property(u"FecAnno", &Dates::FecAnno, &Dates::FecAnno);
  m.property(u"FecMes", &Dates::FecMes, &Dates::FecMes);
  m.property(u"FecInicial", &Dates::FecInicial, &Dates::FecInicial);
  m.property(u"FecFinal", &Dates::FecFinal, &Dates::FecFinal);
  m.readOnly(u"FecMesAnterior", &Dates::FecMesAnterior);
  m.readOnly(u"FecMesAntConta", &Dates::FecMesAntConta);
  m.readOnly(u"FecAnnoAnterior", &Dates::FecAnnoAnterior);
  m.readOnly(u"FecRangoOk", &Dates::FecRangoOk);
  m.property(u"FecFmtFecha", &Dates::FecFmtFecha, &Dates::FecFmtFecha);
  m.property(u"FecFmtSql", &Dates::FecFmtSql, &Dates::FecFmtSql);
  m.property(u"FecMotorDb", &Dates::FecMotorDb, &Dates::FecMotorDb);
  m.property(u"FecQryString", &Dates::FecQryString, &Dates::FecQryString);
  m.property(u"PerTipo", &Dates::PerTipo, &Dates::PerTipo);
  m.property(u"PerNumero", &Dates::PerNumero, &Dates::PerNumero);
  m.property(u"PerNombre", &Dates::PerNombre, &Dates::PerNombre);
  m.property(u"PerMesInicial", &Dates::PerMesInicial, &Dates::PerMesInicial);
  m.property(u"PerMesFinal", &Dates::PerMesFinal, &Dates::PerMesFinal);
  m.property(u"PerAnnoFinal", &Dates::PerAnnoFinal, &Dates::PerAnnoFinal);
  m.property(u"LabTotalMeses", &Dates::LabTotalMeses, &Dates::LabTotalMeses);
  m.property(u"LabRsduoIni", &Dates::LabRsduoIni, &Dates::LabRsduoIni);
  m.property(u"LabRsduoFin", &Dates::LabRsduoFin, &Dates::LabRsduoFin);
  m.property(u"LabFecIni", &Dates::LabFecIni, &Dates::LabFecIni);
  m.property(u"LabFecFin", &Dates::LabFecFin, &Dates::LabFecFin);
  m.readOnly(u"LabRangoIni", &Dates::LabRangoIni);
  m.readOnly(u"LabRangoFin", &Dates::LabRangoFin);
  m.method(u"FecSetFormato", &Dates::FecSetFormato);

  // Date arithmetic.
  m.method(u"FecSumaDias", &Dates::FecSumaDias, u"fecha", u"dias");
  m.method(u"FecSumaMeses", &Dates::FecSumaMeses, u"fecha", u"meses");
  m.method(u"FecSumaPeriodo", &Dates::FecSumaPeriodo, u"fecha", u"dias");
  m.method(u"FecCalcFinal", &Dates::FecCalcFinal, u"fecha", u"meses");
  m.method(u"FecCalculaFecHora", &Dates::FecCalculaFecHora, u"fecha", u"cantidad", u"enHoras");
  m.method(u"FecDiffDias", &Dates::FecDiffDias, u"fecha1", u"fecha2", u"incluirDia");
  m.method(u"FecDiffAnnos", &Dates::FecDiffAnnos, u"fecha1", u"fecha2");
  m.method(u"FecCalculaDifHoras", &Dates::FecCalculaDifHoras, u"fecha1", u"fecha2", u"enDias");
  m.method(u"FecCalculaDifHorasFracc", &Dates::FecCalculaDifHorasFracc, u"fecha1", u"fecha2");
  m.method(u"FecCalcVence", &Dates::FecCalcVence, u"fecha", u"plazo", u"fechaDefecto", u"diasCalendario");
  m.method(u"FecPrimerDia", &Dates::FecPrimerDia, u"fecha", u"mes", u"anno");
  m.method(u"FecUltimoDia", &Dates::FecUltimoDia, u"fecha", u"mes", u"anno");
  m.method(u"GetMesAnterior", &Dates::GetMesAnterior, u"fecha");
  m.method(u"GetAnnoAnterior", &Dates::GetAnnoAnterior, u"fecha");
  m.method(u"FechaSemana", &Dates::FechaSemana, u"anno", u"mes", u"semana");
  m.method(u"FecSemanaFc", &Dates::FecSemanaFc, u"fecha", u"semanaActual", u"semanaDestino");
  m.method(u"FechaAnnoInicial", &Dates::FechaAnnoInicial, u"fecha", u"anno", u"campo", u"mostrar");
  m.method(u"FecAnnoActual", &Dates::FecAnnoActual, u"anno", u"annoActual", u"mostrar");
  m.method(u"FecHorasMinutos", &Dates::FecHorasMinutos, u"fecha", u"hora");
  m.method(u"TimeToDouble", &Dates::TimeToDouble, u"hora", u"separador");
  m.method(u"GetStringTiempo", &Dates::GetStringTiempo, u"dias");
  m.method(u"FecPausa", &Dates::FecPausa, u"segundos");

  // Accounting periods.
  m.method(u"FecMesName", &Dates::FecMesName, u"mes", u"abreviado");
  m.method(u"FecIdPeriodo", &Dates::FecIdPeriodo, u"mes", u"tipo");
  m.method(u"FecNombrePdo", &Dates::FecNombrePdo, u"numero", u"tipo", u"abreviado");
  m.method(u"FecSperiodos", &Dates::FecSperiodos, u"perInicial", u"perFinal", u"anno", u"annoFinal", u"tipo",
           u"comparativo");
  m.method(u"FecFmtMes", &Dates::FecFmtMes, u"mes");
  m.method(u"FecToText", &Dates::FecToText, u"fecha", u"formato");

  // Payroll periods.
  m.method(u"GetNumPeriodos", &Dates::GetNumPeriodos, u"tipo");
  m.method(u"GetNomPeriodo", &Dates::GetNomPeriodo, u"fecha", u"tipo");
  m.method(u"GetNomNextPer", &Dates::GetNomNextPer, u"periodo", u"tipo");
  m.method(u"GetNomPerAnterior", &Dates::GetNomPerAnterior, u"periodo", u"tipo");
  m.method(u"GetNomRango", &Dates::GetNomRango, u"periodo", u"tipo", u"extremo");
  m.method(u"PerFindeMes", &Dates::PerFindeMes, u"periodo", u"tipo");
  m.method(u"PerCalcFinMes", &Dates::PerCalcFinMes, u"calcular", u"periodo", u"tipo");
  // Date and period validation.
  m.method(u"FechaOk", &Dates::FechaOk, u"fecha", u"campo", u"minimo", u"maximo", u"requerido", u"mostrar");
  m.method(u"FecAnnoFechaOk", &Dates::FecAnnoFechaOk, u"fecha");
  m.method(u"FecAnnoContabOk", &Dates::FecAnnoContabOk, u"fecha", u"fechaTrabajo", u"mismoAnno");
  m.method(u"FecIntervaloOk", &Dates::FecIntervaloOk, u"fechaInicial", u"fechaFinal", u"nombreInicial", u"nombreFinal",
           u"mostrar");
  m.method(u"FecRangoFechaOk", &Dates::FecRangoFechaOk, u"mismoAnno");
  m.method(u"FecRangoMesOk", &Dates::FecRangoMesOk);
  m.method(u"FecRangoAnnoOk", &Dates::FecRangoAnnoOk, u"anno1", u"anno2", u"mostrar");
  m.method(u"FecPeriodoOk", &Dates::FecPeriodoOk, u"periodo", u"anno", u"modo", u"mostrar");
  m.method(u"FecPeriodosOk", &Dates::FecPeriodosOk, u"perInicial", u"perFinal", u"anno", u"annoFinal", u"tipo",
           u"comparar");
  m.method(u"FecRangoPeriodoOk", &Dates::FecRangoPeriodoOk, u"perInicial", u"perFinal", u"annoInicial", u"annoFinal",
           u"tipo", u"distintos", u"mostrar");
  m.method(u"FecFormatoOk", &Dates::FecFormatoOk, u"mostrar");
  m.method(u"FecDocumentoOk", &Dates::FecDocumentoOk, u"fecha", u"fechaActual", u"modo", u"mostrar");

  // Payroll day counts and payment dates.
  m.method(u"GetDiasPeriodo", &Dates::GetDiasPeriodo, u"periodo", u"tipo", u"fechaIngreso", u"fechaRetiro");
  m.method(u"GetDiasRestantes", &Dates::GetDiasRestantes, u"periodo", u"tipo", u"fecha", u"porSubperiodo");
  m.method(u"GetRangoPerRestante", &Dates::GetRangoPerRestante, u"periodo", u"tipo", u"fecha", u"porSubperiodo");
  m.method(u"CalcFechaPago", &Dates::CalcFechaPago, u"fechaUltimoPago", u"periodicidad");
  m.method(u"GetDiasLaborales", &Dates::GetDiasLaborales, u"fechaInicial", u"fechaFinal");

  // Context setters and month names.
  m.readOnly(u"FecMesNombre", &Dates::FecMesNombre);
  m.readOnly(u"FecMesAntName", &Dates::FecMesAntName);
  m.readOnly(u"FecMesAntContaName", &Dates::FecMesAntContaName);
  m.readOnly(u"FecFmtoMes", &Dates::FecFmtoMes);
  m.readOnly(u"FecFmtoMesAnt", &Dates::FecFmtoMesAnt);
  m.readOnly(u"FecFmtoMesAntConta", &Dates::FecFmtoMesAntConta);
  m.readOnly(u"FecMesAntSigla", &Dates::FecMesAntSigla);
  m.readOnly(u"FecMesAntContaSigla", &Dates::FecMesAntContaSigla);
  m.method(u"FecFechas", &Dates::FecFechas, u"fechaInicial", u"fechaFinal", u"mes", u"anno", u"validar", u"mismoAnno");
  m.method(u"FecSetMesAnterior", &Dates::FecSetMesAnterior, u"mes", u"anno", u"fecha", u"contable");
  m.method(u"FecMesesPeriodos", &Dates::FecMesesPeriodos, u"perInicial", u"perFinal", u"anno", u"tipo", u"fijarFechas");
  m.method(u"SetFechaInicial", &Dates::SetFechaInicial, u"fechaCorte", u"fechaPropuesta");
  m.method(u"ClearVarFecha", &Dates::ClearVarFecha, u"control");
  m.document(dateDocs());
}

}  // namespace brelmix
