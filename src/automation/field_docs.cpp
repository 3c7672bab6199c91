// The documentation of the members registered in field_registration.cpp (binding/member_doc.hpp).
#include <string_view>

#include "automation/automation_registration.hpp"

namespace brelmix {

std::string_view fieldDocs() {
  return R"doc(
fails*: A closed recordset, or one past its last record, is a failure for the caller (3704, 3021).
## Name
The field's name, as the statement gave it.
example: n = rs.Fields(0).Name
## Value
The field's value in the current record (Null for SQL NULL).
example: v = rs.Fields("Total").Value
)doc";
}

}  // namespace brelmix
