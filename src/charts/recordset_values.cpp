#include "charts/recordset_values.hpp"

namespace brelmix::charts {

String FieldText(const Recordset& rs, StringView field) {
  const Value v = rs.field(field);
  return v.isNull() ? String() : CStr(v);
}

double FieldNumber(const Recordset& rs, StringView field) {
  const Value v = rs.field(field);
  return v.isNull() ? 0.0 : CDbl(v);
}

}  // namespace brelmix::charts
