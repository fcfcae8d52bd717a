/*
 * Handles entering and leaving the tutorial scene, and answers the round's requests locally
 * instead of sending them. Initialize takes both loading screens down and loads the gift list.
 * PlayGame and FinishTutorial hand control to the application service, and Dispose puts the host
 * loading screen back up. The chat lock is worked out afresh on each call from the player's level
 * and the client configuration.
 */
#include "onboarding/TutorialSceneService.h"

#include <utility>

#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/ITopHudViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "net/IApplicationApiService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/GameRestartNotification.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/api/GiftResponse.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/api/VideoRoundBreakListChangedNotification.pb.h"
#include "protocol/api/VideoRoundBreakScheduledNotification.pb.h"
#include "protocol/api/VideoRoundBreakStartNotification.pb.h"
#include "protocol/api/VideoRoundBreakStopNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/GiftItem.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;

// Built on the first call and kept for the rest of the program, so the start and end loading
// events carry the same place and the returned reference stays valid.
const Framework::AnalyticsData& TutorialPlace() {
    static const Framework::AnalyticsData data{{"game_place", std::string("ftue")}};
    return data;
}

// Emits one default-constructed message and completes. Subscribers therefore get a non-null reply
// whose fields hold their protobuf defaults, and no code waiting for an answer hangs.
template <class TReply>
Net::ApiReply<TReply> EmptyReply() {
    return Rx::Observable<>::Return(std::make_shared<TReply>());
}

}  // namespace

TutorialSceneService::TutorialSceneService(Dependencies dependencies) : deps_(std::move(dependencies)) {}

// Defined here because destroying the gift list needs the complete GiftItem type, which the header
// itself only forward-declares.
TutorialSceneService::~TutorialSceneService() = default;

void TutorialSceneService::Initialize() {
    AService::Initialize();
    AnalyticsEvent::Send(AnalyticsHook::loading_end, TutorialPlace());
    // Subscribes only when the chat is locked at this moment; a player who already has the level
    // gets no unlock event from here. The handler ignores the emitted number and asks
    // IsChatLevelLocked again, so the rule stays in one place.
    if (IsChatLevelLocked()) {
        DisposeWithService->Add(deps_.Inventory->Level().Subscribe([this](int) {
            if (!IsChatLevelLocked()) {
                chatIsUnlocked_.Raise();
            }
        }));
    }
    // Read once: a bingo hall that is enabled later does not show its pending rewards through this
    // path.
    if (deps_.BingoHall->Enabled().Value()) {
        // Nothing here waits for the rewards. A failure is only logged, and the scene still opens.
        DisposeWithService->Add(deps_.Rewards->ShowPendingBingoHallMilestoneRewards().Subscribe(
            [] {},
            [](std::exception_ptr error) {
                Framework::Log::Error("Tutorial: the bingo-hall rewards were not shown", error);
            }));
    }
    // Either screen may have been covering the load, so both are taken down.
    deps_.HostLoadingScreen->SetLoadingScreenActive(false);
    deps_.LoadingScreen->SetLoadingScreenActive(false);
    gifts_ = Framework::Config::Gifts();
}

void TutorialSceneService::Dispose() {
    // The screen call below still works after the base is disposed, because deps_ keeps its shared
    // pointers until this object is destroyed.
    AService::Dispose();
    // The loading screen stays up while the next scene loads.
    ShowHostLoadingScreen();
}

void TutorialSceneService::ShowHostLoadingScreen() {
    const std::vector<Framework::ShowGameModel> games = deps_.Shows->ShowGames();
    // Without a show game the host loading screen shows no host.
    std::string liveHost;
    // The empty check must come first, since front() on an empty vector is undefined. A game
    // without a schedule is treated like no game.
    if (!games.empty() && games.front().ShowScheduleConfig != nullptr) {
        liveHost = games.front().ShowScheduleConfig->live_host_id();
    }
    // The host is set before the screen is shown, so the screen does not come up with an earlier
    // host. The call is made without a host too, which replaces the previous one.
    deps_.HostLoadingScreen->SetLiveHost(std::move(liveHost));
    deps_.HostLoadingScreen->SetLoadingScreenActive(true);
}

void TutorialSceneService::PlayGame() {
    // The screen goes up before the route is chosen, so it covers the way to the lobby as well as
    // the way to the room.
    ShowHostLoadingScreen();
    AnalyticsEvent::Send(AnalyticsHook::loading_start, TutorialPlace());
    // This list decides the route. With games A and B and lobby_intro off, the player enters A;
    // with lobby_intro on, the player goes to the lobby even though games exist.
    const std::vector<Framework::ShowGameModel> games = deps_.Shows->ShowGames();
    // With no show game to enter, the lobby is the way out.
    if (deps_.PostTutorial->OnboardingFunnelConfig().lobby_intro() || games.empty()) {
        deps_.Application->BackToLobby();
        return;
    }
    // Only the route into a room switches the top HUD on, and it does so before the game is
    // entered.
    deps_.TopHud->ShowTopHud(true);
    deps_.Application->PlayGame(games.front());
}

