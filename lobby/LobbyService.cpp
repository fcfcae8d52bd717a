/*
 * Runs the lobby from scene start to scene end: start-up steps, periodic refresh, pauses, deep
 * links and room entry. Initialize puts its subscriptions in the service's dispose list and
 * launches a start-up coroutine that ends in the tutorial decision, which either allows play,
 * starts guidance or hands over to the reward sequence. Room entry and the reward sequence run as
 * separate chains that receive shared collaborators and a handle instead of the service itself.
 * The handle's callbacks point back into the service, so it is released on disposal and again on
 * destruction.
 */
#include "lobby/LobbyService.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/contracts/IDeepLinkService.h"
#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/ITopHudViewModel.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/analytics/AnalyticsDataKeys.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/ClientPlayerData.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "lobby/LobbyHandle.h"
#include "lobby/RewardSequence.h"
#include "lobby/RoomEntry.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "net/LogInMethod.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/core/Clock.h"
#include "platform/core/ExceptionText.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Disposable.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ToTask.h"
#include "platform/tasks/Try.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/api/SystemStateResponse.pb.h"
#include "protocol/common/OnboardingFunnelConfig.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowService.h"
#include "room/contracts/IShowViewModel.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {

namespace {

using Framework::Log;
using Framework::TutorialState;
using Stream = Rx::Observable<Rx::Unit>;

// Waited after the welcome bonus pop-up has ended and before the next start-up step; skipped when
// that pop-up is not shown.
constexpr double WelcomeBonusPauseSeconds = 2;

bool IsTutorialComplete(TutorialState state) {
    // SkipedOnFirstPopups is not among these states; OnTutorialStateChanged deals with it
    // separately.
    return state == TutorialState::Passed || state == TutorialState::AllPopupsFinished ||
           state == TutorialState::SceneFinished;
}

// A request of the refresh: its failure goes to the error log, and the next tick tries again.
Rx::Disposable SubscribeLogged(const Stream& request, const char* name) {
    // The name is captured as a bare pointer and read only on failure, possibly much later, so
    // pass a string literal.
    return request.Subscribe([] {}, [name](std::exception_ptr error) {
        Log::Error(std::string("Lobby refresh: ") + name + " failed", error);
    });
}

// Keeps an event's handler until the dispose list ends it.
void AddConnection(Rx::CompositeDisposable& list, Core::EventConnection connection) {
    // Shared ownership lets the dispose callback be copied while there is still just one
    // connection to end.
    auto kept = std::make_shared<Core::EventConnection>(std::move(connection));
    list.Add(Rx::Disposable::Create([kept] { kept->Disconnect(); }));
}

// The inviter's details, then the invitee pop-up when the inviter has a name.
Tasks::Task<> RequestAndShowInvitee(std::shared_ptr<const LobbyServiceDependencies> deps, Tasks::CancellationToken token) {
    Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> request = deps->FriendInvites->GetInviterInfo();
    std::optional<std::shared_ptr<const Api::InviterInfoResponse>> inviter =
        co_await Tasks::ToTask(std::move(request), token);
    // A stream without a value, a null response and a nameless inviter all end here quietly,
    // without a pop-up or a log entry.
    if (!inviter.has_value() || *inviter == nullptr || (*inviter)->player_name().empty()) {
        co_return;
    }
    // An unknown log-in method counts as logged in.
    const bool isPlayerLoggedIn = deps->ApplicationApi->LoggedInWith() != Net::LogInMethod::Device;
    Stream popUp = deps->SocialPopUps->ShowFriendInviteePopUp(isPlayerLoggedIn, (*inviter)->player_name(),
                                                              (*inviter)->profile_image());
    co_await Tasks::ToTask(std::move(popUp), token);
}

// The deep links' rewards, the lobby's CRM pop-up, then every pop-up closed.
Tasks::Task<> ShowDeepLinkRewardsAndCrm(std::shared_ptr<const LobbyServiceDependencies> deps,
                                        Tasks::CancellationToken token) {
    // Each step waits for the one before it. An exception skips the remaining steps and reaches
    // DeepLinkActions, which logs it.
    Stream rewards = deps->Rewards->ShowPendingDeepLinkRewards();
    co_await Tasks::ToTask(std::move(rewards), token);
    co_await ShowLobbyCrmPopup(deps);
    Stream all = deps->OverlayPopUps->WaitForAllPopUps();
    co_await Tasks::ToTask(std::move(all), token);
}

}  // namespace

