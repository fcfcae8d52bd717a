#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/contracts/IAdvertisementApiService.h"
#include "framework/ADisposableService.h"
#include "platform/core/Event.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Ads {
class IRewardedAdsSdk;
}  // namespace Tovak::Ads

namespace Tovak::Framework {
class IAudioService;
class IAudioViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

class IPlayerViewModel;

// The ads SDK's identities, from the build settings; neither is ever logged.
struct AdvertisementSettings {
    std::string sdkKey;
    std::string rewardedAdUnitId;
    std::string playerId;
};

// Keeps one rewarded ad loaded while the player has videos left, retrying failed loads after 2, 4, 8 ... 64
// s, shows it with music and voice silenced, and tells who showed it when it grants its reward. The ads are
// muted while the game's sound is off. An ad that fails to display ends as a hidden one does.
class AdvertisementApiService final : public Framework::ADisposableService, public IAdvertisementApiService {
public:
    AdvertisementApiService(std::shared_ptr<Ads::IRewardedAdsSdk> sdk,
                            std::shared_ptr<IPlayerViewModel> player,
                            std::shared_ptr<Framework::IAudioService> audio,
                            std::shared_ptr<Framework::IAudioViewModel> audioState,
                            AdvertisementSettings settings);
    ~AdvertisementApiService() override;

    // Subscribes to the SDK and the sound setting, then starts the SDK.
    void Initialize() override;
    void Dispose() override;

    Rx::ReadOnlyReactiveProperty<bool> IsRewardedAdAvailable() const override {
        return isRewardedAdAvailable_;
    }
    void DisplayRewardedAd(std::function<void(bool)> onRewardReceived, std::string placement) override;

private:
    void LoadRewardedAd();
    void EndAdInProgress();
    bool IsReady() const;

    std::shared_ptr<Ads::IRewardedAdsSdk> sdk_;
    std::shared_ptr<IPlayerViewModel> player_;
    std::shared_ptr<Framework::IAudioService> audio_;
    std::shared_ptr<Framework::IAudioViewModel> audioState_;
    AdvertisementSettings settings_;

    Rx::ReactiveProperty<bool> isRewardedAdAvailable_{false};
    bool isInitialized_ = false;
    bool rewardedAdLoadInProgress_ = false;
    int rewardedAdRetryAttempts_ = 0;
    bool rewardedAdInProgress_ = false;
    Rx::Disposable rewardedAdLoadRetryDisposable_;
    std::function<void(bool)> doOnRewardedAdRewardReceived_;
    std::vector<Core::EventConnection> connections_;
};

}  // namespace Tovak::Application
