#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::HostApplication {

// The host feature's null objects for the session, each bound only where nothing is bound to its interface
// yet: the watched room's model and host mode's stream control.
void BindHostNulls(Di::Container& container);

}  // namespace Tovak::HostApplication
