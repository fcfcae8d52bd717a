#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/IRewardedVideoService.h"
#include "framework/AService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Framework {
class IInventoryViewModel;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IAdvertisementApiService;
class IPlayerViewModel;

// Offers rewarded videos for free bingo credits: available while an ad is ready, a video is left and the
// player's level reaches the configured minimum. A granted video is claimed from the server behind the
// transparent loading screen; its payout is published and the inventory refreshed, a failed claim shows the
// generic error pop-up.
class RewardedVideoService final : public Framework::AService, public IRewardedVideoService {
public:
    RewardedVideoService(std::shared_ptr<Net::IApplicationApiService> api,
                         std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
                         std::shared_ptr<IAdvertisementApiService> ads,
                         std::shared_ptr<Framework::IInventoryViewModel> inventory,
                         std::shared_ptr<IPlayerViewModel> player);
    ~RewardedVideoService() override;

    void Initialize() override;
    void Dispose() override;

    Core::Event<>& RewardedVideoStarted() override { return rewardedVideoStarted_; }
    bool IsRewardedVideoInProgress() const override { return isRewardedVideoInProgress_; }
    bool IsFreeCreditsBannerEnabled() const override { return isFreeCreditsBannerEnabled_; }
    std::vector<Framework::InventoryItem> RewardedVideoReward() const override;
    Rx::ReadOnlyReactiveProperty<bool> IsRewardedVideoAvailable() const override {
        return isRewardedVideoAvailable_;
    }
    Rx::Observable<std::vector<Framework::InventoryItem>> RewardedVideoRewardReceived() const override {
        return rewardedVideoRewardReceived_;
    }
    void DisplayRewardedVideo(std::string placement) override;

private:
    bool ComputeAvailability() const;
    void UpdateAvailability();
    void ApplyReward(bool success);
    void ReadBaseClientConfig();

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen_;
    std::shared_ptr<IAdvertisementApiService> ads_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<IPlayerViewModel> player_;

    bool isRewardedVideoInProgress_ = false;
    bool isFreeCreditsBannerEnabled_ = false;
    Core::Event<> rewardedVideoStarted_;
    Rx::Disposable applyRewardDisposable_;
    Rx::Disposable waitForLvlUpDisposable_;
    Rx::Disposable adAvailabilityDisposable_;
    bool applyRewardInProgress_ = false;
    Rx::Subject<std::vector<Framework::InventoryItem>> rewardedVideoRewardReceived_;
    Rx::ReactiveProperty<bool> isRewardedVideoAvailable_{false};
    Core::EventConnection configConnection_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
