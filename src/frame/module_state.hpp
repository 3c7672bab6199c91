#pragma once
// Module state shared by every object of the library on one thread.
#include <cstdint>
#include <memory>
#include <mutex>

#include "brelmix/HostSettings.hpp"
#include "brelmix/String.hpp"

namespace brelmix::detail {

struct ModuleState {
  String gNomModulo;                             // module label shown in error reports
  String gMsgError;                              // text of the last error report
  int32_t gRespError = 0;                        // last report's answer: 0 retry, 1 skip, -1 abandon
  std::shared_ptr<HostSettings> gObjParametros;  // the shared host settings object
};

// This thread's state; Main runs on first use (and a new thread takes its copy of the
// shared host settings, when a thread shares them).
ModuleState& mdTool();
// Start-up: module label "", error text "", report result 0.
void Main();

// Held while this thread changes its host settings object or what it holds. On the thread
// that shares its settings with new threads it locks them, so that a new thread copies
// them whole; on any other thread it holds nothing.
class HostSettingsChange {
 public:
  HostSettingsChange();
  HostSettingsChange(const HostSettingsChange&) = delete;
  HostSettingsChange& operator=(const HostSettingsChange&) = delete;

 private:
  std::unique_lock<std::recursive_mutex> lock_;
};

}  // namespace brelmix::detail
