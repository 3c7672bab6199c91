#pragma once
// The date and period context of a clFunc: the working year and month, the date range and
// whether it checked out, the previous month, the accounting period, the SQL selectors
// (date order, server date format, engine), and the payroll scratch fields.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct DateContext {
  int16_t fecAnno = 0;
  int16_t fecMes = 0;
  Date fecInicial;
  Date fecFinal;
  int16_t fecMesAnterior = 0;
  int16_t fecMesAntConta = 0;
  int16_t fecAnnoAnterior = 0;
  bool fecRangoOk = false;
  int32_t fecFmtFecha = 0;
  int32_t fecFmtSql = 0;
  int32_t fecMotorDb = 0;
  String fecQryString;
  int32_t perTipo = 0;
  int32_t perNumero = 0;
  String perNombre;
  int16_t perMesInicial = 0;
  int16_t perMesFinal = 0;
  int16_t perAnnoFinal = 0;
  int32_t labTotalMeses = 0;
  int32_t labRsduoIni = 0;
  int32_t labRsduoFin = 0;
  Date labFecIni;
  Date labFecFin;

  // The context of a new clFunc: today's range, no month, year or period, and the engine
  // and SQL date-format codes of the host settings object.
  void reset(Date today, int32_t motorBaseDatos, int32_t formatoFechaSql);
};

}  // namespace brelmix::detail
