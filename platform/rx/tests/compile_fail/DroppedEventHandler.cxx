// A handler added to an event without keeping its id or a connection can never be removed, and outlives
// whatever it captures; Add is nodiscard, so dropping its id does not compile. Built with
// VANDREL_PROBE_CONTROL, the same code keeps a scoped connection and compiles.
#include "platform/core/Event.h"

namespace Tovak::Core {

void Probe(Event<int>& scored) {
#ifdef VANDREL_PROBE_CONTROL
    EventConnection connection = scored.Connect([](int) {});
#else
    scored.Add([](int) {});
#endif
}

}  // namespace Tovak::Core
