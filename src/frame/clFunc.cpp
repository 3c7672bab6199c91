// clFunc: creation, the reset of its working fields, and the query-state properties.
#include "brelmix/clFunc.hpp"

#include "brelmix/Clock.hpp"
#include "brelmix/Error.hpp"
#include "frame/clFuncState.hpp"
#include "frame/module_state.hpp"

namespace brelmix {

namespace {

// The clock's current date. The date context keeps the day only: its ranges are compared
// with dates typed without a time of day.
Date today() { return platform::clock().now().dateOnly(); }

// The reset that runs when a clFunc is created.
void reset(detail::clFuncState& s) {
  s.query.funQuery.clear();
  s.query.funUpdate.clear();
  s.query.funDelete.clear();
  s.query.funInsert.clear();
  s.query.funWhere.clear();
  s.query.funSeparador = u".";
  s.quitarCaracter.clear();

  auto& f = s.fechas;
  f.fecFmtFecha = 0;
  f.perTipo = 0;
  f.perNumero = 0;
  f.perMesInicial = f.perMesFinal = f.perAnnoFinal = 0;
  f.perNombre.clear();
  f.fecInicial = today();
  f.fecFinal = today();
  f.fecAnno = 0;
  f.fecMes = 0;

  const auto& host = detail::mdTool().gObjParametros;
  if (!host) raise(errObjectNotSet);
  f.fecFmtSql = host->FormatoFechaSql();
  f.fecMotorDb = host->MotorBaseDatos();

  f.fecQryString.clear();
  f.fecRangoOk = false;
  f.fecMesAnterior = f.fecMesAntConta = f.fecAnnoAnterior = 0;
  f.labTotalMeses = f.labRsduoIni = f.labRsduoFin = 0;
  f.labFecIni = today();
  f.labFecFin = today();
  s.funMsgeError.clear();
}

}  // namespace

clFunc::clFunc() : state_(std::make_unique<detail::clFuncState>()) {
  detail::mdTool().gNomModulo = u"Functions Library";
  reset(*state_);
}

clFunc::~clFunc() = default;

String clFunc::FunQuery() const { return state_->query.funQuery; }
void clFunc::FunQuery(const String& valor) { state_->query.funQuery = valor; }

}  // namespace brelmix
