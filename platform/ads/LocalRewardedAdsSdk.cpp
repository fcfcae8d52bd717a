/*
 * Plays the ads network with a set of loaded units and one on-screen view. A load puts its unit in
 * the set from the main-thread queue, a show takes it out and opens the view, and the view's end
 * callback raises the closing events. Load results and refusals are posted, so callers don't get
 * them inside their own call.
 */
#include "platform/ads/LocalRewardedAdsSdk.h"

#include "platform/ads/AdStandInView.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Ads {

LocalRewardedAdsSdk::LocalRewardedAdsSdk(Engine::World& world, bool enabled, double seconds)
    : world_(world), enabled_(enabled), seconds_(seconds) {}

LocalRewardedAdsSdk::~LocalRewardedAdsSdk() {
    // The screen goes with the SDK, and tells nobody.
    alive_.Kill();
    if (showing_) {
        showing_->Object().Destroy();
    }
}

void LocalRewardedAdsSdk::Initialize() {
    Core::PostToMainThread(alive_.Token(), [this] { Initialized().RaiseSafe(); });
}

void LocalRewardedAdsSdk::LoadRewardedAd(std::string_view adUnitId) {
    Core::PostToMainThread(alive_.Token(), [this, unit = std::string(adUnitId)] {
        if (!enabled_) {
            LoadFailed().RaiseSafe(unit, AdError{-1, std::string(NoAds)});
            return;
        }
        // Stored before the event, so a Loaded handler can already show the ad. Being a set, it
        // holds one ready ad per unit however often that unit loads.
        ready_.insert(unit);
        Loaded().RaiseSafe(AdInfo{unit, std::string(NetworkName), ""});
    });
}

bool LocalRewardedAdsSdk::IsRewardedAdReady(std::string_view adUnitId) const {
    return enabled_ && ready_.find(adUnitId) != ready_.end();
}

void LocalRewardedAdsSdk::ShowRewardedAd(std::string_view adUnitId,
                                         const std::optional<std::string>& placement) {
    AdInfo info{std::string(adUnitId), std::string(NetworkName), placement.value_or("")};
    if (!enabled_) {
        FailDisplay(NoAds, std::move(info));
        return;
    }
    // Checked before readiness: a second show of the same unit would otherwise report NotReady,
    // since the first took the ad.
    if (showing_) {
        FailDisplay(AlreadyShowing, std::move(info));
        return;
    }
    const auto ready = ready_.find(adUnitId);
    if (ready == ready_.end()) {
        FailDisplay(NotReady, std::move(info));
        return;
    }
    // One load pays for one show.
    ready_.erase(ready);
    auto onEnd = [this, token = alive_.Token(), info](bool rewarded) {
        // The view may outlive the SDK by a moment, so the token copy is tested before this is
        // touched.
        if (!token.IsAlive()) {
            return;
        }
        // Cleared before the events, so a handler may show the next ad.
        showing_ = nullptr;
        if (rewarded) {
            RewardReceived().RaiseSafe(AdReward{"Reward", 1}, info);
        }
        Hidden().RaiseSafe(info);
    };
    showing_ = &AdStandInView::Show(world_.ActiveScene(), seconds_, std::move(onEnd));
}

void LocalRewardedAdsSdk::FailDisplay(std::string_view message, AdInfo info) {
    Core::PostToMainThread(alive_.Token(),
                           [this, error = AdError{-1, std::string(message)}, info = std::move(info)] {
                               DisplayFailed().RaiseSafe(error, info);
                           });
}

}  // namespace Tovak::Ads
