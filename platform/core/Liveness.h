#pragma once

#include <atomic>
#include <memory>

namespace Tovak::Core {

// The check side of an owner's alive flag. Callbacks, posts, tasks and references to scene
// objects hold one and do nothing once it reads dead. A default token has no owner and is dead.
class LivenessToken {
public:
    LivenessToken() = default;

    bool IsAlive() const { return state_ != nullptr && state_->load(std::memory_order_acquire); }
    explicit operator bool() const { return IsAlive(); }

private:
    friend class Liveness;
    explicit LivenessToken(std::shared_ptr<const std::atomic<bool>> state) : state_(std::move(state)) {}

    std::shared_ptr<const std::atomic<bool>> state_;
};

// The owner side: alive from construction until Kill or destruction.
class Liveness {
public:
    Liveness() : state_(std::make_shared<std::atomic<bool>>(true)) {}
    ~Liveness() { Kill(); }
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;

    void Kill() { state_->store(false, std::memory_order_release); }
    bool IsAlive() const { return state_->load(std::memory_order_acquire); }
    LivenessToken Token() const { return LivenessToken(state_); }

private:
    std::shared_ptr<std::atomic<bool>> state_;
};

}  // namespace Tovak::Core
