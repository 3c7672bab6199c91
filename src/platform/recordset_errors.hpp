#pragma once
// The failures of the data-access objects, with the numbers and Spanish texts the host
// applications know from them, raised with the source "ADODB.Recordset".
#include <cstdint>

namespace brelmix::platform {

enum RecordsetFailure : int32_t {
  kNoCurrentRecord = 3021,   // reading or moving with EOF (or BOF) true
  kItemNotFound = 3265,      // a field name or number the recordset does not have
  kObjectClosed = 3704,      // the recordset is closed
  kObjectOpen = 3705,        // opening a recordset that is open
  kProviderNotFound = 3706,  // no provider to open it
};

[[noreturn]] void raiseRecordsetFailure(RecordsetFailure failure);

}  // namespace brelmix::platform
