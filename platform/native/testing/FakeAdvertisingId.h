#pragma once

#include <vector>

#include "platform/native/IAdvertisingId.h"

namespace Tovak::Native {

// A scripted advertising id: answers with the set result (no id by default) in the next frame, or,
// when deferred, holds the requests until the test calls Complete.
class FakeAdvertisingId final : public IAdvertisingId {
public:
    void SetResult(AdvertisingIdResult result) { result_ = std::move(result); }
    void SetDeferred(bool deferred) { deferred_ = deferred; }
    // Answers the held requests at once with the set result; returns how many were held.
    std::size_t Complete();
    std::size_t RequestCount() const { return requestCount_; }

    void GetAdvertisingId(Core::LivenessToken owner, ResultCallback onResult) override;

private:
    struct Pending {
        Core::LivenessToken owner;
        ResultCallback onResult;
    };

    AdvertisingIdResult result_;
    bool deferred_ = false;
    std::vector<Pending> pending_;
    std::size_t requestCount_ = 0;
};

}  // namespace Tovak::Native
