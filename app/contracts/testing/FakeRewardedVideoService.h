/*
 * Lets a test play a rewarded video without showing one. Displaying a video logs its placement,
 * marks it as in progress and raises the start event; ending it and delivering the reward are left
 * to the test, through inProgress and rewardReceived.
 */
#pragma once

#include <string>
#include <vector>

#include "app/contracts/IRewardedVideoService.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application {

// Values a test sets; started videos are recorded by placement and raise RewardedVideoStarted.
class FakeRewardedVideoService final : public IRewardedVideoService {
public:
    Core::Event<>& RewardedVideoStarted() override { return started; }
    bool IsRewardedVideoInProgress() const override { return inProgress; }
    bool IsFreeCreditsBannerEnabled() const override { return bannerEnabled; }
    std::vector<Framework::InventoryItem> RewardedVideoReward() const override {
        // A fixed list of one item, not tied to what a test publishes on rewardReceived.
        return {Framework::InventoryItem(static_cast<Api::ItemId>(3), 1)};
    }
    Rx::ReadOnlyReactiveProperty<bool> IsRewardedVideoAvailable() const override { return available; }
    Rx::Observable<std::vector<Framework::InventoryItem>> RewardedVideoRewardReceived() const override {
        return rewardReceived;
    }
    void DisplayRewardedVideo(std::string placement) override {
        placements.push_back(std::move(placement));
        // Set before the event is raised, so a handler that asks IsRewardedVideoInProgress already
        // gets true.
        inProgress = true;
        started.Raise();
    }

    Core::Event<> started;
    bool inProgress = false;
    bool bannerEnabled = false;
    // DisplayRewardedVideo does not look at this: a video starts even while it is false.
    Rx::ReactiveProperty<bool> available{false};
    Rx::Subject<std::vector<Framework::InventoryItem>> rewardReceived;
    std::vector<std::string> placements;
};

}  // namespace Tovak::Application
