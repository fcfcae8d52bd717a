#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Framework {

// The null objects of the framework's interfaces that the session's screens implement, each bound only where
// nothing is bound to its interface yet: the top bar's flying-token targets.
void BindFrameworkSessionNulls(Di::Container& container);

}  // namespace Tovak::Framework
