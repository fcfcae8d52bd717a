#pragma once

#include <memory>

namespace Tovak::Core {

// While a scope is open on this thread, copying an owning handle (a subject, a reactive property,
// collection or dictionary, a disposable) makes a new instance instead of another handle to the same
// one: a property or collection keeps its current items, and nothing else (no subscribers, no
// subscription). The engine opens one while it copies a component, so that a copy of a template shares
// no run-time state with the template or its other copies. Outside a scope, copies of a handle share.
class FreshCopyScope {
public:
    FreshCopyScope() { ++depth_; }
    ~FreshCopyScope() { --depth_; }
    FreshCopyScope(const FreshCopyScope&) = delete;
    FreshCopyScope& operator=(const FreshCopyScope&) = delete;

    static bool IsOpen() { return depth_ > 0; }

private:
    static inline thread_local int depth_ = 0;
};

// A handle's state for a copy: the same state, or inside a FreshCopyScope the one that renew makes.
template <class State, class Renew>
std::shared_ptr<State> SharedOrFresh(const std::shared_ptr<State>& state, const Renew& renew) {
    return FreshCopyScope::IsOpen() ? renew() : state;
}

}  // namespace Tovak::Core