// Both callbacks capture this service, while the chains share ownership of the handle and can keep
// it longer than the service lives. That is why the handle has to be released before the service
// goes.
LobbyService::LobbyService(LobbyServiceDependencies dependencies)
    : deps_(std::make_shared<const LobbyServiceDependencies>(std::move(dependencies))),
      handle_(std::make_shared<LobbyHandle>([this](bool allowed) { playGameAllowed_.Raise(allowed); },
                                            [this](bool active) { SetActiveAsClosable(active); })) {}

LobbyService::~LobbyService() {
    // Covers a service destroyed without Dispose. After a normal Dispose this is the second call,
    // so Release has to bear being repeated.
    handle_->Release();
}

LobbyChainParts LobbyService::ChainParts() const {
    // Only shared pointers are copied, so a chain keeps its collaborators alive without keeping or
    // touching the service.
    return LobbyChainParts{deps_, GenericPopUpViewModel, TransparentLoadingScreenService};
}

bool LobbyService::IsInternetReachable() const {
    // Without a probe the device counts as online, so a missing function blocks neither room entry
    // nor a resume.
    return !deps_->IsInternetReachable || deps_->IsInternetReachable();
}

void LobbyService::SaveClientPlayerData() {
    deps_->Player->SaveClientPlayerData();
}

void LobbyService::Initialize() {
    AClosableSceneService::Initialize();
    Logging::GlobalContext::Set("room_name", std::string("lobby"));
    Logging::GlobalContext::Set("round_rule", std::string());

    AddConnection(*DisposeWithService, deps_->Tutorial->OnStateChanged().Connect(
                                           [this](TutorialState state) { OnTutorialStateChanged(state); }));
    const Core::TimeSpan refresh = Core::TimeSpan::FromSeconds(LobbyUpdateInterval);
    // The first tick comes after a full period, not at once: refreshes run at 15, 30 and 45
    // seconds. The start-up chain makes its own requests in the meantime.
    DisposeWithService->Add(
        Rx::Observable<>::Timer(refresh, refresh).Subscribe([this](std::int64_t) { UpdateLobby(); }));
    const Core::TimeSpan counter = Core::TimeSpan::FromMilliseconds(OnlineCounterIntervalMilliseconds);
    DisposeWithService->Add(Rx::Observable<>::Timer(counter, counter).Subscribe([this](std::int64_t) {
        deps_->Show->UpdateOnlineCounter();
    }));
    // The hook is optional; without it pauses go unnoticed and the lobby never restarts after a
    // long one.
    if (deps_->SubscribeToApplicationPause) {
        AddConnection(*DisposeWithService,
                      deps_->SubscribeToApplicationPause([this](bool isPaused) { OnApplicationPause(isPaused); }));
    }
    AddConnection(*DisposeWithService,
                  deps_->DeepLinks->ShowDeepLinkActions().Connect([this] { DeepLinkActions(CancelWithService()).Forget(); }));
    StartUpChain(CancelWithService()).Forget();
}

void LobbyService::Dispose() {
    Log::WhoCalledMe(CallerClass);
    AClosableSceneService::Dispose();
    handle_->Release();
}

