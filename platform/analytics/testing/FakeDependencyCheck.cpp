/*
 * Counts each request, even one without a callback, then either posts its answer or holds it for
 * Complete.
 */
#include "platform/analytics/testing/FakeDependencyCheck.h"

#include <utility>

#include "platform/core/FrameLoop.h"

namespace Tovak::Analytics {

void FakeDependencyCheck::CheckAndFixDependencies(Core::LivenessToken owner, ResultCallback onResult) {
    ++requestCount_;
    if (!onResult) {
        return;
    }
    if (deferred_) {
        pending_.push_back({std::move(owner), std::move(onResult)});
        return;
    }
    // The status is copied now, so a later SetStatus does not change this answer; held requests
    // take the status current at Complete.
    Core::PostToMainThread(std::move(owner),
                           [onResult = std::move(onResult), status = status_] { onResult(status); });
}

std::size_t FakeDependencyCheck::Complete() {
    // Emptying the list first lets a callback make a new deferred request without changing the
    // vector being walked.
    std::vector<Pending> pending = std::exchange(pending_, {});
    for (const auto& request : pending) {
        if (request.owner.IsAlive()) {
            request.onResult(status_);
        }
    }
    return pending.size();
}

}  // namespace Tovak::Analytics