// Skipping and finishing differ only in the call on the tutorial view model. That call comes
// before the lobby, so the tutorial's end is recorded before the scene is left.
void TutorialSceneService::FinishTutorial(bool isSkipped) {
    if (isSkipped) {
        deps_.Tutorial->SkipTutorial();
    } else {
        deps_.Tutorial->FinishTutorial();
    }
    deps_.Application->BackToLobby();
}

int TutorialSceneService::ChatUnlockLvl() const {
    const std::shared_ptr<const Net::BaseClientConfig> config = deps_.Api->BaseClientConfig();
    // Without a client configuration the unlock level is 0, which leaves the chat open for any
    // level from 0 up.
    return config != nullptr ? config->ChatUnlockLevel : 0;
}

bool TutorialSceneService::IsChatLevelLocked() const {
    // The unlock level itself counts as unlocked: with an unlock level of 5, level 4 is locked and
    // level 5 is not.
    return deps_.Inventory->Level().Value() < ChatUnlockLvl();
}

Net::ApiReply<Api::PurchaseCardResponse> TutorialSceneService::PurchaseCardPackage(
    const std::string&, const Api::PurchaseCardRequest&) {
    return EmptyReply<Api::PurchaseCardResponse>();
}

Net::ApiReply<Api::BingoCallResponse> TutorialSceneService::BingoCall(const std::string&,
                                                                      const Api::BingoCallRequest&) {
    return EmptyReply<Api::BingoCallResponse>();
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> TutorialSceneService::LuckyBingoCall(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    return EmptyReply<Api::ApplyLuckyRocketResponse>();
}

Rx::Observable<Rx::Unit> TutorialSceneService::UpdatePlayerState() {
    // Completes without emitting a value, unlike the replies around it, so callers may react to
    // completion but not to a value.
    return Rx::Observable<>::Empty();
}

Net::ApiReply<Api::ApplyBoosterResponse> TutorialSceneService::ApplyBooster(const std::string&,
                                                                            const Api::ApplyBoosterRequest&) {
    return EmptyReply<Api::ApplyBoosterResponse>();
}

Net::ApiReply<Api::ApplyLuckyRocketResponse> TutorialSceneService::ApplyLuckyDaub(
    const std::string&, const Api::ApplyLuckyRocketRequest&) {
    return EmptyReply<Api::ApplyLuckyRocketResponse>();
}

Net::ApiReply<Api::GetNextBoosterResponse> TutorialSceneService::GetNextBooster() {
    return EmptyReply<Api::GetNextBoosterResponse>();
}

Net::ApiReply<Api::CollectRewardsResponse> TutorialSceneService::ExecuteCoinBooster(const std::string&,
                                                                                    const std::string&,
                                                                                    const Api::BitArray&) {
    return EmptyReply<Api::CollectRewardsResponse>();
}

Net::ApiReply<Api::BingoCallResponse> TutorialSceneService::ExecuteInstantWinBooster(const std::string&,
                                                                                     const std::string&,
                                                                                     const Api::BitArray&) {
    return EmptyReply<Api::BingoCallResponse>();
}

void TutorialSceneService::SetGameConfig(const Net::ChatGameConfig& config) {
    // Stored before the event is raised, so a handler that calls CurrentGameConfig sees the new
    // values. Setting an equal configuration raises the event again.
    gameConfig_ = config;
    gameConfigChanged_.Raise(gameConfig_);
}

// Searches the list from the front. The returned pointer refers into gifts_, so it is valid only
// until that list is replaced or the service is destroyed; callers must not delete it.
const Api::GiftItem* TutorialSceneService::GetGift(Api::ItemId giftId) const {
    if (!gifts_) {
        return nullptr;
    }
    for (const Api::GiftItem& gift : *gifts_) {
        if (gift.gift_id() == giftId) {
            return &gift;
        }
    }
    return nullptr;
}

Net::ApiReply<Api::GiftResponse> TutorialSceneService::SendGift(Api::ItemId, bool) {
    return EmptyReply<Api::GiftResponse>();
}

Core::DateTime TutorialSceneService::GetMuteFinishDate() const {
    // The mute ends at the moment of asking, which agrees with IsMuted answering false.
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace Tovak::Application
