#pragma once
// The field values the chart loaders read: a Null label or name is "", a Null value 0.
#include "brelmix/Recordset.hpp"
#include "brelmix/String.hpp"

namespace brelmix::charts {

// The field's text; "" for Null.
String FieldText(const Recordset& rs, StringView field);
// The field's number; 0 for Null. A value that is not a number is failure 13.
double FieldNumber(const Recordset& rs, StringView field);

}  // namespace brelmix::charts
