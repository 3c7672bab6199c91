// The date context's reset.
#include "dates/date_context.hpp"

namespace brelmix::detail {

void DateContext::reset(Date today, int32_t motorBaseDatos, int32_t formatoFechaSql) {
  *this = DateContext{};
  fecInicial = fecFinal = today;
  labFecIni = labFecFin = today;
  fecMotorDb = motorBaseDatos;
  fecFmtSql = formatoFechaSql;
}

}  // namespace brelmix::detail
