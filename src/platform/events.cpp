// The pending-events seam: nothing to handle by default (the core library has no event
// loop); a windowing toolkit installs its own per thread.
#include "brelmix/Events.hpp"

namespace brelmix {

PendingEvents::~PendingEvents() = default;

namespace {

class NoPendingEvents final : public PendingEvents {
 public:
  void process() override {}
};

std::shared_ptr<PendingEvents>& installedEvents() {
  thread_local std::shared_ptr<PendingEvents> events;
  return events;
}

}  // namespace

namespace platform {

PendingEvents& pendingEvents() {
  if (auto& events = installedEvents()) return *events;
  thread_local NoPendingEvents none;
  return none;
}

void setPendingEvents(std::shared_ptr<PendingEvents> events) { installedEvents() = std::move(events); }

}  // namespace platform

void DoEvents() { platform::pendingEvents().process(); }

}  // namespace brelmix
