#include "lobby/RewardSequence.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>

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
#include "lobby/LobbyHandle.h"
#include "net/IEventStatusService.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"

namespace Tovak::Application {

namespace {

using Framework::Log;
using Stream = Rx::Observable<Rx::Unit>;

constexpr const char* StarterPackOfferId = "com.tovak.starterpack.1";

// One step: the stream made by the factory, awaited; a failure (also one thrown while making the stream) is
// logged and the sequence goes on.
Tasks::Task<> Step(const char* name, std::function<Stream()> make) {
    Tasks::Outcome<> outcome = co_await Tasks::Try([](std::function<Stream()> factory) -> Tasks::Task<> {
        Stream stream = factory();
        co_await Tasks::ToTask(std::move(stream));
    }(std::move(make)));
    if (!outcome.Succeeded()) {
        Log::Error(std::string("Lobby reward step ") + name + " failed", outcome.Error());
    }
}

// A step preceded by its line in the information log.
Tasks::Task<> LoggedStep(const char* name, std::function<Stream()> make) {
    Log::Info(name);
    co_await Step(name, std::move(make));
}

bool IsPartnersTutorialDue(const LobbyServiceDependencies& deps) {
    const std::shared_ptr<const Api::EventsStatusResponse> status = deps.EventStatus->EventStatus();
    if (status == nullptr || !status->has_partners_event_status()) {
        return false;
    }
    const Api::PartnersEventStatusResponse& partners = status->partners_event_status();
    if (partners.end_time().empty() || !partners.show_onboarding()) {
        return false;
    }
    const std::optional<Core::DateTime> end = Core::DateTime::TryParseLenient(partners.end_time());
    return end.has_value() && end->ToUniversalTime() > deps.Clock->UtcNow();
}

Tasks::Task<> ClaimPendingRewards(LobbyChainParts parts) {
    std::shared_ptr<const LobbyServiceDependencies> deps = parts.Dependencies;
    std::shared_ptr<IRewardViewModel> rewards = deps->Rewards;
    parts.TransparentLoadingScreen->SetWaitingActivityActive(true);
    co_await Step("FetchRewards", [rewards] { return rewards->FetchRewards(); });
    parts.TransparentLoadingScreen->SetWaitingActivityActive(false);
    co_await Step("ShowPendingRoundRewards", [rewards] { return rewards->ShowPendingRoundRewards(); });
    co_await Step("ShowPendingSlotRoomBonusRoundReward",
                  [rewards] { return rewards->ShowPendingSlotRoomBonusRoundReward(); });
    co_await Step("ShowPendingStudioRewards", [rewards] { return rewards->ShowPendingStudioRewards(); });
    co_await Step("ShowPendingCollectionRewards", [rewards] { return rewards->ShowPendingCollectionRewards(); });
    co_await Step("ShowPendingLogInRewards", [rewards] { return rewards->ShowPendingLogInRewards(); });
    co_await Step("ShowPendingLogInBonusRewards", [rewards] { return rewards->ShowPendingLogInBonusRewards(); });
    co_await Step("ShowPendingCalendarRewards", [rewards] { return rewards->ShowPendingCalendarRewards(false); });
    co_await Step("ShowPendingLevelUpRewards", [rewards] { return rewards->ShowPendingLevelUpRewards(); });
    co_await Step("ShowPendingBingoHallMilestoneRewards",
                  [rewards] { return rewards->ShowPendingBingoHallMilestoneRewards(); });
    co_await Step("ShowPendingBingoHallPullTabRewards",
                  [rewards] { return rewards->ShowPendingBingoHallPullTabRewards(); });
}

}  // namespace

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

    lobby->RaisePlayGameAllowed(false);
    co_await Tasks::NextFrame();