void LobbyService::Close() {
    // Copied out so that the confirmation callback holds the function itself and not the service.
    // An empty function makes confirming do nothing.
    std::function<void()> exit = deps_->ExitApplication;
    DisposeWithService->Add(GenericPopUpViewModel->ShowExitPopUp(
        [exit] {
            if (exit) {
                exit();
            }
        },
        std::nullopt, std::nullopt).Subscribe());
}

// --- Start-up chain -------------------------------------------------------------------------------------

Tasks::Task<> LobbyService::StartUpChain(Tasks::CancellationToken token) {
    co_await Tasks::NextFrame(token);
    std::shared_ptr<const LobbyServiceDependencies> deps = deps_;
    // Each step in turn; a failure that a step does not handle itself is logged, the loading screens come
    // down, and the chain goes straight on to the tutorial decision. Once the service ends, nothing more.
    std::exception_ptr failure;
    // The loading screens come down, and "loading_end" goes, once.
    bool loadingFinished = false;
    {
        // The pattern of each guarded step: Try turns an exception into an outcome, the token
        // check then throws if the service has ended, and only after that is the error kept.
        // Checking the token first keeps a cancellation from being logged as a failure and stops
        // the coroutine before it uses the service again. If this request fails, for example, the
        // friends, welcome and referral steps are all skipped, the error is logged, the loading
        // screens come down and TutorialStart still runs.
        Stream crm = deps->Crm->UpdateCrmPopupsData();
        Tasks::Outcome<> outcome = co_await Tasks::Try(Tasks::ToTask(std::move(crm), token));
        token.ThrowIfCancellationRequested();
        failure = outcome.Error();
    }
    if (failure == nullptr) {
        Stream friends = deps->FriendInvites->UpdateInfo();
        Tasks::Outcome<> outcome = co_await Tasks::Try(Tasks::ToTask(std::move(friends), token));
        token.ThrowIfCancellationRequested();
        failure = outcome.Error();
    }
    if (failure == nullptr) {
        if (IsTutorialComplete(deps->Tutorial->CurrentState())) {
            // Not awaited: a slow or failing event refresh delays nothing in the chain and does
            // not count as a step's failure.
            DisposeWithService->Add(SubscribeLogged(deps->Events->RefreshActiveEvents(), "RefreshActiveEvents"));
        }
        FinishLoading();
        // From here on a failing pop-up step must not send "loading_end" a second time.
        loadingFinished = true;
        Tasks::Outcome<> welcome = co_await Tasks::Try(ShowWelcomeBonus(token));
        token.ThrowIfCancellationRequested();
        failure = welcome.Error();
    }
    if (failure == nullptr) {
        // Logs and skips its own failures.
        co_await ShowInviteePopup(token);
        Tasks::Outcome<> friends = co_await Tasks::Try(ShowFriendsPopup(token));
        token.ThrowIfCancellationRequested();
        failure = friends.Error();
    }
    if (failure == nullptr) {
        Stream referral = deps->Rewards->ShowPendingReferralLoginRewards();
        Tasks::Outcome<> outcome = co_await Tasks::Try(Tasks::ToTask(std::move(referral), token));
        token.ThrowIfCancellationRequested();
        failure = outcome.Error();
    }
    if (failure != nullptr) {
        Log::Error("Lobby start-up step failed", failure);
        // Still false only when the CRM or friends request failed, since the third step takes the
        // screens down before its pop-up.
        if (!loadingFinished) {
            FinishLoading();
        }
    }
    TutorialStart();
}

void LobbyService::FinishLoading() {
    deps_->HostLoadingScreen->SetLoadingScreenActive(false);
    deps_->LoadingScreen->SetLoadingScreenActive(false);
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::loading_end,
        Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::GamePlace), "lobby"}});
}

