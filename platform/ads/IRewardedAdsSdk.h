#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Tovak::Ads {

// What the SDK tells about a loaded or shown ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;

    bool operator==(const AdInfo&) const = default;
};

struct AdError {
    int code = 0;
    std::string message;

    bool operator==(const AdError&) const = default;
};

struct AdReward {
    std::string label;
    int amount = 0;

    bool operator==(const AdReward&) const = default;
};

// The rewarded-video ads SDK. Its events come on the main thread, never during the call that caused them;
// an SDK that reports on another thread goes through the main-thread queue. The SDK key is never logged.
//
// The contract every implementation keeps:
// - each load has exactly one outcome: Loaded or LoadFailed;
// - a shown ad ends with exactly one Hidden; RewardReceived comes at most once, and before Hidden;
// - DisplayFailed (also the answer to a show with no ready ad) is final: no Hidden follows it.
class IRewardedAdsSdk {
public:
    virtual ~IRewardedAdsSdk() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    // Initialized follows.
    virtual void Initialize() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    // No placement: none given to the SDK.
    virtual void ShowRewardedAd(std::string_view adUnitId, const std::optional<std::string>& placement) = 0;

    virtual Core::Event<>& Initialized() = 0;
    virtual Core::Event<const AdInfo&>& Loaded() = 0;
    virtual Core::Event<const std::string&, const AdError&>& LoadFailed() = 0;
    virtual Core::Event<const AdError&, const AdInfo&>& DisplayFailed() = 0;
    virtual Core::Event<const AdInfo&>& Hidden() = 0;
    virtual Core::Event<const AdReward&, const AdInfo&>& RewardReceived() = 0;
};

// The events of the interface, held for an implementation.
class RewardedAdsEvents : public IRewardedAdsSdk {
public:
    Core::Event<>& Initialized() override { return initialized_; }
    Core::Event<const AdInfo&>& Loaded() override { return loaded_; }
    Core::Event<const std::string&, const AdError&>& LoadFailed() override { return loadFailed_; }
    Core::Event<const AdError&, const AdInfo&>& DisplayFailed() override { return displayFailed_; }
    Core::Event<const AdInfo&>& Hidden() override { return hidden_; }
    Core::Event<const AdReward&, const AdInfo&>& RewardReceived() override { return rewardReceived_; }

private:
    Core::Event<> initialized_;
    Core::Event<const AdInfo&> loaded_;
    Core::Event<const std::string&, const AdError&> loadFailed_;
    Core::Event<const AdError&, const AdInfo&> displayFailed_;
    Core::Event<const AdInfo&> hidden_;
    Core::Event<const AdReward&, const AdInfo&> rewardReceived_;
};

}  // namespace Tovak::Ads
