/*
 * Runs the cycle of a rewarded ad from the SDK's events: the SDK's start loads the first ad, a
 * failed load schedules a retry, and an ad that is hidden or cannot be displayed is ended and
 * followed by another load request. One flag covers a load under way and another an ad on show, so
 * overlapping requests are ignored. The handlers are connected before the SDK is started, so
 * events raised by the start are not missed.
 */
#include "app/ads/AdvertisementApiService.h"

#include <algorithm>
#include <cmath>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/logging/Log.h"
#include "platform/ads/IRewardedAdsSdk.h"
#include "platform/core/CompositeFormat.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application {

using Framework::Log;

namespace {

// What the SDK says of an ad, without its ad unit.
std::string AdText(const Ads::AdInfo& info) {
    return Core::Format("network: {0}, placement: {1}", info.networkName, info.placement);
}

std::string ErrorText(const Ads::AdError& error) {
    return Core::Format("{0} {1}", error.code, error.message);
}

}  // namespace

AdvertisementApiService::AdvertisementApiService(std::shared_ptr<Ads::IRewardedAdsSdk> sdk,
                                                 std::shared_ptr<IPlayerViewModel> player,
                                                 std::shared_ptr<Framework::IAudioService> audio,
                                                 std::shared_ptr<Framework::IAudioViewModel> audioState,
                                                 AdvertisementSettings settings)
    : sdk_(std::move(sdk)),
      player_(std::move(player)),
      audio_(std::move(audio)),
      audioState_(std::move(audioState)),
      settings_(std::move(settings)) {}

AdvertisementApiService::~AdvertisementApiService() {
    // The pending timer's callback holds this, so it must not outlive the object.
    rewardedAdLoadRetryDisposable_.Dispose();
}

void AdvertisementApiService::Initialize() {
    ADisposableService::Initialize();
    connections_.push_back(audioState_->OnSoundSettingsChanged().Connect([this](bool soundOn) {
        // A change made before the SDK has started is skipped; the Initialized handler below
        // applies the setting of that moment.
        if (isInitialized_) {
            sdk_->SetMuted(!soundOn);
        }
    }));
    connections_.push_back(sdk_->Initialized().Connect([this] {
        isInitialized_ = true;
        sdk_->SetMuted(!audioState_->IsSoundEnabled());
        LoadRewardedAd();
    }));
    connections_.push_back(sdk_->Loaded().Connect([this](const Ads::AdInfo& info) {
        Log::Info(Core::Format("Advertisement: rewarded video loaded\n{0}", AdText(info)));
        rewardedAdLoadInProgress_ = false;
        rewardedAdRetryAttempts_ = 0;
        const bool ready = IsReady();
        Log::Info(std::string("Advertisement: rewarded video available: ") + (ready ? "True" : "False"));
        // Forced so that subscribers hear of each finished load even when the value is unchanged;
        // RewardedVideoService uses these notifications to notice that an ad has ended.
        isRewardedAdAvailable_.SetValueAndForceNotify(ready);
    }));
    connections_.push_back(sdk_->LoadFailed().Connect([this](const std::string&, const Ads::AdError& error) {
        Log::Error(Core::Format("Advertisement: rewarded video failed to load, {0}", ErrorText(error)));
        // Cleared before the retry is scheduled, since LoadRewardedAd returns at once while it is
        // set.
        rewardedAdLoadInProgress_ = false;
        isRewardedAdAvailable_.SetValueAndForceNotify(IsReady());
        ++rewardedAdRetryAttempts_;
        // The count is raised first, so the first failure waits 2^1 = 2 s and the third 2^3 = 8 s.
        // From the sixth on, min holds the exponent at 6 and the wait at 64 s, until a successful
        // load sets the count back to 0.
        const double delay = std::pow(2.0, std::min(6, rewardedAdRetryAttempts_));
        rewardedAdLoadRetryDisposable_.Dispose();
        rewardedAdLoadRetryDisposable_ =
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(delay), Core::TimeKind::Unscaled)
                .Subscribe([this](std::int64_t) { LoadRewardedAd(); });
    }));
    connections_.push_back(
        sdk_->RewardReceived().Connect([this](const Ads::AdReward& reward, const Ads::AdInfo& info) {
            Log::Info(Core::Format("Advertisement: rewarded video reward received {0}\n{1}\n{2}",
                                   reward.label, reward.amount, AdText(info)));
            if (doOnRewardedAdRewardReceived_) {
                doOnRewardedAdRewardReceived_(true);
            }
        }));
    connections_.push_back(sdk_->Hidden().Connect([this](const Ads::AdInfo& info) {
        Log::Info(Core::Format("Advertisement: rewarded video hidden\n{0}", AdText(info)));
        EndAdInProgress();
        LoadRewardedAd();
    }));
    connections_.push_back(
        sdk_->DisplayFailed().Connect([this](const Ads::AdError& error, const Ads::AdInfo& info) {
            Log::Error(Core::Format("Advertisement: rewarded video failed to display, {0}\n{1}",
                                    ErrorText(error), AdText(info)));
            // No hidden follows a failed display: the ad ends here, so that a later one can be shown.
            EndAdInProgress();
            LoadRewardedAd();
        }));
    sdk_->SetSdkKey(settings_.sdkKey);
    sdk_->SetUserId(settings_.playerId);
    sdk_->Initialize();
}

void AdvertisementApiService::Dispose() {
    // The handlers go before the timer, so that no load failure can schedule another retry once
    // the timer is disposed.
    connections_.clear();
    rewardedAdLoadRetryDisposable_.Dispose();
    ADisposableService::Dispose();
}

bool AdvertisementApiService::IsReady() const {
    return sdk_->IsRewardedAdReady(settings_.rewardedAdUnitId);
}

void AdvertisementApiService::LoadRewardedAd() {
    // The start, the retry timer and the end of an ad all call this without checking anything, so
    // the conditions for a load are kept here.
    if (!isInitialized_ || rewardedAdLoadInProgress_ || !player_ || player_->RewardedVideoLeft() < 1) {
        return;
    }
    Log::Info("Advertisement: preloading rewarded video...");
    rewardedAdLoadInProgress_ = true;
    sdk_->LoadRewardedAd(settings_.rewardedAdUnitId);
}

void AdvertisementApiService::DisplayRewardedAd(std::function<void(bool)> onRewardReceived,
                                                std::string placement) {
    if (rewardedAdInProgress_) {
        return;
    }
    Log::Info("Advertisement: displaying rewarded video...");
    if (!IsReady()) {
        Log::Info("Advertisement: no rewarded video to display");
        // The caller's callback is not called on this path; the forced notification is what lets
        // RewardedVideoService take down its waiting screen.
        isRewardedAdAvailable_.SetValueAndForceNotify(IsReady());
        return;
    }
    audio_->LockMusicAndVoice(true);
    // Flag and callback are set before the SDK is called, so a display failure or a reward raised
    // during that call finds them.
    rewardedAdInProgress_ = true;
    doOnRewardedAdRewardReceived_ = std::move(onRewardReceived);
    sdk_->ShowRewardedAd(settings_.rewardedAdUnitId,
                         placement.empty() ? std::nullopt : std::optional<std::string>(std::move(placement)));
}

void AdvertisementApiService::EndAdInProgress() {
    // Keeps the sound lock paired: only an ad that DisplayRewardedAd started releases it, and only
    // once.
    if (!rewardedAdInProgress_) {
        return;
    }
    rewardedAdInProgress_ = false;
    doOnRewardedAdRewardReceived_ = nullptr;
    audio_->LockMusicAndVoice(false);
}

}  // namespace Tovak::Application
