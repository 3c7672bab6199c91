// The fields of a snapshot recordset as scripts reach them, with the data-access objects'
// member names.
#include "automation/automation_registration.hpp"
#include "binding/members.hpp"
#include "brelmix/SnapshotRecordset.hpp"

namespace brelmix {

void registerFieldMembers(automation::Members<RecordsetField>& m) {
  m.readOnly(u"Name", &RecordsetField::name);
  m.readOnly(u"Value", &RecordsetField::value);
  m.document(fieldDocs());
}

}  // namespace brelmix
