#pragma once

#include <vector>

#include "framework/contracts/InventoryItem.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Application {

// Free bingo credits for a watched video: whether one can be offered, starting it, and the payouts.
class IRewardedVideoService {
public:
    virtual ~IRewardedVideoService() = default;

    virtual Core::Event<>& RewardedVideoStarted() = 0;
    virtual bool IsRewardedVideoInProgress() const = 0;
    virtual bool IsFreeCreditsBannerEnabled() const = 0;
    // What screens announce for one video: one bingo credit (a new list at each call).
    virtual std::vector<Framework::InventoryItem> RewardedVideoReward() const = 0;
    // An ad is ready, a video is left and the level allows it.
    virtual Rx::ReadOnlyReactiveProperty<bool> IsRewardedVideoAvailable() const = 0;
    // The server's payout of each claimed video.
    virtual Rx::Observable<std::vector<Framework::InventoryItem>> RewardedVideoRewardReceived() const = 0;
    // Starts a video; the placement names the place for the ads SDK ("CRM Popup").
    virtual void DisplayRewardedVideo(std::string placement) = 0;
};

}  // namespace Tovak::Application
