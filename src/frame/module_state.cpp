#include "frame/module_state.hpp"

#include <utility>

namespace brelmix::detail {

namespace {

ModuleState& rawState() {
  thread_local ModuleState state;
  return state;
}

// The one piece of the frame that threads share: the thread whose host settings new
// threads copy. Its state is read by other threads only under the lock, and that thread
// changes its host settings only under it (HostSettingsChange). Recursive, so that a
// host's own settings object may call the library while the lock is held.
struct Sharing {
  std::recursive_mutex lock;
  const ModuleState* from = nullptr;
};

Sharing& sharing() {
  static Sharing shared;
  return shared;
}

thread_local bool sharesItsSettings = false;

std::shared_ptr<HostSettings> sharedCopy() {
  Sharing& s = sharing();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  if (!s.from) return nullptr;
  // Only the library's own kind can be copied; a host's own object stays with its thread.
  if (auto* own = dynamic_cast<const ParametrosHost*>(s.from->gObjParametros.get()))
    return std::make_shared<ParametrosHost>(*own);
  return nullptr;
}

void endSharingFrom(const ModuleState* state) {
  Sharing& s = sharing();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  if (s.from == state) s.from = nullptr;
}

// Ends the sharing when the sharing thread ends, before its state is destroyed.
struct SharingEnd {
  ~SharingEnd() { endSharingFrom(&rawState()); }
};

}  // namespace

void Main() {
  ModuleState& s = rawState();
  s.gNomModulo.clear();
  s.gMsgError.clear();
  s.gRespError = 0;
}

ModuleState& mdTool() {
  // Start-up runs once per thread, before the first object uses the state; then the
  // thread takes its copy of the shared host settings, if a thread shares them.
  thread_local bool started = false;
  ModuleState& s = rawState();
  if (!started) {
    started = true;
    Main();
    s.gObjParametros = sharedCopy();
  }
  return s;
}

HostSettingsChange::HostSettingsChange() {
  if (sharesItsSettings) lock_ = std::unique_lock<std::recursive_mutex>(sharing().lock);
}

}  // namespace brelmix::detail

namespace brelmix {

std::shared_ptr<HostSettings> threadHostSettings() { return detail::mdTool().gObjParametros; }

void setThreadHostSettings(std::shared_ptr<HostSettings> settings) {
  detail::ModuleState& state = detail::mdTool();
  {
    detail::HostSettingsChange change;
    state.gObjParametros.swap(settings);
  }
  // The object replaced is released here, after the change, whatever releasing it does.
}

void shareHostSettingsWithNewThreads(bool share) {
  detail::ModuleState& state = detail::mdTool();
  detail::Sharing& s = detail::sharing();
  if (!share) {
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    s.from = nullptr;
    return;
  }
  thread_local detail::SharingEnd end;  // made after the state, so it runs before it goes
  (void)end;
  detail::sharesItsSettings = true;
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  s.from = &state;
}

}  // namespace brelmix
