#pragma once

#include <utility>

namespace Tovak::Engine {

// A member that a copy of its component starts afresh (default-built) instead of copying: run-time state
// such as cancellation sources, events and caches. It lets the component keep its implicit copy constructor,
// which templates copy components with.
template <class T>
class NotCopied {
public:
    NotCopied() = default;
    template <class... Args>
    explicit NotCopied(std::in_place_t, Args&&... args) : value_(std::forward<Args>(args)...) {}
    NotCopied(const NotCopied&) : value_() {}
    NotCopied& operator=(const NotCopied&) { return *this; }

    T& Get() { return value_; }
    const T& Get() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }
    T& operator*() { return value_; }
    const T& operator*() const { return value_; }

private:
    T value_{};
};

}  // namespace Tovak::Engine
