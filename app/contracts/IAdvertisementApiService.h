#pragma once

#include <functional>
#include <string>

#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Application {

// The rewarded-video ads: whether one is ready, and showing it.
class IAdvertisementApiService {
public:
    virtual ~IAdvertisementApiService() = default;

    // Notified at every load's end, also when unchanged.
    virtual Rx::ReadOnlyReactiveProperty<bool> IsRewardedAdAvailable() const = 0;
    // Shows the ready ad; the callback gets true when the ad grants its reward. Ignored while an ad is shown.
    virtual void DisplayRewardedAd(std::function<void(bool)> onRewardReceived, std::string placement) = 0;
};

}  // namespace Tovak::Application
