#pragma once
// The scripting dictionary ("Scripting.Dictionary") and the snapshot recordset with its
// fields ("ADODB.Recordset") as hosts reach them by name.
#include "binding/members.hpp"
#include "brelmix/Automation.hpp"
#include "brelmix/SnapshotRecordset.hpp"

namespace brelmix {

void registerDictionaryMembers(automation::Members<Dictionary>& m);
void registerRecordsetMembers(automation::Members<SnapshotRecordset>& m);
void registerFieldMembers(automation::Members<RecordsetField>& m);

}  // namespace brelmix