Tasks::Task<> LobbyService::ShowWelcomeBonus(Tasks::CancellationToken token) {
    const Api::OnboardingFunnelConfig funnel = deps_->PostTutorial->OnboardingFunnelConfig();
    const int level = deps_->Inventory->Level().Value();
    Framework::ClientPlayerData* data = deps_->Player->ClientPlayerData();
    // Read before the flag is set below, or the pop-up would never show. Missing player data
    // counts as already shown, because there would be nowhere to record it.
    const bool shownBefore = data == nullptr || data->IsWelcomePopupShown;
    if (data != nullptr) {
        // Set and saved on the first pass even if the conditions below hold the pop-up back, so
        // the chance comes once. A player who first arrives at level 2 gets no bonus pop-up here,
        // then or later.
        data->IsWelcomePopupShown = true;
        SaveClientPlayerData();
    }
    // Outside the condition on purpose of order: the top HUD appears whether or not the pop-up
    // follows.
    deps_->TopHud->ShowTopHud(true);
    // All conditions must hold. Level 1 with one reward, the lobby as place, the pop-up enabled
    // and no earlier showing opens it; an empty reward list or level 2 does not.
    if (level <= 1 && funnel.welcome_bonus_reward_size() > 0 && funnel.show_in() == Api::onboarding_funnel_lobby &&
        funnel.welcome_bonus_popup() && !shownBefore) {
        Stream popUp = deps_->EconomyPopUps->ShowWelcomeBonusPopUp();
        co_await Tasks::ToTask(std::move(popUp), token);
        co_await Tasks::Delay(Core::TimeSpan::FromSeconds(WelcomeBonusPauseSeconds), token);
    }
}

Tasks::Task<> LobbyService::ShowInviteePopup(Tasks::CancellationToken token) {
    Framework::ClientPlayerData* data = deps_->Player->ClientPlayerData();
    // Tested before the flag is touched, unlike the welcome and friends pop-ups: a player without
    // an inviter keeps the chance for a later lobby.
    if (data == nullptr || !data->IsUniquePlayer || data->IsInviteePopupShown || data->InviterId.empty()) {
        co_return;
    }
    // Saved before the request goes out, so a failed request is not repeated in the next lobby.
    data->IsInviteePopupShown = true;
    SaveClientPlayerData();
    Tasks::Task<> invitee = RequestAndShowInvitee(deps_, token);
    Tasks::Outcome<> outcome = co_await Tasks::Try(std::move(invitee));
    // Cancellation leaves through here and ends the whole start-up chain; other errors are logged
    // below and the chain goes on.
    token.ThrowIfCancellationRequested();
    if (!outcome.Succeeded()) {
        Log::Error(fmt::format("ShowInviteePopup error {0}", Core::ExceptionMessage(outcome.Error())));
    }
}

Tasks::Task<> LobbyService::ShowFriendsPopup(Tasks::CancellationToken token) {
    Framework::ClientPlayerData* data = deps_->Player->ClientPlayerData();
    const Api::PlayerState* state = deps_->PlayerViewModel->PlayerState();
    const bool shownBefore = data == nullptr || data->IsReferralPopupShown;
    // A missing player state counts as no rounds played, which still permits the pop-up.
    const int roundsPlayed = state != nullptr ? state->round_played() : 0;
    if (data != nullptr) {
        // Spent on the first pass whatever the round count. With 3 rounds played the flag is saved
        // and nothing shows; with 0 rounds and the flag unset the pop-up opens.
        data->IsReferralPopupShown = true;
        SaveClientPlayerData();
    }
    if (!shownBefore && roundsPlayed == 0) {
        Stream popUp = deps_->FriendInvites->ShowFriendsPopUp(InvitePopupShowTrigger::ONBOARDING, false, false);
        co_await Tasks::ToTask(std::move(popUp), token);
    }
}

// --- Tutorial decision ----------------------------------------------------------------------------------

