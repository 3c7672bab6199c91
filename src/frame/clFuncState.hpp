#pragma once
// The working fields of one clFunc, grouped by the subsystem that owns them.
#include <cstdint>

#include "brelmix/Date.hpp"
#include "brelmix/String.hpp"

namespace brelmix::detail {

// Query texts and the decimal separator (query building, number formats).
struct QueryState {
  String funQuery;       // working text, shared scratch of many members
  String funWhere;       // criteria text
  String funUpdate;
  String funDelete;
  String funInsert;
  String funSeparador = u".";
  String funQryTable;
  String funQryNumero;
  String funQryTipo;
};

// The split amount of NumeroSeparaDec / NumeroFmtPlano.
struct AmountState {
  String funValor;
  String funDecimales;
};

// The date and period context.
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
};

struct clFuncState {
  QueryState query;
  AmountState amount;
  DateContext fechas;
  String quitarCaracter;  // scratch text of QuitarCaracter
  String funMsgeError;    // validation text
  String fileRuta;
  String fileNombre;
  String funPrimerNombre;
  String funSegundoNombre;
};

}  // namespace brelmix::detail
