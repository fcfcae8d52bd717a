/*
 * Answers id requests through the main-thread queue or from a held list, counting even those
 * without a callback.
 */
#include "platform/native/testing/FakeAdvertisingId.h"

#include "platform/core/FrameLoop.h"

namespace Tovak::Native {

void FakeAdvertisingId::GetAdvertisingId(Core::LivenessToken owner, ResultCallback onResult) {
    ++requestCount_;
    if (!onResult) {
        return;
    }
    if (deferred_) {
        pending_.push_back({std::move(owner), std::move(onResult)});
        return;
    }
    // The result is copied now, so a later SetResult changes only held requests.
    Core::PostToMainThread(std::move(owner),
                           [onResult = std::move(onResult), result = result_] { onResult(result); });
}

std::size_t FakeAdvertisingId::Complete() {
    // Emptied before the callbacks run, so a request made inside one waits for the next Complete.
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    for (const auto& request : pending) {
        if (request.owner.IsAlive()) {
            request.onResult(result_);
        }
    }
    return pending.size();
}

}  // namespace Tovak::Native
