#pragma once

#include <string>
#include <vector>

#include "app/contracts/IRewardedVideoService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Rewarded videos of the test scenes: one is always on offer, none ever plays or pays.
class MockRewardedVideoService final : public Application::IRewardedVideoService {
public:
    using Interfaces = Di::Interfaces<Application::IRewardedVideoService>;

    Core::Event<>& RewardedVideoStarted() override { return rewardedVideoStarted_; }
    bool IsRewardedVideoInProgress() const override { return false; }
    bool IsFreeCreditsBannerEnabled() const override { return false; }
    std::vector<Framework::InventoryItem> RewardedVideoReward() const override { return {}; }
    Rx::ReadOnlyReactiveProperty<bool> IsRewardedVideoAvailable() const override {
        return Rx::ReactiveProperty<bool>(true);
    }
    Rx::Observable<std::vector<Framework::InventoryItem>> RewardedVideoRewardReceived() const override {
        return Rx::Observable<>::Never<std::vector<Framework::InventoryItem>>();
    }
    void DisplayRewardedVideo(std::string) override {}

private:
    Core::Event<> rewardedVideoStarted_;
};

}  // namespace Tovak::Mock
