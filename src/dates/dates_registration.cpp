// The date and period members of clFunc, reached by name.
#include "dates/dates_registration.hpp"

#include "binding/members.hpp"
#include "brelmix/clFunc.hpp"

namespace brelmix {

void registerDateMembers(automation::Members<clFunc>& m) {
  // The date context.
  m.property(u"FecAnno", &clFunc::FecAnno, &clFunc::FecAnno);
  m.property(u"FecMes", &clFunc::FecMes, &clFunc::FecMes);
  m.property(u"FecInicial", &clFunc::FecInicial, &clFunc::FecInicial);
  m.property(u"FecFinal", &clFunc::FecFinal, &clFunc::FecFinal);
  m.readOnly(u"FecMesAnterior", &clFunc::FecMesAnterior);
  m.readOnly(u"FecMesAntConta", &clFunc::FecMesAntConta);
  m.readOnly(u"FecAnnoAnterior", &clFunc::FecAnnoAnterior);
  m.readOnly(u"FecRangoOk", &clFunc::FecRangoOk);
  m.property(u"FecFmtFecha", &clFunc::FecFmtFecha, &clFunc::FecFmtFecha);
  m.property(u"FecFmtSql", &clFunc::FecFmtSql, &clFunc::FecFmtSql);
  m.property(u"FecMotorDb", &clFunc::FecMotorDb, &clFunc::FecMotorDb);
  m.property(u"FecQryString", &clFunc::FecQryString, &clFunc::FecQryString);
  m.property(u"PerTipo", &clFunc::PerTipo, &clFunc::PerTipo);
  m.property(u"PerNumero", &clFunc::PerNumero, &clFunc::PerNumero);
  m.property(u"PerNombre", &clFunc::PerNombre, &clFunc::PerNombre);
  m.property(u"PerMesInicial", &clFunc::PerMesInicial, &clFunc::PerMesInicial);
  m.property(u"PerMesFinal", &clFunc::PerMesFinal, &clFunc::PerMesFinal);
  m.property(u"PerAnnoFinal", &clFunc::PerAnnoFinal, &clFunc::PerAnnoFinal);
  m.property(u"LabTotalMeses", &clFunc::LabTotalMeses, &clFunc::LabTotalMeses);
  m.property(u"LabRsduoIni", &clFunc::LabRsduoIni, &clFunc::LabRsduoIni);
  m.property(u"LabRsduoFin", &clFunc::LabRsduoFin, &clFunc::LabRsduoFin);
  m.property(u"LabFecIni", &clFunc::LabFecIni, &clFunc::LabFecIni);
  m.property(u"LabFecFin", &clFunc::LabFecFin, &clFunc::LabFecFin);
  m.readOnly(u"LabRangoIni", &clFunc::LabRangoIni);
  m.readOnly(u"LabRangoFin", &clFunc::LabRangoFin);
  m.method(u"FecSetFormato", &clFunc::FecSetFormato);

  // Date arithmetic.
  m.method(u"FecSumaDias", &clFunc::FecSumaDias, u"fecha", u"dias");
  m.method(u"FecSumaMeses", &clFunc::FecSumaMeses, u"fecha", u"meses");
  m.method(u"FecSumaPeriodo", &clFunc::FecSumaPeriodo, u"fecha", u"dias");
  m.method(u"FecCalcFinal", &clFunc::FecCalcFinal, u"fecha", u"meses");
  m.method(u"FecCalculaFecHora", &clFunc::FecCalculaFecHora, u"fecha", u"cantidad", u"enHoras");
  m.method(u"FecDiffDias", &clFunc::FecDiffDias, u"fecha1", u"fecha2", u"incluirDia");
  m.method(u"FecDiffAnnos", &clFunc::FecDiffAnnos, u"fecha1", u"fecha2");
  m.method(u"FecCalculaDifHoras", &clFunc::FecCalculaDifHoras, u"fecha1", u"fecha2", u"enDias");
  m.method(u"FecCalculaDifHorasFracc", &clFunc::FecCalculaDifHorasFracc, u"fecha1", u"fecha2");
  m.method(u"FecCalcVence", &clFunc::FecCalcVence, u"fecha", u"plazo", u"fechaDefecto", u"diasCalendario");
  m.method(u"FecPrimerDia", &clFunc::FecPrimerDia, u"fecha", u"mes", u"anno");
  m.method(u"FecUltimoDia", &clFunc::FecUltimoDia, u"fecha", u"mes", u"anno");
  m.method(u"GetMesAnterior", &clFunc::GetMesAnterior, u"fecha");
  m.method(u"GetAnnoAnterior", &clFunc::GetAnnoAnterior, u"fecha");
  m.method(u"FechaSemana", &clFunc::FechaSemana, u"anno", u"mes", u"semana");
  m.method(u"FecSemanaFc", &clFunc::FecSemanaFc, u"fecha", u"semanaActual", u"semanaDestino");
  m.method(u"FechaAnnoInicial", &clFunc::FechaAnnoInicial, u"fecha", u"anno", u"campo", u"mostrar");
  m.method(u"FecAnnoActual", &clFunc::FecAnnoActual, u"anno", u"annoActual", u"mostrar");
  m.method(u"FecHorasMinutos", &clFunc::FecHorasMinutos, u"fecha", u"hora");
  m.method(u"TimeToDouble", &clFunc::TimeToDouble, u"hora", u"separador");
  m.method(u"GetStringTiempo", &clFunc::GetStringTiempo, u"dias");
  m.method(u"FecPausa", &clFunc::FecPausa, u"segundos");

  // Accounting periods.
  m.method(u"FecMesName", &clFunc::FecMesName, u"mes", u"abreviado");
  m.method(u"FecIdPeriodo", &clFunc::FecIdPeriodo, u"mes", u"tipo");
  m.method(u"FecNombrePdo", &clFunc::FecNombrePdo, u"numero", u"tipo", u"abreviado");
  m.method(u"FecSperiodos", &clFunc::FecSperiodos, u"perInicial", u"perFinal", u"anno", u"annoFinal", u"tipo",
           u"comparativo");
  m.method(u"FecFmtMes", &clFunc::FecFmtMes, u"mes");
  m.method(u"FecToText", &clFunc::FecToText, u"fecha", u"formato");

  // Payroll periods.
  m.method(u"GetNumPeriodos", &clFunc::GetNumPeriodos, u"tipo");
  m.method(u"GetNomPeriodo", &clFunc::GetNomPeriodo, u"fecha", u"tipo");
  m.method(u"GetNomNextPer", &clFunc::GetNomNextPer, u"periodo", u"tipo");
  m.method(u"GetNomPerAnterior", &clFunc::GetNomPerAnterior, u"periodo", u"tipo");
  m.method(u"GetNomRango", &clFunc::GetNomRango, u"periodo", u"tipo", u"extremo");
  m.method(u"PerFindeMes", &clFunc::PerFindeMes, u"periodo", u"tipo");
  m.method(u"PerCalcFinMes", &clFunc::PerCalcFinMes, u"calcular", u"periodo", u"tipo");
  // Date and period validation.
  m.method(u"FechaOk", &clFunc::FechaOk, u"fecha", u"campo", u"minimo", u"maximo", u"requerido", u"mostrar");
  m.method(u"FecAnnoFechaOk", &clFunc::FecAnnoFechaOk, u"fecha");
  m.method(u"FecAnnoContabOk", &clFunc::FecAnnoContabOk, u"fecha", u"fechaTrabajo", u"mismoAnno");
  m.method(u"FecIntervaloOk", &clFunc::FecIntervaloOk, u"fechaInicial", u"fechaFinal", u"nombreInicial", u"nombreFinal",
           u"mostrar");
  m.method(u"FecRangoFechaOk", &clFunc::FecRangoFechaOk, u"mismoAnno");
  m.method(u"FecRangoMesOk", &clFunc::FecRangoMesOk);
  m.method(u"FecRangoAnnoOk", &clFunc::FecRangoAnnoOk, u"anno1", u"anno2", u"mostrar");
  m.method(u"FecPeriodoOk", &clFunc::FecPeriodoOk, u"periodo", u"anno", u"modo", u"mostrar");
  m.method(u"FecPeriodosOk", &clFunc::FecPeriodosOk, u"perInicial", u"perFinal", u"anno", u"annoFinal", u"tipo",
           u"comparar");
  m.method(u"FecRangoPeriodoOk", &clFunc::FecRangoPeriodoOk, u"perInicial", u"perFinal", u"annoInicial", u"annoFinal",
           u"tipo", u"distintos", u"mostrar");
  m.method(u"FecFormatoOk", &clFunc::FecFormatoOk, u"mostrar");
  m.method(u"FecDocumentoOk", &clFunc::FecDocumentoOk, u"fecha", u"fechaActual", u"modo", u"mostrar");

  // Payroll day counts and payment dates.
  m.method(u"GetDiasPeriodo", &clFunc::GetDiasPeriodo, u"periodo", u"tipo", u"fechaIngreso", u"fechaRetiro");
  m.method(u"GetDiasRestantes", &clFunc::GetDiasRestantes, u"periodo", u"tipo", u"fecha", u"porSubperiodo");
  m.method(u"GetRangoPerRestante", &clFunc::GetRangoPerRestante, u"periodo", u"tipo", u"fecha", u"porSubperiodo");
  m.method(u"CalcFechaPago", &clFunc::CalcFechaPago, u"fechaUltimoPago", u"periodicidad");
  m.method(u"GetDiasLaborales", &clFunc::GetDiasLaborales, u"fechaInicial", u"fechaFinal");

  // Context setters and month names.
  m.readOnly(u"FecMesNombre", &clFunc::FecMesNombre);
  m.readOnly(u"FecMesAntName", &clFunc::FecMesAntName);
  m.readOnly(u"FecMesAntContaName", &clFunc::FecMesAntContaName);
  m.readOnly(u"FecFmtoMes", &clFunc::FecFmtoMes);
  m.readOnly(u"FecFmtoMesAnt", &clFunc::FecFmtoMesAnt);
  m.readOnly(u"FecFmtoMesAntConta", &clFunc::FecFmtoMesAntConta);
  m.readOnly(u"FecMesAntSigla", &clFunc::FecMesAntSigla);
  m.readOnly(u"FecMesAntContaSigla", &clFunc::FecMesAntContaSigla);
  m.method(u"FecFechas", &clFunc::FecFechas, u"fechaInicial", u"fechaFinal", u"mes", u"anno", u"validar", u"mismoAnno");
  m.method(u"FecSetMesAnterior", &clFunc::FecSetMesAnterior, u"mes", u"anno", u"fecha", u"contable");
  m.method(u"FecMesesPeriodos", &clFunc::FecMesesPeriodos, u"perInicial", u"perFinal", u"anno", u"tipo",
           u"fijarFechas");
  m.method(u"SetFechaInicial", &clFunc::SetFechaInicial, u"fechaCorte", u"fechaPropuesta");
  m.method(u"ClearVarFecha", &clFunc::ClearVarFecha, u"control");
  m.document(dateDocs());
}

}  // namespace brelmix
