#pragma once

#include <set>
#include <string>

#include "platform/ads/IRewardedAdsSdk.h"
#include "platform/core/Liveness.h"
#include "platform/engine/scene/Ref.h"

namespace Tovak::Engine {
class World;
}

namespace Tovak::Ads {

class AdStandInView;

// A stand-in for the ads network, drawn by the engine. Enabled, every load succeeds (in the next frame) and a
// show puts the stand-in screen over everything for `seconds` on the unscaled clock: at zero the reward, then
// hidden; Close earlier: hidden only. Disabled, loads and shows fail with NoAds. A show with no ready ad, or
// while one is on screen, fails to display. Sound is never played, so muting changes nothing.
class LocalRewardedAdsSdk final : public RewardedAdsEvents {
public:
    static constexpr std::string_view NoAds = "No ads on this platform";
    static constexpr std::string_view NotReady = "No rewarded ad is ready";
    static constexpr std::string_view AlreadyShowing = "A rewarded ad is already on screen";
    static constexpr std::string_view NetworkName = "Local stand-in";

    LocalRewardedAdsSdk(Engine::World& world, bool enabled = true, double seconds = 5);
    ~LocalRewardedAdsSdk() override;
    LocalRewardedAdsSdk(const LocalRewardedAdsSdk&) = delete;
    LocalRewardedAdsSdk& operator=(const LocalRewardedAdsSdk&) = delete;

    void SetSdkKey(std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void Initialize() override;
    void SetMuted(bool muted) override { muted_ = muted; }
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId, const std::optional<std::string>& placement) override;

    bool IsMuted() const { return muted_; }
    // The stand-in on screen, or null.
    AdStandInView* Showing() const { return showing_.Get(); }

private:
    void FailDisplay(std::string_view message, AdInfo info);

    Engine::World& world_;
    bool enabled_;
    double seconds_;
    bool muted_ = false;
    std::set<std::string, std::less<>> ready_;
    Engine::Ref<AdStandInView> showing_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Ads