void LobbyService::TutorialStart() {
    // The branches are tried in order and the first match decides: run the tutorial, start the
    // guidance, stop for an incomplete tutorial, allow play to a newcomer, follow a deep link into
    // a game, or claim rewards. Only the guidance and newcomer branches raise the play flag here,
    // so a new branch must settle for itself how PLAY becomes enabled.
    ITutorialViewModel& tutorial = *deps_->Tutorial;
    IPostTutorialService& postTutorial = *deps_->PostTutorial;
    tutorial.TriggerTutorialFinish();
    if (!tutorial.IsTutorialFinished() && postTutorial.OnboardingFunnelConfig().ftue()) {
        tutorial.TriggerTutorial();
        // Whether guidance is needed is asked again when the tutorial finishes, not now, as the
        // answer may have changed by then.
        AddConnection(*DisposeWithService, tutorial.OnTutorialFinished().Connect([this] {
            if (deps_->PostTutorial->IsNeedToShowPostTutorial()) {
                StartPostTutorial();
            }
        }));
        return;
    }
    if (postTutorial.IsNeedToShowPostTutorial()) {
        StartPostTutorial();
        // The reward sequence does not run on this path, so the configuration is fetched
        // separately.
        FetchGoldenBallConfig();
        playGameAllowed_.Raise(true);
        return;
    }
    if (tutorial.IsTutorialFinished() && tutorial.Checkpoint()) {
        // The tutorial scene starts the guided round itself at its end, so the guidance is never due in the
        // lobby after it, and the checkpoint its finish opened stays open: closed here as the guidance's
        // start closes it, or every lobby of the session would keep play blocked.
        tutorial.CloseLiveComingSoonPopup();
    } else if (!IsTutorialComplete(tutorial.CurrentState()) || !tutorial.IsTutorialFinished()) {
        // PLAY stays disabled on this path. The reward sequence can still begin later, through
        // OnTutorialStateChanged.
        return;
    }
    const Framework::ClientPlayerData* data = deps_->Player->ClientPlayerData();
    const Api::PlayerState* state = deps_->PlayerViewModel->PlayerState();
    // Either source is enough, and a missing one adds nothing. No player data with 3 rounds in the
    // state gives true; zero in both gives false, and play is allowed at once without the reward
    // sequence.
    const bool playedBefore =
        (data != nullptr && data->BingoRoundsPlayed > 0) || (state != nullptr && state->round_played() > 0);
    if (!playedBefore) {
        FetchGoldenBallConfig();
        playGameAllowed_.Raise(true);
        return;
    }
    // A deep link that leads into a game takes precedence, and the reward sequence is not started.
    if (deps_->DeepLinks->TryChangeLocationToGame()) {
        return;
    }
    ClaimRewards();
}

void LobbyService::StartPostTutorial() {
    // Reached directly from TutorialStart or later from the tutorial's finish; both ways need the
    // guidance started and the coming-soon pop-up closed.
    deps_->PostTutorial->PostTutorialStart();
    deps_->Tutorial->CloseLiveComingSoonPopup();
}

void LobbyService::OnTutorialStateChanged(TutorialState state) {
    // Picks up the case TutorialStart gives up on, as this state is not a complete one. With an
    // open checkpoint TutorialStart closes it and carries on by itself, hence the last condition.
    if (state == TutorialState::SkipedOnFirstPopups && deps_->Tutorial->IsTutorialFinished() &&
        !deps_->Tutorial->Checkpoint()) {
        ClaimRewards();
    }
}

void LobbyService::ClaimRewards() {
    // Runs unawaited and without the service's token. The handle is what links it to this lobby's
    // play flag and back key.
    Application::ClaimRewards(ChainParts(), handle_).Forget();
}

void LobbyService::FetchGoldenBallConfig() {
    DisposeWithService->Add(SubscribeLogged(deps_->GoldenBall->GetEventConfig(), "GetEventConfig"));
}

// --- Refresh, pause and deep links ----------------------------------------------------------------------

