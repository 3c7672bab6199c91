// The snapshot recordset as scripts reach it: "ADODB.Recordset", with the data-access
// objects' member names.
#include "automation/automation_registration.hpp"
#include "binding/members.hpp"
#include "brelmix/SnapshotRecordset.hpp"

namespace brelmix {

void registerRecordsetMembers(automation::Members<SnapshotRecordset>& m) {
  using automation::opt;
  m.method(u"Open", &SnapshotRecordset::Open, u"Source", u"ActiveConnection", opt(u"CursorType", int32_t{-1}),
           opt(u"LockType", int32_t{-1}), opt(u"Options", int32_t{-1}));
  m.readOnly(u"EOF", &SnapshotRecordset::eof);
  m.readOnly(u"BOF", &SnapshotRecordset::bof);
  m.readOnly(u"RecordCount", &SnapshotRecordset::RecordCount);
  m.method(u"MoveFirst", &SnapshotRecordset::moveFirst);
  m.method(u"MoveNext", &SnapshotRecordset::moveNext);
  m.readOnly(u"Fields", &SnapshotRecordset::Fields, u"Index");
  m.method(u"Clone", &SnapshotRecordset::Clone, opt(u"LockType", int32_t{-1}));
  m.method(u"Close", &SnapshotRecordset::Close);
  m.readOnly(u"State", &SnapshotRecordset::State);
  m.document(recordsetDocs());
}

}  // namespace brelmix
