#pragma once
// Module state shared by every object of the library on one thread.
#include <cstdint>
#include <memory>

#include "brelmix/HostSettings.hpp"
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct ModuleState {
  String gNomModulo;        // module label shown in error reports
  String gMsgError;         // text of the last error report
  int32_t gRespError = 0;   // last report's answer: 0 retry, 1 skip, -1 abandon
  std::shared_ptr<HostSettings> gObjParametros;  // the shared host settings object
};

// This thread's state; Main runs on first use.
ModuleState& mdTool();
// Start-up: module label "", error text "", report result 0.
void Main();

}  // namespace brelmix::detail
