#pragma once
// The scripting dictionary ("Scripting.Dictionary") and the snapshot recordset with its
// fields ("ADODB.Recordset") as hosts reach them by name.
#include <string_view>

#include "binding/members.hpp"
#include "brelmix/Automation.hpp"
#include "brelmix/SnapshotRecordset.hpp"

namespace brelmix {

void registerDictionaryMembers(automation::Members<Dictionary>& m);
std::string_view dictionaryDocs();  // its documentation
void registerRecordsetMembers(automation::Members<SnapshotRecordset>& m);
std::string_view recordsetDocs();  // its documentation
void registerFieldMembers(automation::Members<RecordsetField>& m);
std::string_view fieldDocs();  // its documentation

}  // namespace brelmix
