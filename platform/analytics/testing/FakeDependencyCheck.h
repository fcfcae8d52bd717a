#pragma once

#include <vector>

#include "platform/analytics/IDependencyCheck.h"

namespace Tovak::Analytics {

// A scripted check: answers the set status (Available by default) in the next frame, or, when
// deferred, holds the requests until the test calls Complete.
class FakeDependencyCheck final : public IDependencyCheck {
public:
    void SetStatus(DependencyStatus status) { status_ = status; }
    void SetDeferred(bool deferred) { deferred_ = deferred; }
    // Answers the held requests at once with the set status; returns how many were held.
    std::size_t Complete();
    std::size_t RequestCount() const { return requestCount_; }

    void CheckAndFixDependencies(Core::LivenessToken owner, ResultCallback onResult) override;

private:
    struct Pending {
        Core::LivenessToken owner;
        ResultCallback onResult;
    };

    DependencyStatus status_ = DependencyStatus::Available;
    bool deferred_ = false;
    std::vector<Pending> pending_;
    std::size_t requestCount_ = 0;
};

}  // namespace Tovak::Analytics
