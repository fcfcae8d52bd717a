/*
 * Runs the chain of rewards and pop-ups that meets a player on entering the lobby. ClaimRewards
 * blocks play, builds lists of named steps and hands them to RunSteps, which awaits one step
 * before it starts the next and turns a failure into a log line. A step is only a stored function
 * until its turn comes, so its conditions see what the earlier steps have changed. The coroutines
 * take their parameters by value and the step lambdas capture shared pointers, which keeps the
 * services alive across each suspension. The order of the push_back calls is the order the player
 * sees.
 */
#include "lobby/RewardSequence.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "collections/contracts/IEggsViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/PullTabIntroductionOffer.h"
#include "lobby/LobbyHandle.h"
#include "net/IEventStatusService.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/api/EventsStatusResponse.pb.h"
#include "protocol/common/PlayerState.pb.h"

namespace Tovak::Application {

namespace {

using Framework::Log;
using Stream = Rx::Observable<Rx::Unit>;

// The one offer the sequence opens by itself; the same id is used to ask whether it is ready,
// whether it was purchased and to open it.
constexpr const char* StarterPackOfferId = "com.tovak.starterpack.1";

// One step of a sequence: its name (for the log), whether its name is written to the information log before
// it, and what it runs.
struct SequenceStep {
    // A plain pointer that is not copied, so it must outlive the run; the steps here pass string
    // literals.
    const char* name;
    // Covers only the line written before the start. A failure is logged with the name whatever
    // this says.
    bool logged;
    // Called once, when the step's turn comes. It may throw instead of returning a task; RunSteps
    // handles both.
    std::function<Tasks::Task<>()> run;
};

// A step that awaits the stream made when it starts.
SequenceStep StreamStep(const char* name, bool logged, std::function<Stream()> make) {
    // The maker is moved into the lambda and not called here. Calling it early would evaluate the
    // conditions of all steps while the list is being built, before the first pop-up has been
    // shown.
    return SequenceStep{name, logged, [make = std::move(make)]() { return Tasks::ToTask(make()); }};
}

// Runs the steps one after the other; a failing step (also one whose start throws) is logged and the next one
// starts.
Tasks::Task<> RunSteps(std::vector<SequenceStep> steps) {
    // The vector is a by-value parameter and so lives in the coroutine frame; the reference to the
    // step, and whatever its lambda captured, stays valid while the loop is suspended below.
    for (const SequenceStep& step : steps) {
        if (step.logged) {
            Log::Info(step.name);
        }
        // Declared outside the try block so that the task outlives it and can be awaited after the
        // start has succeeded.
        Tasks::Task<> running;
        try {
            running = step.run();
        } catch (...) {
            Log::Error(std::string("Lobby reward step ") + step.name + " failed", std::current_exception());
            // There is no task to await when the start threw, so the loop goes straight to the
            // next step.
            continue;
        }
        // Try hands back a failure as an outcome instead of throwing it, so one broken pop-up does
        // not end the loop and the steps behind it still get their turn.
        Tasks::Outcome<> outcome = co_await Tasks::Try(std::move(running));
        if (!outcome.Succeeded()) {
            Log::Error(std::string("Lobby reward step ") + step.name + " failed", outcome.Error());
        }
    }
}

bool IsPartnersTutorialDue(const LobbyServiceDependencies& deps) {
    // Holding the shared pointer here keeps the response alive for the reference taken from it
    // below, even if the service replaces its status meanwhile.
    const std::shared_ptr<const Api::EventsStatusResponse> status = deps.EventStatus->EventStatus();
    if (status == nullptr || !status->has_partners_event_status()) {
        return false;
    }
    const Api::PartnersEventStatusResponse& partners = status->partners_event_status();
    if (partners.end_time().empty() || !partners.show_onboarding()) {
        return false;
    }
    // The end time is compared in UTC and must lie strictly ahead: with an end of 12:00 UTC the
    // tutorial is due at 11:59 and no longer at 12:00. Text that cannot be parsed counts as not
    // due.
    const std::optional<Core::DateTime> end = Core::DateTime::TryParseLenient(partners.end_time());
    return end.has_value() && end->ToUniversalTime() > deps.Clock->UtcNow();
}

// Fetches behind the waiting indicator, then shows the results in a second run, so the indicator
// is gone before the first reward opens.
Tasks::Task<> ClaimPendingRewards(LobbyChainParts parts) {
    std::shared_ptr<IRewardViewModel> rewards = parts.Dependencies->Rewards;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> waiting = parts.TransparentLoadingScreen;
    waiting->SetWaitingActivityActive(true);
    std::vector<SequenceStep> fetch;
    fetch.push_back(StreamStep("FetchRewards", false, [rewards] { return rewards->FetchRewards(); }));
    // A list of one step, used for its error handling: a failed fetch is logged and control still
    // reaches the line that switches the indicator off. The steps below run in that case too.
    co_await RunSteps(std::move(fetch));
    waiting->SetWaitingActivityActive(false);
    std::vector<SequenceStep> steps;
    steps.push_back(StreamStep("ShowPendingRoundRewards", false, [rewards] { return rewards->ShowPendingRoundRewards(); }));
    steps.push_back(StreamStep("ShowPendingSlotRoomBonusRoundReward", false,
                               [rewards] { return rewards->ShowPendingSlotRoomBonusRoundReward(); }));
    steps.push_back(StreamStep("ShowPendingStudioRewards", false, [rewards] { return rewards->ShowPendingStudioRewards(); }));
    steps.push_back(StreamStep("ShowPendingCollectionRewards", false,
                               [rewards] { return rewards->ShowPendingCollectionRewards(); }));
    steps.push_back(StreamStep("ShowPendingLogInRewards", false, [rewards] { return rewards->ShowPendingLogInRewards(); }));
    steps.push_back(StreamStep("ShowPendingLogInBonusRewards", false,
                               [rewards] { return rewards->ShowPendingLogInBonusRewards(); }));
    steps.push_back(StreamStep("ShowPendingCalendarRewards", false,
                               [rewards] { return rewards->ShowPendingCalendarRewards(false); }));
    steps.push_back(StreamStep("ShowPendingLevelUpRewards", false, [rewards] { return rewards->ShowPendingLevelUpRewards(); }));
    steps.push_back(StreamStep("ShowPendingBingoHallMilestoneRewards", false,
                               [rewards] { return rewards->ShowPendingBingoHallMilestoneRewards(); }));
    steps.push_back(StreamStep("ShowPendingBingoHallPullTabRewards", false,
                               [rewards] { return rewards->ShowPendingBingoHallPullTabRewards(); }));
    co_await RunSteps(std::move(steps));
}

}  // namespace

// Unlike the steps in RunSteps, this lets a failure through to whoever awaits it. Both triggers
// come before the query, so a pop-up that either of them raised for the lobby location is counted.
Tasks::Task<> ShowLobbyCrmPopup(std::shared_ptr<const LobbyServiceDependencies> deps) {
    deps->Crm->TriggerDeepLinkCrmPopup();
    deps->Crm->TriggerCrmPopup(Api::lobby_opened);
    if (deps->Crm->AnyPopupTriggeredInLocation(Api::lobby)) {
        Stream popUp = deps->Crm->ShowCrmPopup(Api::lobby);
        co_await Tasks::ToTask(std::move(popUp));
    }
}

Tasks::Task<> ClaimRewards(LobbyChainParts parts, std::shared_ptr<LobbyHandle> lobby) {
    std::shared_ptr<const LobbyServiceDependencies> deps = parts.Dependencies;
    std::shared_ptr<IRewardViewModel> rewards = deps->Rewards;

    // Play is blocked before the first await, so it is already off when the sequence gives up
    // control for a frame. The matching call with true is the last statement.
    lobby->RaisePlayGameAllowed(false);
    co_await Tasks::NextFrame();

    std::vector<SequenceStep> opening;
    // Shows the notice only when a code is marked as used, the player state is there and its
    // referral reward was already collected. Otherwise the step returns a stream that completes at
    // once, as the other conditional steps do.
    opening.push_back(StreamStep("used invite code", false, [deps, popUps = parts.GenericPopUps] {
        const Api::PlayerState* state = deps->PlayerViewModel->PlayerState();
        if (!deps->PlayerViewModel->IsRefCodeUsed() || state == nullptr || !state->ref_reward_collected()) {
            return Rx::Observable<>::ReturnUnit();
        }
        // The stored code is overwritten before the pop-up is requested, so this has happened even
        // if showing it fails. The raw state pointer is not read after this call.
        deps->PlayerViewModel->UpdateUsedRefCode(std::string());
        return popUps->ShowInfoPopUp("Attention!", "You have already used the invite code", std::nullopt, nullptr);
    }));
    // Awaited in the opening list, well ahead of the golden ball introduction near the end, which
    // asks the same view model whether it is active.
    opening.push_back(StreamStep("GetEventConfig", false, [deps] { return deps->GoldenBall->GetEventConfig(); }));
    co_await RunSteps(std::move(opening));

    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::lobby_enter);
    Log::Info("ClaimPendingRewards");
    co_await ClaimPendingRewards(parts);

