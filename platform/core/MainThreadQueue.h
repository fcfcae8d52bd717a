#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/Liveness.h"

namespace Tovak::Core {

// Work posted from any thread to run on the main thread. The frame loop drains it first in every
// frame, in posting order; work posted while a drain runs waits for the next drain. Work bound to
// an owner's liveness token is dropped if the owner is gone when its turn comes.
class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    void Post(LivenessToken owner, std::function<void()> work);

    // Runs what was posted before the call; an exception from one item is reported on the console
    // and the rest still run. Returns how many items ran (dropped ones excluded).
    std::size_t Drain();

    std::size_t Pending() const;

    // Blocks the calling thread until something is posted, Wake is called or the wall-clock limit
    // passes. Used only by the test driver's wait for real loopback I/O; returns whether work is pending.
    bool WaitForPost(std::chrono::milliseconds limit);
    // Ends a WaitForPost (or the next one) without posting work: I/O that ends without a post.
    void Wake();

private:
    struct Item {
        std::optional<LivenessToken> owner;
        std::function<void()> work;
    };

    void Push(Item item);

    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<Item> items_;
    int waiters_ = 0;
    bool woken_ = false;
};

}  // namespace Tovak::Core
