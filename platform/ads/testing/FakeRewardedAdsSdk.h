#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads/IRewardedAdsSdk.h"
#include "platform/core/Liveness.h"

namespace Tovak::Ads {

// How the fake answers a load.
enum class AdLoadReply { Succeed, Fail, Defer };

// A scripted ads SDK that behaves like the real one's threads: the scripting calls (CompleteLoad, FailLoad,
// GrantReward, Hide, FailDisplay) may come from any thread, and what they report reaches the main thread
// through its queue, in the next frame. It keeps the contract of the interface: a report that would break it
// (a reward after the end, a second hidden, an outcome for a load that has none pending) is dropped there.
// Loads answer as scripted (Succeed by default) in the next frame, or wait (Defer). A show with no ready ad
// fails to display in the next frame. Calls are recorded (main thread only).
class FakeRewardedAdsSdk final : public RewardedAdsEvents {
public:
    struct Show {
        std::string adUnitId;
        std::optional<std::string> placement;
        bool operator==(const Show&) const = default;
    };

    FakeRewardedAdsSdk() = default;
    FakeRewardedAdsSdk(const FakeRewardedAdsSdk&) = delete;
    FakeRewardedAdsSdk& operator=(const FakeRewardedAdsSdk&) = delete;

    void SetLoadReply(AdLoadReply reply, AdError error = {-1, "Load failed"});

    // From any thread.
    void CompleteLoad(std::string adUnitId);
    void FailLoad(std::string adUnitId, AdError error);
    void GrantReward(AdReward reward);
    void Hide();
    void FailDisplay(AdError error);

    bool SdkKeyWas(std::string_view key) const { return sdkKey_ == key; }
    const std::vector<std::string>& UserIds() const { return userIds_; }
    int InitializeCount() const { return initializeCount_; }
    bool IsMuted() const { return muted_; }
    const std::vector<std::string>& Loads() const { return loads_; }
    const std::vector<Show>& Shows() const { return shows_; }
    // The ad on screen, if any.
    const std::optional<AdInfo>& Showing() const { return showing_; }

    void SetSdkKey(std::string_view key) override { sdkKey_ = std::string(key); }
    void SetUserId(std::string_view userId) override { userIds_.emplace_back(userId); }
    void Initialize() override;
    void SetMuted(bool muted) override { muted_ = muted; }
    void LoadRewardedAd(std::string_view adUnitId) override;
    bool IsRewardedAdReady(std::string_view adUnitId) const override;
    void ShowRewardedAd(std::string_view adUnitId, const std::optional<std::string>& placement) override;

private:
    void Post(std::function<void()> work);

    AdLoadReply reply_ = AdLoadReply::Succeed;
    AdError loadError_{-1, "Load failed"};
    std::string sdkKey_;
    std::vector<std::string> userIds_;
    int initializeCount_ = 0;
    bool muted_ = false;
    std::vector<std::string> loads_;
    std::vector<Show> shows_;
    // Main thread only: every report lands there first.
    std::multiset<std::string, std::less<>> pendingLoads_;
    std::set<std::string, std::less<>> ready_;
    std::optional<AdInfo> showing_;
    bool rewarded_ = false;
    Core::Liveness alive_;
};

}  // namespace Tovak::Ads