    std::vector<SequenceStep> steps;
    // Needs a bonus that is ready and not yet applied. Both are asked after the pending rewards
    // have been shown, not when the list is built.
    steps.push_back(StreamStep("ShowDailyBonus", true, [deps] {
        if (deps->DailyBonus->IsDailyBonusReady() && !deps->DailyBonus->IsDailyBonusApplied()) {
            return deps->DailyBonus->ShowDailyBonus();
        }
        return Rx::Observable<>::ReturnUnit();
    }));
    steps.push_back(StreamStep("ShowPendingDeepLinkRewards", true, [rewards] { return rewards->ShowPendingDeepLinkRewards(); }));
    steps.push_back(StreamStep("ShowPendingGenericRewards", true, [rewards] { return rewards->ShowPendingGenericRewards(); }));
    steps.push_back(StreamStep("ShowPendingLeagueChangeRewards", true,
                               [rewards] { return rewards->ShowPendingLeagueChangeRewards(); }));
    steps.push_back(StreamStep("ShowPendingLeagueCompleteRewards", true,
                               [rewards] { return rewards->ShowPendingLeagueCompleteRewards(); }));
    steps.push_back(StreamStep("ShowPendingWheelGameRewards", true, [rewards] { return rewards->ShowPendingWheelGameRewards(); }));
    steps.push_back(StreamStep("ShowPendingEventRewards", true, [rewards] { return rewards->ShowPendingEventRewards(true); }));
    steps.push_back(StreamStep("ShowSoftUpdateReward", true, [rewards] { return rewards->ShowSoftUpdateReward(); }));
    steps.push_back(StreamStep("ShowPendingMomentsPackPurchased", true,
                               [rewards] { return rewards->ShowPendingMomentsPackPurchased(); }));
    steps.push_back(StreamStep("ShowPendingEggs", true, [deps] { return deps->Eggs->ShowPendingEggs(); }));
    steps.push_back(StreamStep("ShowPendingEggOpenedReward", true, [rewards] { return rewards->ShowPendingEggOpenedReward(); }));
    steps.push_back(StreamStep("ShowPendingWildEggOpenedReward", true,
                               [rewards] { return rewards->ShowPendingWildEggOpenedReward(); }));
    steps.push_back(StreamStep("ShowPendingWildEggReward", true, [rewards] { return rewards->ShowPendingWildEggReward(); }));
    steps.push_back(StreamStep("ShowPendingGoldenBallEventFinishReward", true,
                               [rewards] { return rewards->ShowPendingGoldenBallEventFinishReward(); }));
    steps.push_back(StreamStep("ShowPendingPremiumDailyBonusMegaReward", true,
                               [rewards] { return rewards->ShowPendingPremiumDailyBonusMegaReward(); }));
    // Built without StreamStep because ShowLobbyCrmPopup already returns a task. The name in the
    // log covers the whole CRM step, not just the deep-link trigger.
    steps.push_back(SequenceStep{"TriggerDeepLinkCrmPopup", true, [deps] { return ShowLobbyCrmPopup(deps); }});
    steps.push_back(StreamStep("_specialOfferViewModel", true, [deps] {
        if (deps->SpecialOffers->IsOfferReady(StarterPackOfferId) &&
            !deps->SpecialOffers->IsOfferPurchased(StarterPackOfferId)) {
            return deps->SpecialOffers->OpenPopup(StarterPackOfferId);
        }
        return Rx::Observable<>::ReturnUnit();
    }));
    // Holds back the two introductions below until the overlay pop-ups are done, including ones an
    // earlier step may have left open.
    steps.push_back(StreamStep("WaitForAllPopUps", false, [deps] { return deps->OverlayPopUps->WaitForAllPopUps(); }));
    steps.push_back(StreamStep("golden ball introduction", false, [deps] {
        if (deps->GoldenBall->IsActive() && !deps->GoldenBall->IsIntroSeen()) {
            return deps->GoldenBall->ShowPopUp();
        }
        return Rx::Observable<>::ReturnUnit();
    }));
    // The pull-tab party's introduction is offered here once: a player who leaves its practice card untorn
    // meets it again through the event's button, not at each return to the lobby, where its rules took the
    // whole break between rounds.
    steps.push_back(StreamStep("pull-tab introduction", false, [deps] {
        // The order of the conditions matters: the offer is taken last, so a disabled event or an
        // introduction already seen does not use up the single offer.
        if (deps->PullTab->IsEnabled() && !deps->PullTab->IsIntroSeen() &&
            TakePullTabIntroductionOffer(deps->Preferences.get())) {
            return deps->PullTab->ShowPopUp();
        }
        return Rx::Observable<>::ReturnUnit();
    }));
    co_await RunSteps(std::move(steps));

    // Reached even when steps failed, since RunSteps keeps their errors to itself; the event marks
    // the end of the sequence, not that each reward was shown.
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::rewards_claimed_in_lobby);
    lobby->SetActiveAsClosable(true);
    bool partnersDue = false;
    // A standard exception from reading the status is logged and counts as not due. Without the
    // catch it would leave the coroutine here and play would stay blocked.
    try {
        partnersDue = IsPartnersTutorialDue(*deps);
    } catch (const std::exception& error) {
        Log::Error(std::string("Lobby partners status unreadable: ") + error.what());
    }
    // Subscribed and not awaited, so play is allowed again without waiting for the tutorial to
    // finish. An error in its stream only reaches the log.
    if (partnersDue) {
        (void)deps->PartnersPopUps->ShowPartnersTutorial().Subscribe(
            [] {}, [](std::exception_ptr error) { Log::Error("Partners tutorial failed", error); });
    }
    lobby->RaisePlayGameAllowed(true);
}

}  // namespace Tovak::Application
