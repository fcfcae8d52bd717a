#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/contracts/IAdvertisementApiService.h"

namespace Tovak::Application {

// Availability a test sets; each display is recorded with its callback, which the test calls to grant.
class FakeAdvertisementApiService final : public IAdvertisementApiService {
public:
    struct Display {
        std::function<void(bool)> onRewardReceived;
        std::string placement;
    };

    Rx::ReadOnlyReactiveProperty<bool> IsRewardedAdAvailable() const override { return available; }
    void DisplayRewardedAd(std::function<void(bool)> onRewardReceived, std::string placement) override {
        displays.push_back({std::move(onRewardReceived), std::move(placement)});
    }

    Rx::ReactiveProperty<bool> available{false};
    std::vector<Display> displays;
};

}  // namespace Tovak::Application