void LobbyService::UpdateLobby() {
    // The callbacks below capture this copy rather than the service. The requests are independent,
    // so one failing leaves the others running.
    std::shared_ptr<const LobbyServiceDependencies> deps = deps_;
    DisposeWithService->Add(SubscribeLogged(deps->ShowApi->GetListOfGames(), "GetListOfGames"));
    DisposeWithService->Add(SubscribeLogged(deps->Moments->UpdateMomentsStatus(), "UpdateMomentsStatus"));
    DisposeWithService->Add(SubscribeLogged(deps->EventStatus->UpdateEventStatus().Do([deps] {
        // Checked once the event status has arrived: a cached result is held back while the golden
        // ball pop-up is open, and a later tick tries again.
        if (!deps->GoldenBall->IsPopUpOpened()) {
            deps->GoldenBall->TrySendCachedResult();
        }
    }),
                                            "UpdateEventStatus"));
    std::shared_ptr<Framework::IGenericPopUpViewModel> popUps = GenericPopUpViewModel;
    // Weak because the subscription holding this callback is itself stored in the list; a shared
    // pointer would make the two keep each other alive.
    std::weak_ptr<Rx::CompositeDisposable> list = DisposeWithService;
    DisposeWithService->Add(deps->ApplicationApi->FetchAppConfig().Subscribe(
        [deps, popUps, list](const std::shared_ptr<Api::SystemStateResponse>& response) {
            // Locked pop-ups only postpone the notice, since the configuration is fetched again on
            // the next tick, 15 seconds later.
            if (response == nullptr || !response->has_maintenance_mode_config() ||
                !response->maintenance_mode_config().enabled() || deps->OverlayPopUps->ArePopUpsLocked()) {
                return;
            }
            Rx::Disposable shown = popUps->ShowMaintenancePopUp(Core::DateTime::MinValue(), [deps] {
                // The game place is looked up when the player confirms, so it reports where the
                // player is then, not where the pop-up was opened.
                Framework::AnalyticsEvent::Send(
                    Framework::AnalyticsHook::loading_start,
                    Framework::AnalyticsData{{std::string(Framework::AnalyticsDataKeys::GamePlace),
                                              deps->Application->IsAnyGameState() ? "round" : "lobby"}});
                deps->LoadingScreen->SetLoadingScreenActive(true);
                deps->Application->RestartApplication();
            }).Subscribe();
            // The pop-up's subscription joins the same list so that it ends with the service; if
            // the list is already gone, it is not kept.
            if (auto owner = list.lock()) {
                owner->Add(std::move(shown));
            }
        },
        [](std::exception_ptr error) { Log::Error("Lobby refresh: FetchAppConfig failed", error); }));
}

void LobbyService::OnApplicationPause(bool isPaused) {
    const Core::DateTime now = deps_->Clock->UtcNow();
    // Taken before _pauseTime is overwritten. On a pause the value is only logged, and on the
    // first one it is huge because it counts from the earliest date.
    const double sincePause = (now - _pauseTime).TotalSeconds();
    Log::Debug(fmt::format("OnApplicationPause: pause = {0}, time = {1}", isPaused ? "True" : "False", sincePause));
    if (isPaused) {
        _pauseTime = now;
        deps_->DeepLinks->SetDeepLinksProcessingActive(false);
        return;
    }
    // The limit is exclusive: 600 seconds resumes normally, 601 restarts. Without a connection
    // even a one-second pause restarts.
    if (sincePause > LongPauseSeconds || !IsInternetReachable()) {
        deps_->LoadingScreen->SetLoadingScreenActive(true);
        // Nothing of the lobby's runs between the restart request and the scene's unload.
        EndServiceLifetime();
        deps_->Application->RestartApplication();
        return;
    }
    // Undoes the switch-off made at the pause, and does so before the links are processed.
    deps_->DeepLinks->SetDeepLinksProcessingActive(true);
    deps_->DeepLinks->ProcessDeepLinks();
}

