/*
 * Lets a test script the ads network while the interface's rules still hold. Calls for loads and
 * shows change the state directly on the main thread; the scripting calls only post work, which
 * checks that state when it runs. A report that no longer fits by then is dropped without an
 * event.
 */
#include "platform/ads/testing/FakeRewardedAdsSdk.h"

#include <utility>

#include "platform/core/FrameLoop.h"

namespace Tovak::Ads {

void FakeRewardedAdsSdk::SetLoadReply(AdLoadReply reply, AdError error) {
    // Applies to loads made afterwards; a load already answered keeps the error it was given.
    reply_ = reply;
    loadError_ = std::move(error);
}

void FakeRewardedAdsSdk::Post(std::function<void()> work) {
    Core::PostToMainThread(alive_.Token(), std::move(work));
}

void FakeRewardedAdsSdk::CompleteLoad(std::string adUnitId) {
    Post([this, unit = std::move(adUnitId)] {
        const auto pending = pendingLoads_.find(unit);
        if (pending == pendingLoads_.end()) {
            return;
        }
        // Erases by iterator, so only one pending load goes. Erasing by unit would drop every load
        // of it: two loads need two outcomes.
        pendingLoads_.erase(pending);
        ready_.insert(unit);
        Loaded().RaiseSafe(AdInfo{unit, "Fake", ""});
    });
}

void FakeRewardedAdsSdk::FailLoad(std::string adUnitId, AdError error) {
    Post([this, unit = std::move(adUnitId), error = std::move(error)] {
        const auto pending = pendingLoads_.find(unit);
        if (pending == pendingLoads_.end()) {
            return;
        }
        pendingLoads_.erase(pending);
        LoadFailed().RaiseSafe(unit, error);
    });
}

void FakeRewardedAdsSdk::GrantReward(AdReward reward) {
    Post([this, reward = std::move(reward)] {
        // The flag lets one reward through per show, and the next accepted show clears it.
        if (!showing_ || rewarded_) {
            return;
        }
        rewarded_ = true;
        RewardReceived().RaiseSafe(reward, *showing_);
    });
}

void FakeRewardedAdsSdk::Hide() {
    Post([this] {
        if (!showing_) {
            return;
        }
        // Taken out before the event, so a handler can show another ad and a repeated Hide finds
        // nothing.
        const AdInfo info = *std::exchange(showing_, std::nullopt);
        Hidden().RaiseSafe(info);
    });
}

void FakeRewardedAdsSdk::FailDisplay(AdError error) {
    Post([this, error = std::move(error)] {
        if (!showing_) {
            return;
        }
        // With the ad gone from the screen, a later Hide or reward is dropped, which keeps this
        // failure final.
        const AdInfo info = *std::exchange(showing_, std::nullopt);
        DisplayFailed().RaiseSafe(error, info);
    });
}

void FakeRewardedAdsSdk::Initialize() {
    ++initializeCount_;
    Post([this] { Initialized().RaiseSafe(); });
}

void FakeRewardedAdsSdk::LoadRewardedAd(std::string_view adUnitId) {
    loads_.emplace_back(adUnitId);
    // Entered before any reply is posted, since an outcome without a pending entry is ignored.
    // Defer posts nothing and leaves the entry waiting.
    pendingLoads_.emplace(adUnitId);
    if (reply_ == AdLoadReply::Succeed) {
        CompleteLoad(std::string(adUnitId));
    } else if (reply_ == AdLoadReply::Fail) {
        FailLoad(std::string(adUnitId), loadError_);
    }
}

bool FakeRewardedAdsSdk::IsRewardedAdReady(std::string_view adUnitId) const {
    return ready_.find(adUnitId) != ready_.end();
}

void FakeRewardedAdsSdk::ShowRewardedAd(std::string_view adUnitId,
                                        const std::optional<std::string>& placement) {
    // Refused shows are recorded too.
    shows_.push_back({std::string(adUnitId), placement});
    AdInfo info{std::string(adUnitId), "Fake", placement.value_or("")};
    const auto ready = ready_.find(adUnitId);
    if (showing_ || ready == ready_.end()) {
        Post([this, info = std::move(info)] { DisplayFailed().RaiseSafe(AdError{-1, "No ad ready"}, info); });
        return;
    }
    ready_.erase(ready);
    // No timer runs here: the ad stays up until Hide or FailDisplay.
    showing_ = std::move(info);
    rewarded_ = false;
}

}  // namespace Tovak::Ads