    co_await Step("used invite code", [deps, popUps = parts.GenericPopUps] {
        const Api::PlayerState* state = deps->PlayerViewModel->PlayerState();
        if (!deps->PlayerViewModel->IsRefCodeUsed() || state == nullptr || !state->ref_reward_collected()) {
            return Stream::ReturnUnit();
        }
        deps->PlayerViewModel->UpdateUsedRefCode(std::string());
        return popUps->ShowInfoPopUp("Attention!", "You have already used the invite code", std::nullopt, nullptr);
    });
    co_await Step("GetEventConfig", [deps] { return deps->GoldenBall->GetEventConfig(); });

    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::lobby_enter);
    Log::Info("ClaimPendingRewards");
    co_await ClaimPendingRewards(parts);

    co_await LoggedStep("ShowDailyBonus", [deps] {
        if (deps->DailyBonus->IsDailyBonusReady() && !deps->DailyBonus->IsDailyBonusApplied()) {
            return deps->DailyBonus->ShowDailyBonus();
        }
        return Stream::ReturnUnit();
    });
    co_await LoggedStep("ShowPendingDeepLinkRewards", [rewards] { return rewards->ShowPendingDeepLinkRewards(); });
    co_await LoggedStep("ShowPendingGenericRewards", [rewards] { return rewards->ShowPendingGenericRewards(); });
    co_await LoggedStep("ShowPendingLeagueChangeRewards",
                        [rewards] { return rewards->ShowPendingLeagueChangeRewards(); });
    co_await LoggedStep("ShowPendingLeagueCompleteRewards",
                        [rewards] { return rewards->ShowPendingLeagueCompleteRewards(); });
    co_await LoggedStep("ShowPendingWheelGameRewards", [rewards] { return rewards->ShowPendingWheelGameRewards(); });
    co_await LoggedStep("ShowPendingEventRewards", [rewards] { return rewards->ShowPendingEventRewards(true); });
    co_await LoggedStep("ShowSoftUpdateReward", [rewards] { return rewards->ShowSoftUpdateReward(); });
    co_await LoggedStep("ShowPendingMomentsPackPurchased",
                        [rewards] { return rewards->ShowPendingMomentsPackPurchased(); });
    co_await LoggedStep("ShowPendingEggs", [deps] { return deps->Eggs->ShowPendingEggs(); });
    co_await LoggedStep("ShowPendingEggOpenedReward", [rewards] { return rewards->ShowPendingEggOpenedReward(); });
    co_await LoggedStep("ShowPendingWildEggOpenedReward",
                        [rewards] { return rewards->ShowPendingWildEggOpenedReward(); });
    co_await LoggedStep("ShowPendingWildEggReward", [rewards] { return rewards->ShowPendingWildEggReward(); });
    co_await LoggedStep("ShowPendingGoldenBallEventFinishReward",
                        [rewards] { return rewards->ShowPendingGoldenBallEventFinishReward(); });
    co_await LoggedStep("ShowPendingPremiumDailyBonusMegaReward",
                        [rewards] { return rewards->ShowPendingPremiumDailyBonusMegaReward(); });
    Log::Info("TriggerDeepLinkCrmPopup");
    Tasks::Outcome<> crm = co_await Tasks::Try(ShowLobbyCrmPopup(deps));
    if (!crm.Succeeded()) {
        Log::Error("Lobby reward step TriggerDeepLinkCrmPopup failed", crm.Error());
    }
    co_await LoggedStep("_specialOfferViewModel", [deps] {
        if (deps->SpecialOffers->IsOfferReady(StarterPackOfferId) &&
            !deps->SpecialOffers->IsOfferPurchased(StarterPackOfferId)) {
            return deps->SpecialOffers->OpenPopup(StarterPackOfferId);
        }
        return Stream::ReturnUnit();
    });
    co_await Step("WaitForAllPopUps", [deps] { return deps->OverlayPopUps->WaitForAllPopUps(); });
    co_await Step("golden ball introduction", [deps] {
        if (deps->GoldenBall->IsActive() && !deps->GoldenBall->IsIntroSeen()) {
            return deps->GoldenBall->ShowPopUp();
        }
        return Stream::ReturnUnit();
    });
    co_await Step("pull-tab introduction", [deps] {
        if (deps->PullTab->IsEnabled() && !deps->PullTab->IsIntroSeen()) {
            return deps->PullTab->ShowPopUp();
        }
        return Stream::ReturnUnit();
    });

    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::rewards_claimed_in_lobby);
    lobby->SetActiveAsClosable(true);
    bool partnersDue = false;
    try {
        partnersDue = IsPartnersTutorialDue(*deps);
    } catch (const std::exception& error) {
        Log::Error(std::string("Lobby partners status unreadable: ") + error.what());
    }
    if (partnersDue) {
        deps->OverlayPopUps->ShowPartnersTutorial().Subscribe(
            [] {}, [](std::exception_ptr error) { Log::Error("Partners tutorial failed", error); });
    }
    lobby->RaisePlayGameAllowed(true);
}

}  // namespace Tovak::Application
