#pragma once
// The busy pause: a wait that keeps handing control to the host's pending window events,
// so that the screen neither freezes nor spins a core.
#include "brelmix/Clock.hpp"
#include "brelmix/Events.hpp"

namespace brelmix::dates {

// Waits until segundos seconds have passed by the clock's timer, handing control to the
// pending events before every check and sleeping on the clock between checks, at most
// 10 ms at a time. A count that is not positive (or not a number) returns at once.
void Pause(double segundos, Clock& reloj, PendingEvents& eventos);

}  // namespace brelmix::dates
