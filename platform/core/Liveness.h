#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/IDisposable.h"

namespace Tovak::Core {

namespace Detail {

// An owner's alive flag and what is to be disposed when it dies.
struct LivenessState {
    std::atomic<bool> alive{true};
    std::mutex mutex;
    std::vector<std::shared_ptr<IDisposable>> onDeath;
};

}  // namespace Detail

// The check side of an owner's alive flag. Callbacks, posts, tasks and references to scene
// objects hold one and do nothing once it reads dead. A default token has no owner and is dead.
class LivenessToken {
public:
    LivenessToken() = default;

    bool IsAlive() const { return state_ != nullptr && state_->alive.load(std::memory_order_acquire); }
    explicit operator bool() const { return IsAlive(); }

    // Disposes the item when the owner dies (for a component, right after its destroy step), or at
    // once when it is dead already. The owner keeps the item until then.
    void DisposeOnDeath(std::shared_ptr<IDisposable> item) const;

private:
    friend class Liveness;
    explicit LivenessToken(std::shared_ptr<Detail::LivenessState> state) : state_(std::move(state)) {}

    std::shared_ptr<Detail::LivenessState> state_;
};

// The owner side: alive from construction until Kill or destruction. Killing disposes what was
// given to DisposeOnDeath, in the order it was given.
class Liveness {
public:
    Liveness() : state_(std::make_shared<Detail::LivenessState>()) {}
    ~Liveness() { Kill(); }
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    void Kill();
    bool IsAlive() const { return state_->alive.load(std::memory_order_acquire); }
    LivenessToken Token() const { return LivenessToken(state_); }

private:
    std::shared_ptr<Detail::LivenessState> state_;
};

}  // namespace Tovak::Core
