// The pending-events seam: nothing to handle by default (the core library has no event
// loop); a windowing toolkit installs its own per thread.
#include "brelmix/Events.hpp"

#include "runtime/thread_seam.hpp"

namespace brelmix {

PendingEvents::~PendingEvents() = default;

namespace {

class NoPendingEvents final : public PendingEvents {
 public:
  void process() override {}
};

using Seam = rt::detail::ThreadSeam<PendingEvents, NoPendingEvents>;

}  // namespace

namespace platform {

PendingEvents& pendingEvents() { return Seam::current(); }
void setPendingEvents(std::shared_ptr<PendingEvents> events) { Seam::install(std::move(events)); }

}  // namespace platform

void DoEvents() { platform::pendingEvents().process(); }

}  // namespace brelmix
