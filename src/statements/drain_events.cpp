#include "statements/control_flow.h"

namespace kestrilon {

// Events are queued only once the event routing exists; until then the queue
// is always empty and there is nothing to run.
void Drain_Pending_Events(Run_State&) {}

} // namespace kestrilon
