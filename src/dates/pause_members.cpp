// clFunc: a pause that lets pending events run (pause.hpp).
#include "brelmix/Clock.hpp"
#include "brelmix/Events.hpp"
#include "brelmix/clfunc/Dates.hpp"
#include "dates/pause.hpp"

namespace brelmix {

// Waits on the clock seam's timer, handing control to the pending events between short
// sleeps.
void clfunc::Dates::FecPausa(double segundos) { dates::Pause(segundos, platform::clock(), platform::pendingEvents()); }

}  // namespace brelmix
