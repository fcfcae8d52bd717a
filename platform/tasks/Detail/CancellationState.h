#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Tovak::Tasks::Detail {

// One registered callback. Whoever flips `claimed` first owns it: Cancel runs it, a disposal
// drops it. A node stays alive while Cancel runs it, even when it is disposed meanwhile.
struct CancellationCallback {
    std::function<void()> callback;
    std::atomic<bool> claimed{false};
};

// The shared state behind a source and its tokens. The flag may be read from any thread;
// callbacks run on the thread that cancels, in registration order.
class CancellationState {
public:
    bool IsCancellationRequested() const { return cancelled_.load(std::memory_order_acquire); }

    // Runs every callback registered before the call; one that throws is reported on the console
    // and the rest still run. Later calls do nothing.
    void Cancel();

    // Runs the callback at once (and returns null) when cancellation was already requested.
    std::shared_ptr<CancellationCallback> Register(std::function<void()> callback);
    void Unregister(const std::shared_ptr<CancellationCallback>& node);

private:
    mutable std::mutex mutex_;
    std::atomic<bool> cancelled_{false};
    std::vector<std::shared_ptr<CancellationCallback>> callbacks_;
};

}  // namespace Tovak::Tasks::Detail