Tasks::Task<> LobbyService::DeepLinkActions(Tasks::CancellationToken token) {
    // Held by the coroutine itself, so what follows the waits does not depend on the service.
    std::shared_ptr<const LobbyServiceDependencies> deps = deps_;
    if (deps->DeepLinks->TryChangeLocationToGame()) {
        co_return;
    }
    Tasks::Task<> actions = ShowDeepLinkRewardsAndCrm(deps, token);
    Tasks::Outcome<> outcome = co_await Tasks::Try(std::move(actions));
    // Cancellation is the ordinary end of the scene and is not logged as an error.
    if (!outcome.Succeeded() && !outcome.IsCanceled()) {
        Log::Error("Lobby deep-link actions failed", outcome.Error());
    }
}

// --- Room entry and store -------------------------------------------------------------------------------

void LobbyService::PlayGame(int roomIndex) {
    // One copy serves both the bounds check and the lookup. With 3 games, indexes 0 to 2 enter a
    // room, while 3 or -1 is logged and ignored. The negative test comes first because the cast
    // would turn -1 into a huge number.
    const std::vector<Framework::ShowGameModel> games = deps_->ShowApi->ShowGames();
    if (roomIndex < 0 || static_cast<std::size_t>(roomIndex) >= games.size()) {
        Log::Error(fmt::format("PlayGame: no room at index {0} of {1}", roomIndex, games.size()));
        return;
    }
    StartRoomEntry(games[static_cast<std::size_t>(roomIndex)].GameId);
}

void LobbyService::PlayGame(const std::string& roomId) {
    // An id that is not in the current list does nothing, and unlike a bad index it is not logged.
    for (const Framework::ShowGameModel& room : deps_->ShowApi->ShowGames()) {
        if (room.GameId == roomId) {
            StartRoomEntry(roomId);
            return;
        }
    }
}

void LobbyService::StartRoomEntry(const std::string& gameId) {
    // More than a test: it also sets the host on the loading screen and, depending on the outcome,
    // shows the offline pop-up or starts the tutorial.
    if (!CheckStartGameBeforeOpenRoom(gameId)) {
        return;
    }
    EnterRoom(ChainParts(), handle_, gameId).Forget();
}

bool LobbyService::CheckStartGameBeforeOpenRoom(const std::string& gameId) {
    const std::optional<ShowRoomViewModel> room = deps_->ShowViewModel->GetRoom(gameId);
    // An unknown room gives an empty host name and does not stop the entry.
    const std::string liveHost = room.has_value() ? room->LiveHost : std::string();
    // Ordinary entry needs a finished tutorial or a funnel with ftue off. An unfinished tutorial
    // with ftue on takes the tutorial path at the end, which makes no connection check.
    if (deps_->Tutorial->IsTutorialFinished() || !deps_->PostTutorial->OnboardingFunnelConfig().ftue()) {
        if (!IsInternetReachable()) {
            DisposeWithService->Add(
                GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::NoInternet, {}).Subscribe());
            return false;
        }
        deps_->HostLoadingScreen->SetLiveHost(liveHost);
        // The back key is withdrawn before the entry chain begins, so it cannot open the exit
        // pop-up while the room is being entered.
        SetActiveAsClosable(false);
        return true;
    }
    deps_->HostLoadingScreen->SetLiveHost(liveHost);
    deps_->Tutorial->PlayTutorial();
    deps_->Application->PlayTutorial();
    // False although something was started: the tutorial replaces the room entry, so the caller
    // must not begin one as well.
    return false;
}

void LobbyService::OpenStore() {
    // Both must hold to block the store; active guidance with an unlocked HUD still lets it open.
    if (deps_->PostTutorial->IsActiveNow() && deps_->PostTutorial->IsHudLocked()) {
        return;
    }
    // Set before the store opens, so that log entries written during the opening already carry
    // this place.
    Logging::GlobalContext::Set("game_place", std::string("store_button_lobby"));
    deps_->Store->OpenPopup(Framework::StoreType::Offers, false, nullptr);
}

}  // namespace Tovak::Application
