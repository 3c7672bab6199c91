#include "frame/module_state.hpp"

namespace brelmix::detail {

namespace {
ModuleState& rawState() {
  thread_local ModuleState state;
  return state;
}
}  // namespace

void Main() {
  ModuleState& s = rawState();
  s.gNomModulo.clear();
  s.gMsgError.clear();
  s.gRespError = 0;
}

ModuleState& mdTool() {
  // Start-up runs once per thread, before the first object uses the state.
  thread_local bool started = (Main(), true);
  (void)started;
  return rawState();
}

}  // namespace brelmix::detail
