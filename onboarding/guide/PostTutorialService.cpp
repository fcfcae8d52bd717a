/*
 * Runs the guided round as a small state machine: Initialize loads the stored record and decides
 * whether the round is due, PostTutorialStart makes it active, TrySetStep moves it up and
 * PostTutorialEnd closes it. Step and place changes go out as events. A hold on the feature
 * unlocks ends with the round, or earlier if a level of 2 arrives before the start. Analytics pass
 * through one filter that remembers the hooks already sent. Initialize has to come first, since
 * the due check reads the record it loads.
 */
#include "onboarding/guide/PostTutorialService.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "protocol/common/BoosterTutorials.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application {

// The member's name is also the JSON key. Renaming it would leave an old stored false unread, the
// default true would stand, and the round would be due again on that device.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PostTutorialUserData, IsNeedToShow)

namespace {

using Framework::AnalyticsHook;

// Far above the steps set during the round, so TrySetStep accepts it from any of them and refuses
// to raise anything afterwards.
constexpr int EndStep = 1000;

bool InJoinGroup(AnalyticsHook hook) {
    return hook == AnalyticsHook::funnel_first_round_joined || hook == AnalyticsHook::funnel_first_round_late_join ||
           hook == AnalyticsHook::funnel_first_round_wait;
}

}  // namespace

PostTutorialService::PostTutorialService(
    std::shared_ptr<Framework::IKeyValueStorage> storage, std::shared_ptr<IShowViewModel> shows,
    std::shared_ptr<Framework::IPlayerService> player, std::shared_ptr<IPlayerViewModel> playerView,
    std::shared_ptr<Framework::IInventoryViewModel> inventory, std::shared_ptr<IFeaturesUnlockService> featuresUnlock,
    std::shared_ptr<Framework::IHandViewModel> hands, std::shared_ptr<Framework::IApplicationService> application,
    std::shared_ptr<Framework::IOverlayPopUpViewModel> popUps)
    : storage_(std::move(storage)),
      shows_(std::move(shows)),
      player_(std::move(player)),
      playerView_(std::move(playerView)),
      inventory_(std::move(inventory)),
      featuresUnlock_(std::move(featuresUnlock)),
      hints_(PostTutorialHints::Collaborators{playerView_, player_, std::move(hands), std::move(application),
                                              [this] { return isActiveNow_; },
                                              [this] { return OnboardingFunnelConfig().post_ftue(); },
                                              &highlightCardsPackage_,
                                              [popUps = std::move(popUps)] {
                                                  // The pop-up model lives in this closure alone, not
                                                  // in a member; a null one counts as no pop-up open.
                                                  return popUps != nullptr && popUps->IsAnyPopupOpened();
                                              }}) {}

void PostTutorialService::Initialize() {
    AService::Initialize();
    const Api::FTUE* ftue = playerView_->FtueStatus();
    Framework::Log::Info(fmt::format("[Post Tutorial]: Tutorial status: ftue={0}, post-ftue={1}",
                                     ftue != nullptr && ftue->tutorial_enabled(),
                                     Api::PostFTUEMode_Name(ftue != nullptr ? ftue->post_ftue_mode()
                                                                            : Api::post_ftue_off)));
    isStarted_ = false;
    isHudLocked_ = false;
    currentStep_ = 0;
    alreadySentEvents_.clear();
    userData_ = storage_->Load<PostTutorialUserData>(NeedToShowPostFtueStorageKey).value_or(PostTutorialUserData{});
    if (userData_.IsNeedToShow) {
        // Only the copy in memory changes here. With the funnel off the stored record stays due,
        // so a later session with the funnel on can still show the round.
        userData_.IsNeedToShow = OnboardingFunnelConfig().post_ftue();
    }
    // The level is read when asked: the session can start before the player's inventory has come, at the
    // level a new player has. Should it then turn out to be 2 or more, the hold on the unlocks ends.
    postponedAtStart_ = IsNeedToShowPostTutorial();
    if (postponedAtStart_) {
        featuresUnlock_->PostponeAnimations();
    }
    DisposeWithService->Add(inventory_->Level().Subscribe([this](int level) {
        // Once the round has started, its end releases the unlocks, so a level gained midway must
        // not. Example: held at level 1, then level 2 arrives before the start; the flag drops and
        // the release happens once, not again at level 3.
        if (level >= 2 && postponedAtStart_ && !isStarted_) {
            postponedAtStart_ = false;
            featuresUnlock_->TryToUpdateLevelStates();
        }
    }));
}

bool PostTutorialService::IsNeedToShowPostTutorial() const {
    return userData_.IsNeedToShow && !isStarted_ && inventory_->Level().Value() < 2;
}

void PostTutorialService::Dispose() {
    hints_.Stop();
    AService::Dispose();
}

// Looked up on each call, so a config that arrives later is picked up; until there is one, the
// default funnel answers.
const Api::OnboardingFunnelConfig& PostTutorialService::OnboardingFunnelConfig() const {
    const Api::OnboardingFunnelConfig* config = Framework::Config::OnboardingFunnelConfig();
    return config != nullptr ? *config : DefaultOnboardingFunnel();
}

void PostTutorialService::PostTutorialStart() {
    if (!OnboardingFunnelConfig().post_ftue()) {
        Framework::Log::Debug("[Post Tutorial]: PostFtue is disabled in funnels config");
        return;
    }
    Framework::Log::Info("[Post Tutorial]: Start");
    isActiveNow_ = true;
    isStarted_ = true;
    // Both flags are already set while the assets load, so a higher step may come first. If step 2
    // was set meanwhile, TrySetStep(1) changes nothing; if the round has ended, it returns false.
    DisposeWithService->Add(playerView_->WaitForAddressablesLoaded().Subscribe([this](Rx::Unit) {
        hints_.InitializeHand();
        TrySetStep(1);
    }));
}

