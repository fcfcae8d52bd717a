/*
 * Offers a video for a reward, shows it behind a waiting screen and claims the reward through the
 * API service. DisplayRewardedVideo passes a callback to the ads service; a granted reward leads
 * to ApplyReward, while an ad that ends without one is noticed at the next availability
 * notification. Two flags, one for a video in progress and one for a claim in progress, decide
 * which of these paths resets the state.
 */
#include "app/ads/RewardedVideoService.h"

#include "app/contracts/IAdvertisementApiService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "protocol/api/ApplyRewardForVideoResponse.pb.h"

namespace Tovak::Application {

using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

RewardedVideoService::RewardedVideoService(
    std::shared_ptr<Net::IApplicationApiService> api,
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
    std::shared_ptr<IAdvertisementApiService> ads, std::shared_ptr<Framework::IInventoryViewModel> inventory,
    std::shared_ptr<IPlayerViewModel> player)
    : api_(std::move(api)),
      loadingScreen_(std::move(loadingScreen)),
      ads_(std::move(ads)),
      inventory_(std::move(inventory)),
      player_(std::move(player)) {}

RewardedVideoService::~RewardedVideoService() {
    // Killed first, so that a cancel handler run by disposing a claim sees a dead token and
    // touches none of the members.
    alive_.Kill();
    applyRewardDisposable_.Dispose();
    waitForLvlUpDisposable_.Dispose();
    adAvailabilityDisposable_.Dispose();
}

void RewardedVideoService::Initialize() {
    AService::Initialize();
    isRewardedVideoAvailable_.SetValue(ComputeAvailability());
    // Reaching the level is neither an ad event nor a claim event, so it needs its own
    // subscription to refresh the availability. The handler ends that subscription once the
    // threshold is met.
    if (inventory_->Level().Value() < Framework::Config::HideFreeCreditsBannerUntilLvl()) {
        waitForLvlUpDisposable_ = inventory_->Level().Subscribe([this](int level) {
            if (level >= Framework::Config::HideFreeCreditsBannerUntilLvl()) {
                UpdateAvailability();
                waitForLvlUpDisposable_.Dispose();
            }
        });
    }
    adAvailabilityDisposable_ = ads_->IsRewardedAdAvailable().Subscribe([this](bool) {
        // While a claim runs, its own end handler does this cleanup; doing it here would hide the
        // waiting screen early and report a watched video as not watched.
        if (applyRewardInProgress_) {
            return;
        }
        if (isRewardedVideoInProgress_) {
            // The ad ended without a reward (or could not be shown): not watched.
            AnalyticsEvent::Send(AnalyticsHook::free_credits_video,
                                 Framework::AnalyticsData{{"watched", false}});
        }
        loadingScreen_->SetWaitingActivityActive(false);
        isRewardedVideoInProgress_ = false;
        UpdateAvailability();
    });
    ReadBaseClientConfig();
    configConnection_ = api_->BaseClientConfigUpdated().Connect([this] { ReadBaseClientConfig(); });
}

void RewardedVideoService::Dispose() {
    configConnection_.Disconnect();
    // The token is still alive here, unlike in the destructor, so cancelling a running claim still
    // hides the waiting screen and resets the flags.
    applyRewardDisposable_.Dispose();
    waitForLvlUpDisposable_.Dispose();
    adAvailabilityDisposable_.Dispose();
    AService::Dispose();
}

void RewardedVideoService::ReadBaseClientConfig() {
    // While there is no config, the last value read stays.
    if (const auto config = api_->BaseClientConfig()) {
        isFreeCreditsBannerEnabled_ = config->IsFreeCreditsBannerEnabled;
    }
}

std::vector<Framework::InventoryItem> RewardedVideoService::RewardedVideoReward() const {
    // A fixed item for display; what is paid out comes from the reply in ApplyReward.
    return {Framework::InventoryItem(Api::BingoCredits, 1)};
}

bool RewardedVideoService::ComputeAvailability() const {
    return ads_->IsRewardedAdAvailable().Value() && player_->RewardedVideoLeft() >= 1 &&
           inventory_->Level().Value() >= Framework::Config::HideFreeCreditsBannerUntilLvl();
}

void RewardedVideoService::UpdateAvailability() {
    isRewardedVideoAvailable_.SetValueAndForceNotify(ComputeAvailability());
}

void RewardedVideoService::DisplayRewardedVideo(std::string placement) {
    // Set before the ads service is called, because with no ad ready that service notifies during
    // the call: the handler in Initialize then reports the video as not watched, hides the waiting
    // screen and clears this flag.
    isRewardedVideoInProgress_ = true;
    rewardedVideoStarted_.Raise();
    loadingScreen_->SetWaitingActivityActive(true);
    AnalyticsEvent::Send(AnalyticsHook::free_credits_pressed);
    const Core::LivenessToken alive = alive_.Token();
    ads_->DisplayRewardedAd(
        [this, alive](bool success) {
            // The ads service holds this callback and is shared, so it may outlive this object;
            // the token is checked before any member is used.
            if (alive) {
                ApplyReward(success);
            }
        },
        std::move(placement));
}

void RewardedVideoService::ApplyReward(bool success) {
    Framework::Log::Info(std::string("INFO - Advertising ApplyReward was successful = ") +
                         (success ? "True" : "False"));
    // The video stays marked as in progress, so the next availability notification counts it as
    // not watched.
    if (!success) {
        loadingScreen_->SetWaitingActivityActive(false);
        return;
    }
    loadingScreen_->SetLoadingText(std::string(Framework::Config::PleaseWaitText));
    // From here the availability handler stands back until the claim ends.
    applyRewardInProgress_ = true;
    applyRewardDisposable_.Dispose();
    AnalyticsEvent::Send(AnalyticsHook::free_credits_video, Framework::AnalyticsData{{"watched", true}});
    const Core::LivenessToken alive = alive_.Token();
    applyRewardDisposable_ =
        api_->ApplyRewardForVideo()
            .DoOnCancelOrTerminate([this, alive] {
                if (!alive) {
                    return;
                }
                // In every case, a cancelled claim included.
                loadingScreen_->SetWaitingActivityActive(false);
                // Both flags are cleared before the update, so that later availability
                // notifications are handled again and do not report this video as unwatched.
                applyRewardInProgress_ = false;
                isRewardedVideoInProgress_ = false;
                UpdateAvailability();
            })
            .Subscribe(
                [this, alive](const std::shared_ptr<Api::ApplyRewardForVideoResponse>& reply) {
                    if (!alive) {
                        return;
                    }
                    loadingScreen_->SetWaitingActivityActive(false);
                    std::vector<Framework::InventoryItem> payout;
                    for (const Api::RewardItem& item : reply->payout()) {
                        payout.emplace_back(item.item_id(), item.amount());
                    }
                    rewardedVideoRewardReceived_.OnNext(payout);
                    // The refresh is tied to the service's lifetime rather than to
                    // applyRewardDisposable_, so a later claim does not cancel it.
                    inventory_->UpdateInventory(false).Subscribe().AddTo(*DisposeWithService);
                },
                [this, alive](std::exception_ptr error) {
                    if (!alive) {
                        return;
                    }
                    Framework::Log::Error("The rewarded video's reward cannot be claimed", error);
                    loadingScreen_->SetWaitingActivityActive(false);
                    if (GenericPopUpViewModel) {
                        GenericPopUpViewModel
                            ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrong,
                                             {"ApplyReward"})
                            .Subscribe()
                            .AddTo(*DisposeWithService);
                    }
                },
                [] {});
}

}  // namespace Tovak::Application
