#pragma once
// Pending events: the host's window events waiting on this thread. Long waits of the
// library hand control to them so that the user interface stays responsive.
//
// Example:
//
//   struct CountedEvents : brelmix::PendingEvents {   // a host's event loop stands here
//     int handled = 0;
//     void process() override { ++handled; }
//   };
//   auto events = std::make_shared<CountedEvents>();
//   brelmix::platform::setPendingEvents(events);
//   brelmix::DoEvents();
//   events->handled;                                  // 1
#include <memory>

#include "brelmix/export.hpp"

namespace brelmix {

class BRELMIX_API PendingEvents {
 public:
  virtual ~PendingEvents();
  // Handles the events waiting now and returns; never blocks waiting for new ones.
  virtual void process() = 0;
};

namespace platform {
// The pending events in force on this thread (none to handle unless some were installed).
BRELMIX_API PendingEvents& pendingEvents();
// Installs pending events for this thread; nullptr restores the default, which has none.
BRELMIX_API void setPendingEvents(std::shared_ptr<PendingEvents> events);
}  // namespace platform

// Hands control to the pending events once.
BRELMIX_API void DoEvents();

}  // namespace brelmix