// False means only that no round is active. A step already reached or passed still gives true,
// without events: at step 3, a call with 2 returns true and leaves 3 in place.
bool PostTutorialService::TrySetStep(int step, const StepData& data) {
    if (!isActiveNow_) {
        return false;
    }
    Framework::Log::Info(fmt::format("[Post Tutorial]: Set step {0} from {1}", step, currentStep_));
    if (currentStep_ >= step) {
        return true;
    }
    // Stored before the events are raised, so a listener that reads CurrentStep sees the new step,
    // and one that sets the same step again stops at the check above.
    currentStep_ = step;
    if (step >= 2) {
        isHudLocked_ = true;
        featuresUnlock_->PostponeAnimations();
    }
    stepSet_.Raise(step);
    // The place follows its step, and is dropped when the step itself was not new.
    if (const auto place = data.find("bingoPlace"); place != data.end()) {
        placeSet_.Raise(place->second);
    }
    // From step 2 the record is stored as done, so a session cut off after this point does not
    // offer the round again, while one cut off at step 1 does.
    if (step >= 2) {
        TriggerPostTutorialOff();
    }
    return true;
}

void PostTutorialService::PostTutorialEnd() {
    Framework::Log::Info("[Post Tutorial]: End");
    // Must run while isActiveNow_ is still true, or the final step would be refused. It also locks
    // the HUD and postpones the unlocks like any step from 2 up, which is why the unlocking comes
    // after it.
    TrySetStep(EndStep);
    isActiveNow_ = false;
    isHudLocked_ = false;
    postFtueFinished_.Raise();
    featuresUnlock_->TryToUpdateLevelStates();
    // Covers an end reached with no active round, where TrySetStep returned before storing
    // anything.
    TriggerPostTutorialOff();
}

void PostTutorialService::TriggerPostTutorialOff() {
    Framework::Log::Info("[Post Tutorial]: Trigger off");
    userData_.IsNeedToShow = false;
    storage_->Store(NeedToShowPostFtueStorageKey, std::optional<PostTutorialUserData>(userData_));
}

void PostTutorialService::ClearAllGraphics() {
    if (!isActiveNow_) {
        return;
    }
    Framework::Log::Info("[Post Tutorial]: Clear graphics");
    // Zero is a signal to listeners, not a step: currentStep_ keeps its value, so after a clear at
    // step 2 the next step raised is still 3 or higher. TrySetStep can't produce it, as the count
    // starts at 0.
    stepSet_.Raise(0);
}

bool PostTutorialService::IsLiveShow() const {
    const std::vector<ShowRoomViewModel>& rooms = shows_->Rooms();
    // Only the first room decides; no rooms at all counts as no live show.
    return !rooms.empty() && !rooms.front().LiveHost.empty();
}

// A hook is remembered only after passing every check, so one refused for the player's record can
// still go out later in the session.
void PostTutorialService::FormAndSendAnalytics(AnalyticsHook hook, bool hinted) {
    if (alreadySentEvents_.contains(hook)) {
        return;
    }
    // The check above stops the same hook; this one stops its siblings. After
    // funnel_first_round_late_join, a funnel_first_round_joined is dropped.
    if (InJoinGroup(hook) && std::any_of(alreadySentEvents_.begin(), alreadySentEvents_.end(), InJoinGroup)) {
        return;
    }
    Framework::ClientPlayerData* record = player_->ClientPlayerData();
    // Passes only when the record exists and counts exactly one round; 0 or 2 is refused.
    if (hook == AnalyticsHook::first_bingo_won_second_round && (record == nullptr || record->BingoRoundsPlayed != 1)) {
        return;
    }
    if (hook == AnalyticsHook::funnel_first_round_bingo_won_second_card) {
        if (record == nullptr || !record->IsFirstTimeSecondCardWinning) {
            return;
        }
        // Cleared and saved in the player's data, so this hook stays used up beyond the session,
        // unlike those held back by the set alone.
        record->IsFirstTimeSecondCardWinning = false;
        player_->SaveClientPlayerData();
    }
    alreadySentEvents_.insert(hook);
    Framework::AnalyticsData data{{"is_show", std::string(IsLiveShow() ? "live_show" : "no_show")}};
    if (hook == AnalyticsHook::funnel_first_round_daub_done) {
        data.Set("step_shown", hinted);
    }
    Framework::AnalyticsEvent::Send(hook, data);
}

bool PostTutorialService::ShouldShowBoosterTutorial(Api::ItemId item) const {
    const Api::BoosterTutorials* tutorials = Framework::Config::BoosterTutorials();
    return item == Api::ItemId::InstantWinBooster && tutorials != nullptr && tutorials->instant_win_booster();
}

void PostTutorialService::DaubCell(int, bool) { firstCardDaubed_.Raise(); }

void PostTutorialService::PowerUpActivate() {
    // The flag limits the analytics to the first activation, while the event below is raised on
    // each one.
    if (!isPowerUpActivated_) {
        FormAndSendAnalytics(AnalyticsHook::funnel_first_round_power_up, false);
    }
    isPowerUpActivated_ = true;
    powerUpActivated_.Raise();
}

void PostTutorialService::BingoClick(int cardIndex) {
    bingoClicked_.Raise();
    hints_.BingoClick(cardIndex);
}

}  // namespace Tovak::Application
