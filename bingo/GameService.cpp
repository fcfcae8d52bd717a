/*
 * Takes a player through a room: joins it, keeps the connection alive, reacts to the live show and
 * to the app's pauses, and leaves. Initialize connects the events and then starts Join, whose
 * chain ends in Loaded or in the pop-up of JoinErrorPopUp. The flag reloadInProgress_ ties the
 * parts together: while a join, re-join or departure runs, Close, Reconnect, socket errors and
 * show changes are ignored. A closed socket or an overdue ball call leads to Reconnect, which
 * re-joins in place, while heavier failures go through BeginLeaving to the lobby, a new round or
 * an application restart.
 */
#include "bingo/GameService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/contracts/IDeepLinkService.h"
#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/Config.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/api/SessionExceptions.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "net/IGameApiService.h"
#include "net/ILiveShowViewModel.h"
#include "platform/core/FrameLoop.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Exceptions.h"
#include "protocol/api/GameRestartNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/common/ShowScheduleConfig.pb.h"
#include "room/contracts/IHostFollowViewModel.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowViewModel.h"
#include "room/contracts/IVideoViewModel.h"

namespace Tovak::BingoClient {

namespace {

constexpr const char* HostIdProperty = "host_id";
// Written to the log context when no host is known, so the property never keeps the id of an
// earlier host.
constexpr const char* NoHost = "None";

// Pause lengths and analytics times are all read from the main frame loop's clock, so they can be
// compared with each other.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

// An exception_ptr can only be read by throwing and catching it. The pointer must not be null, as
// rethrowing a null one is undefined; anything not derived from std::exception yields an empty
// text.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "";
    }
}

Framework::AnalyticsData GamePlace() {
    return Framework::AnalyticsData{{"game_place", std::string("round")}};
}

void SendReconnectAnalytics(const char* status) {
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::socket_reconnect,
        Framework::AnalyticsData{{"time", UtcNow()}, {"status", std::string(status)}},
        std::vector<std::string>{"round_id"});
}

// A subscription that passes nothing on: the stream's values are dropped, its end kept.
Rx::Observable<Rx::Unit> EndOf(const Rx::Observable<Rx::Unit>& stream) {
    // JoinErrorPopUp depends on this: a value let through from a pop-up would count as a
    // successful join and start the next step of Join's chain.
    return stream.Where([](const Rx::Unit&) { return false; });
}

}  // namespace

GameService::GameService(GameServiceDependencies dependencies) : services_(std::move(dependencies)) {}

GameService::~GameService() {
    *alive_ = false;
    // These subscriptions live outside DisposeWithService and their callbacks capture this, so
    // they have to end before the members they use are destroyed.
    reconnect_.Dispose();
    websocketOnPauseTTLDisposable_.Dispose();
    leaveChannelOnPauseTTLDisposable_.Dispose();
}

std::string GameService::WithoutUrlQueries(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t scheme = text.find("://", position);
        if (scheme == std::string_view::npos) {
            break;
        }
        std::size_t end = scheme + 3;
        // The cast matters because isspace is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        // The search runs to the end of the whole text, so it may hit a mark beyond this URL.
        // Comparing with end rejects that, and also npos, which is larger than any position.
        const std::size_t query = text.find_first_of("?#", scheme + 3);
        result.append(text.substr(position, (query < end ? query : end) - position));
        position = end;
    }
    result.append(text.substr(std::min(position, text.size())));
    return result;
}

void GameService::Initialize() {
    Application::AClosableSceneService::Initialize();
    reloadInProgress_ = false;
    gameState_ = BingoClient::GameState::WaitingToStart;
    Framework::Config::RoomClosed = false;
    services_.DeepLinks->ResetFlagGoToGame();

    connections_.push_back(services_.Show->ShowUpdated().Connect([this] { UpdateBackgroundMusic(); }));
    connections_.push_back(services_.GameApi->SocketErrorReceived().Connect(
        [this](const Net::WebSocketErrorEvent& error) { OnSocketErrorReceived(error); }));
    connections_.push_back(services_.GameApi->SocketClosed().Connect(
        [this](const Net::WebSocketCloseEvent& close) { OnSocketClosed(close); }));
    connections_.push_back(services_.GameApi->GameRestartChanged().Connect(
        [this](const std::shared_ptr<Api::GameRestartNotification>&) { OnGameRestartRequested(); }));
    connections_.push_back(services_.LiveShow->LiveShowStatusChanged().Connect(
        [this](const std::shared_ptr<Api::LiveShowNotification>& notification) {
            // The event can carry a null notification, which is skipped.
            if (notification) {
                OnLiveShowStatusChanged(*notification);
            }
        }));

    services_.ApplicationApi->DoOnLogInSuccess()
        .Subscribe([this] {
            // A new log-in calls ReconnectInternal directly, without the waiting indicator and the
            // failure pop-up that Reconnect adds. The flag stays set until the re-join succeeds,
            // so a socket closing meanwhile does not start a second one.
            reloadInProgress_ = true;
            return ReconnectInternal([this] { reloadInProgress_ = false; });
        })
        .AddTo(*DisposeWithService);

    // RestartGame and RestartApplication clear DisposeWithService, so the room's events are
    // disconnected and the socket timer is cancelled before the application service is asked to
    // restart.
    DisposeWithService->Add(Rx::Disposable::Create([this] {
        connections_.clear();
        websocketOnPauseTTLDisposable_.Set(Rx::Disposable());
        services_.Player->SetRoomSessionState("", false);
    }));

    // The source of pause events is optional; without one the room simply never handles pause and
    // resume.
    if (services_.SubscribeToApplicationPause) {
        auto pause = std::make_shared<Core::EventConnection>(
            services_.SubscribeToApplicationPause([this](bool isPaused) { OnApplicationPause(isPaused); }));
        DisposeWithService->Add(Rx::Disposable::Create([pause] { pause->Disconnect(); }));
    }

    UpdateBackgroundMusic();
    // Set from here until Loaded clears it, so that during the first join Close does nothing and a
    // closed socket does not start a competing re-join.
    reloadInProgress_ = true;

    // Reward pop-ups opened by deep links during the round are collected here so that they end
    // together with the event connection.
    auto deepLinkRewards = std::make_shared<Rx::CompositeDisposable>();
    auto deepLinkActions = std::make_shared<Core::EventConnection>(
        services_.DeepLinks->ShowDeepLinkActions().Connect([this, deepLinkRewards] {
            deepLinkRewards->Add(services_.Rewards->ShowPendingDeepLinkRewards().Subscribe());
        }));
    DisposeWithService->Add(Rx::Disposable::Create([deepLinkActions, deepLinkRewards] {
        // Disconnected first, so no further reward subscription can be started while the existing
        // ones are disposed.
        deepLinkActions->Disconnect();
        deepLinkRewards->Dispose();
    }));

    // Comes after the connections above, so that events raised while joining already find their
    // handlers.
    Join();

    // Runs beside the join and does not hold it up; a failure is only logged and the room stays
    // usable without the list.
    services_.HostFollows->FetchHostFollowsList()
        .Subscribe(
            [](const Rx::Unit&) {},
            [](std::exception_ptr error) { Framework::Log::Error("FetchHostFollowsList failed", error); },
            [] {})
        .AddTo(*DisposeWithService);
}

void GameService::Dispose() {
    Application::AClosableSceneService::Dispose();
    // A live room may have stopped the music, so it is started again on the way out.
    services_.Audio->PlayBackgroundMusic(BackgroundAudioItem());
}

void GameService::Close() {
    // The close request is dropped, not postponed, while a join, re-join or departure is running.
    if (!reloadInProgress_) {
        BackToLobby();
    }
}

void GameService::SetGameState(BingoClient::GameState gameState) {
    // Setting the same state again neither raises the event nor resets the count of
    // oversized-message closes.
    if (gameState == gameState_) {
        return;
    }
    gameState_ = gameState;
    // A real change of state shows that the round moves on, so the allowance of re-joins after
    // oversized messages starts afresh.
    messageTooBigCloses_ = 0;
    gameStateChanged_.Raise();
}

// --- Joining -----------------------------------------------------------------------------------------

void GameService::Join() {
    // Read once, so the join and the talking points request use the same room. The steps below run
    // one after another and an error in any of them skips to the Catch. The reward step stands
    // after the Catch, so its own errors are logged without a join pop-up.
    const std::string gameId = GameId();
    services_.GameApi->JoinGame(gameId)
        .ContinueWith(
            [this, gameId](const Rx::Unit&) { return services_.ShowApi->FetchTalkingPointsConfig(gameId); })
        .ContinueWith([this](const Rx::Unit&) {
            // Without a live show there is no video to wait for, so the chain goes on at once.
            if (!services_.GameApi->IsLiveShow()) {
                return Rx::Observable<>::ReturnUnit();
            }
            // Started before the delay so that the channel can connect behind the loading screen.
            JoinVideoChannel();
            return Rx::Observable<>::Timer(Framework::Config::AgoraJoinChannelLoadingDelay)
                .AsUnitObservable();
        })
        .ContinueWith(
            [this](const Rx::Unit&) { return services_.PlayerViewModel->WaitForAddressablesLoaded(); })
        .ContinueWith([this](const Rx::Unit&) { return Loaded(); })
        .Catch([this](std::exception_ptr error) { return JoinErrorPopUp(error); })
        .ContinueWith([this](const Rx::Unit&) { return services_.Rewards->ShowPendingDeepLinkRewards(); })
        .Subscribe(
            [](const Rx::Unit&) {},
            [](std::exception_ptr error) { Framework::Log::Error("GameService: joining failed", error); },
            [] {})
        .AddTo(*DisposeWithService);
}

Rx::Observable<Rx::Unit> GameService::Loaded() {
    // Checked again because OnLiveShowStatusChanged ignores notifications during the join; a show
    // that started meanwhile gets its video here.
    if (services_.GameApi->IsLiveShow()) {
        JoinVideoChannel();
    }
    const std::string liveHost = ScheduledLiveHostId();
    Logging::GlobalContext::Set(HostIdProperty, liveHost.empty() ? std::string(NoHost) : liveHost);
    // Runs once per player record: the flag is saved before the event is sent, and later joins
    // find it set. Without a record nothing is saved or sent.
    if (Framework::ClientPlayerData* record = services_.Player->ClientPlayerData();
        record != nullptr && !record->JoinedTheGame) {
        record->JoinedTheGame = true;
        services_.Player->SaveClientPlayerData();
        Framework::AnalyticsEvent::Send(liveHost.empty()
                                            ? Framework::AnalyticsHook::join_first_no_show_round
                                            : Framework::AnalyticsHook::funnel_first_room_joined);
    }
    SetActiveAsClosable(true);
    services_.HostLoadingScreen->SetLoadingScreenActive(false);
    LoadingScreenService->SetLoadingScreenActive(false);
    onGameLoaded_.Raise();
    const std::optional<Framework::ShowGameModel> room = ApplicationService->CurrentRoomGame();
    services_.Player->SetRoomSessionState(room ? room->GameName : std::string(), true);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::loading_end, GamePlace());
    // Cleared last, so anything that runs synchronously from the steps above, such as an
    // onGameLoaded_ listener, still sees the join as in progress.
    reloadInProgress_ = false;
    return Rx::Observable<>::ReturnUnit();
}

// Chooses a pop-up and the action that follows its closing, then passes the original error on.
// Join's chain therefore stays failed: the reward step is skipped and the error is logged.
Rx::Observable<Rx::Unit> GameService::JoinErrorPopUp(std::exception_ptr error) {
    using Id = Framework::GenericErrorPopupId;
    Framework::IGenericPopUpViewModel& popUps = *GenericPopUpViewModel;
    Rx::Observable<Rx::Unit> popUp = Rx::Observable<>::Empty();
    std::function<void()> whenClosed;
    bool mapped = false;
    try {
        // Rethrown so that the catch clauses can select by type; exceptions other than HTTP errors
        // leave mapped false and get the general pop-up.
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& httpError) {
        // An HTTP error without a server error body has no code to map and is treated as a general
        // failure.
        if (httpError.ApiServerError()) {
            const std::int64_t status = httpError.StatusCode();
            const int code = httpError.ApiServerError()->code;
            mapped = true;
            // Status and code must match as a pair. A 404 with code 31 leads back to the lobby,
            // whereas a 404 with code 33 matches no branch and ends in the general pop-up.
            if ((status == 400 && code == 33) || (status == 404 && (code == 31 || code == 32))) {
                popUp = popUps.ShowErrorPopUp(Id::SomethingWentWrong, {"JoinGame"});
                whenClosed = [this] { BackToLobby(); };
            } else if (status == 400 && code == 14) {
                popUp = popUps.ShowForceUpdateRequiredPopUp();
                whenClosed = [this] { RestartApplication(); };
            } else if (status == 403 && code == 18) {
                popUp = popUps.ShowMaintenancePopUp(Core::DateTime::MinValue(), nullptr);
                whenClosed = [this] { RestartApplication(); };
            } else if (status == 403 && code == 17) {
                popUp = popUps.ShowPlayerBannedPopUp(httpError.ApiServerError()->LocalTimeExpires());
                whenClosed = [this] { RestartApplication(); };
            } else {
                // Undoes the assumption made above, so that unknown pairs reach the general
                // handling below.
                mapped = false;
            }
        }
    } catch (...) {
    }
    if (!mapped) {
        Framework::Log::Error("GameService: the join failed", error);
        popUp =
            popUps.ShowErrorPopUp(Id::MaintenanceOrTechnicalIssues, {WithoutUrlQueries(MessageOf(error))});
        whenClosed = [this] {
            // The lobby is chosen only when the network is confirmed. An empty IsInternetReachable
            // counts as no connection and leads to an application restart.
            if (services_.IsInternetReachable && services_.IsInternetReachable()) {
                BackToLobby();
            } else {
                RestartApplication();
            }
        };
    }
    // The action waits for the pop-up to complete, and only after that does Concat raise the join
    // error.
    return EndOf(popUp).DoOnCompleted(whenClosed).Concat(Rx::Observable<>::Throw(error));
}

// --- Ball-call watchdog ------------------------------------------------------------------------------

Rx::Disposable GameService::ScheduleNextBallCallDue(Core::TimeSpan delay) {
    // Two timers run in turn. After delay the waiting indicator appears; if the handle is still
    // not disposed after BallCallDueRecoveryTime more, the room re-joins. The state is shared
    // because the timer callbacks and the returned handle outlive this call.
    struct Watch {
        Rx::SerialDisposable timer;
        bool recovered = false;
    };
    auto watch = std::make_shared<Watch>();
    // The callbacks may run after the service is gone. This pointer expires along with alive_, so
    // it is tested before this is used.
    std::weak_ptr<bool> alive = alive_;
    watch->timer.Set(Rx::Observable<>::Timer(delay).Subscribe([this, watch, alive](std::int64_t) {
        if (alive.expired()) {
            return;
        }
        isWaitingActivityActivated_ = true;
        TransparentLoadingScreenService->SetWaitingActivityActive(true);
        // Replaces the first timer in the same slot, so one Dispose cancels whichever stage is
        // pending.
        watch->timer.Set(Rx::Observable<>::Timer(Framework::Config::BallCallDueRecoveryTime)
                             .Subscribe([this, watch, alive](std::int64_t) {
                                 if (alive.expired()) {
                                     return;
                                 }
                                 // From here the handle has nothing left to undo. Without this,
                                 // disposing it later could hide the indicator that Reconnect has
                                 // switched on.
                                 watch->recovered = true;
                                 // Reconnect switches the indicator on again if it goes ahead; if
                                 // it returns early, the indicator does not stay behind.
                                 TransparentLoadingScreenService->SetWaitingActivityActive(false);
                                 Reconnect();
                             }));
    }));
    return Rx::Disposable::Create([this, watch, alive] {
        if (watch->recovered) {
            return;
        }
        watch->timer.Dispose();
        // When the first stage has not fired there is no indicator to take down.
        if (alive.expired() || !isWaitingActivityActivated_) {
            return;
        }
        isWaitingActivityActivated_ = false;
        // A running purchase keeps the indicator on screen.
        if (!services_.Store || !services_.Store->IsPurchaseInProgress()) {
            TransparentLoadingScreenService->SetWaitingActivityActive(false);
        }
    });
}

// --- Re-joining --------------------------------------------------------------------------------------

void GameService::Reconnect() {
    // At most one re-join runs at a time, and none starts once the room is closed or while a
    // log-in is under way, since a successful log-in re-joins by itself.
    if (reloadInProgress_ || Framework::Config::RoomClosed || IsLogInInProgress()) {
        return;
    }
    reloadInProgress_ = true;
    TransparentLoadingScreenService->SetWaitingActivityActive(true);
    reconnect_.Set(
        ReconnectInternal([this] {
            services_.HostLoadingScreen->SetLoadingScreenActive(false);
            LoadingScreenService->SetLoadingScreenActive(false);
            TransparentLoadingScreenService->SetWaitingActivityActive(false);
            reloadInProgress_ = false;
        })
            .Subscribe([](const Rx::Unit&) {},
                       [this](std::exception_ptr) {
                           // The pop-up takes the slot of the failed attempt. reloadInProgress_
                           // stays set while it is open, so nothing starts another re-join before
                           // closing it restarts the round.
                           reconnect_.Set(
                               GenericPopUpViewModel
                                   ->ShowErrorPopUp(Framework::GenericErrorPopupId::ConnectionLost,
                                                    {"Unsuccessful reconnect"})
                                   .Subscribe([](const Rx::Unit&) {},
                                              [this]() {
                                                  services_.HostLoadingScreen->SetLoadingScreenActive(false);
                                                  RestartGame();
                                              }));
                       },
                       [] {}));
}

Rx::Observable<Rx::Unit> GameService::ReconnectInternal(std::function<void()> onSuccess) {
    const std::string gameId = GameId();
    // Retry subscribes again for each attempt, and Defer makes each subscription issue a new
    // JoinGame call. Only network errors are retried; others go straight to the Catch below.
    return Rx::Observable<>::Defer([this, gameId] {
               // The time until the re-join succeeds is offline time for the player's sessions.
               services_.Player->SetSessionPause(false);
               return services_.GameApi->JoinGame(gameId).ContinueWith([this, gameId](const Rx::Unit&) {
                   return services_.ShowApi->FetchTalkingPointsConfig(gameId);
               });
           })
        .DoOnError([](std::exception_ptr error) {
            // Network errors are logged at debug level because another attempt may follow; the
            // final failure is logged as an error below.
            if (Rx::IsError<Framework::NetworkErrorException>(error)) {
                Framework::Log::Debug(error);
            }
        })
        .template Retry<Framework::NetworkErrorException>(Framework::Config::SocketRequestRetryCount,
                                                          Framework::Config::SocketRequestRetryDelay)
        .Do([this, onSuccess](const Rx::Unit&) {
            // Placed after Retry, so it runs for the attempt that succeeded and not for the failed
            // ones.
            onSuccess();
            services_.Player->SetSessionPause(true);
            SendReconnectAnalytics("Reconnect successful");
        })
        .Catch([](std::exception_ptr error) {
            Framework::Log::Error("GameService: the re-join failed", error);
            SendReconnectAnalytics("Reconnect failed");
            // Callers see this one error type whatever the cause; the original error is kept only
            // in the log line above.
            return Rx::Observable<>::Throw(Framework::RestartRequiredException());
        });
}

// --- Room socket and server requests -----------------------------------------------------------------

void GameService::OnSocketClosed(const Net::WebSocketCloseEvent& close) {
    if (Framework::Config::RoomClosed) {
        return;
    }
    if (Framework::Config::SpecificAnalyticsEnabled()) {
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::socket_closed,
            Framework::AnalyticsData{{"clean", close.wasClean},
                                     {"reason", close.reason},
                                     {"code", static_cast<std::int64_t>(close.code)},
                                     {"time", UtcNow()}},
            std::vector<std::string>{"round_id"});
    }
    const std::string line = fmt::format("{0} OnClose {1} {2}", CallerClass.Name(), close.reason, close.code);
    if (close.wasClean) {
        Framework::Log::Info(line);
    } else {
        Framework::Log::Error(line);
    }
    // Checked after the analytics and the log line, so a close during a reload is still recorded
    // although it starts nothing.
    if (reloadInProgress_) {
        return;
    }
    // This code means the server ended the connection, so the application restarts instead of
    // re-joining.
    if (close.code == ServerSideCloseCode) {
        Framework::Log::Error("Can't connect, socket is closed on the server side!");
        RestartApplication();
        return;
    }
    // Counts oversized-message closes in a row; a close with another code resets it. With
    // MessageTooBigRejoins at n, the first n such closes re-join and the next one shows the
    // pop-up. Without a limit, a message that is too big each time would cause endless re-joins.
    if (close.code != MessageTooBigCloseCode) {
        messageTooBigCloses_ = 0;
    } else if (++messageTooBigCloses_ > MessageTooBigRejoins) {
        messageTooBigCloses_ = 0;
        // Held while the pop-up is open, so further closes or an overdue ball call do not re-join
        // before the player is taken to the lobby.
        reloadInProgress_ = true;
        GenericPopUpViewModel
            ->ShowErrorPopUp(Framework::GenericErrorPopupId::MaintenanceOrTechnicalIssues,
                             {"Socket frames too big"})
            .Subscribe([](const Rx::Unit&) {}, [this]() { BackToLobby(); })
            .AddTo(*DisposeWithService);
        return;
    }
    // Raised before Reconnect, so listeners learn of the loss before the re-join starts.
    connectionLost_.Raise();
    Reconnect();
}

void GameService::OnSocketErrorReceived(const Net::WebSocketErrorEvent& error) {
    if (Framework::Config::RoomClosed || reloadInProgress_) {
        return;
    }
    if (Framework::Config::SpecificAnalyticsEnabled()) {
        // Socket errors may quote the connection's URL, so both texts lose their queries before
        // they are sent.
        Framework::AnalyticsEvent::Send(
            Framework::AnalyticsHook::socket_error,
            Framework::AnalyticsData{
                {"message", WithoutUrlQueries(error.message)},
                {"exception",
                 error.exception ? WithoutUrlQueries(MessageOf(error.exception)) : std::string()},
                {"time", UtcNow()}},
            std::vector<std::string>{"round_id"});
    }
    // Unlike a closed socket, an error is not repaired in place: closing the pop-up restarts the
    // round.
    GenericPopUpViewModel
        ->ShowErrorPopUp(Framework::GenericErrorPopupId::SomethingWentWrongAndReload,
                         {"Socket Error Received"})
        .Subscribe([](const Rx::Unit&) {}, [this]() { RestartGame(); })
        .AddTo(*DisposeWithService);
}

void GameService::OnGameRestartRequested() {
    // Not conditional on the flag: a restart demanded by the server also overrides a join or
    // re-join in progress.
    reloadInProgress_ = true;
    RestartApplication();
}

void GameService::OnLiveShowStatusChanged(const Api::LiveShowNotification& notification) {
    if (reloadInProgress_) {
        return;
    }
    switch (notification.status()) {
        case Api::started:
            JoinVideoChannel();
            services_.Audio->StopBackgroundMusic();
            Logging::GlobalContext::Set(HostIdProperty, notification.host_id().empty()
                                                            ? std::string(NoHost)
                                                            : notification.host_id());
            break;
        case Api::host_changed:
            // A change of host touches only the log context; the video channel and the music stay
            // as they are.
            Logging::GlobalContext::Set(HostIdProperty, notification.host_id());
            break;
        // Both states mean that no show is running, so video ends and the background music
        // returns.
        case Api::no_live_show:
        case Api::finished:
            services_.Video->LeaveChannel();
            services_.Audio->PlayBackgroundMusic(BackgroundAudioItem());
            Logging::GlobalContext::Set(HostIdProperty, std::string(NoHost));
            break;
        default:
            break;
    }
}

// --- Pause and resume --------------------------------------------------------------------------------

void GameService::OnApplicationPause(bool isPaused) {
    Framework::Log::Debug(fmt::format("OnApplicationPause: pause = {0}, ", isPaused) +
                          fmt::format("time = {0}", (UtcNow() - pauseTime_).TotalSeconds()));
    if (IsLogInInProgress()) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    if (isPaused) {
        pauseTime_ = UtcNow();
        // Tells the resume whether the video channel was really left. It becomes true at the
        // moment of leaving, so a quick return from a purchase does not join again.
        channelRejoinRequired_ = false;
        // A purchase or restore can itself send the app to the background, so video and socket are
        // then kept for the purchase's own time to live.
        isInAppInProgress_ = services_.Store && (services_.Store->IsInAppPurchaseInProgress() ||
                                                 services_.Store->IsRestorePurchaseInProgress());
        if (isInAppInProgress_) {
            leaveChannelOnPauseTTLDisposable_.Set(
                Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(TimeToLiveOnPauseInPurchaseSeconds),
                                        Core::TimeKind::Wall)
                    .Subscribe([this, alive](std::int64_t) {
                        if (!alive.expired()) {
                            channelRejoinRequired_ = true;
                            services_.Video->LeaveChannel();
                        }
                    }));
        } else {
            channelRejoinRequired_ = true;
            services_.Video->LeaveChannel();
        }
        const double socketTimeToLive =
            isInAppInProgress_ ? TimeToLiveOnPauseInPurchaseSeconds : SocketTimeToLiveOnPauseSeconds;
        // Setting the slot replaces any earlier timer. The socket closes only if the app is still
        // paused when the time runs out.
        websocketOnPauseTTLDisposable_.Set(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(socketTimeToLive), Core::TimeKind::Wall)
                .ContinueWith([this](std::int64_t) { return services_.GameApi->CloseSocketAsync(); })
                .Subscribe());
        return;
    }

    // Empty disposables cancel the timers still pending. This precedes the checks below, or the
    // socket could be closed under a room that has just resumed.
    leaveChannelOnPauseTTLDisposable_.Set(Rx::Disposable());
    websocketOnPauseTTLDisposable_.Set(Rx::Disposable());
    const double elapsed = (UtcNow() - pauseTime_).TotalSeconds();
    const float restartApplicationAfter = isInAppInProgress_
                                              ? Framework::Config::OnAppPausedTimeToRestartTheRoundOnPurchase
                                              : Framework::Config::OnAppPausedTimeToRestartTheApplication;
    // The longest absence is tested first. Below this limit, the room continues only with a live
    // socket, a network and a pause within OnAppPausedTimeToRestartTheRound; if any of these
    // fails, the round restarts.
    if (elapsed > restartApplicationAfter) {
        RestartApplication();
        return;
    }
    const bool internet = services_.IsInternetReachable && services_.IsInternetReachable();
    if (services_.GameApi->IsSocketAlive() && internet &&
        elapsed <= Framework::Config::OnAppPausedTimeToRestartTheRound) {
        // Video is joined again only if the pause had left it and the show is still live.
        if (services_.GameApi->IsLiveShow() && channelRejoinRequired_) {
            JoinVideoChannel();
        }
        return;
    }
    RestartGame();
}

// --- Leaving -----------------------------------------------------------------------------------------

void GameService::BeginLeaving() {
    // Stays set for the rest of this scene, so socket events caused by leaving start neither
    // pop-ups nor re-joins.
    reloadInProgress_ = true;
    services_.HostLoadingScreen->SetLoadingScreenActive(false);
    LoadingScreenService->SetLoadingScreenActive(true);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::loading_start, GamePlace());
}

void GameService::BackToLobby() {
    // Does not clear DisposeWithService, unlike the two restarts, so the service's subscriptions
    // remain until it is disposed.
    BeginLeaving();
    ApplicationService->BackToLobby();
}

void GameService::RestartGame() {
    BeginLeaving();
    // Cleared before the restart is requested, which ends a pending join and disconnects the
    // events, so they cannot act on a round being replaced.
    DisposeWithService->Clear();
    ApplicationService->RestartGame();
}

void GameService::RestartApplication() {
    BeginLeaving();
    DisposeWithService->Clear();
    ApplicationService->RestartApplication();
}

// --- The room ----------------------------------------------------------------------------------------

void GameService::JoinVideoChannel() {
    services_.Video->JoinChannel(AgoraRoomId(), services_.GameApi->AgoraToken(),
                                 services_.GameApi->AgoraUserId());
}

void GameService::UpdateBackgroundMusic() {
    // Follows the host scheduled in the room record, not the live status, so a room with a
    // scheduled host is silent even before the show begins.
    if (ScheduledLiveHostId().empty()) {
        services_.Audio->PlayBackgroundMusic(BackgroundAudioItem());
    } else {
        services_.Audio->StopBackgroundMusic();
    }
}

Framework::AudioItem GameService::BackgroundAudioItem() const {
    // Tolerates a missing application service; with no service or no room the result is
    // Background_1.
    const std::optional<Framework::ShowGameModel> room =
        ApplicationService ? ApplicationService->CurrentRoomGame() : std::nullopt;
    return room && room->GameType == Api::game_type_slot ? Framework::AudioItem::Background_2
                                                         : Framework::AudioItem::Background_1;
}

std::string GameService::GameId() const {
    const std::optional<Framework::ShowGameModel> room = ApplicationService->CurrentRoomGame();
    // Without a current room the id is empty, and callers pass it on as it is.
    return room ? room->GameId : std::string();
}

// The room's video channel; a room record made without one (not from the games list) uses its game id, as a
// room without a channel name does.
std::string GameService::AgoraRoomId() const {
    const std::optional<Framework::ShowGameModel> room = ApplicationService->CurrentRoomGame();
    if (!room) {
        return std::string();
    }
    return room->AgoraRoomId.empty() ? room->GameId : room->AgoraRoomId;
}

std::string GameService::ScheduledLiveHostId() const {
    const std::optional<Framework::ShowGameModel> room =
        ApplicationService ? ApplicationService->CurrentRoomGame() : std::nullopt;
    return room && room->ShowScheduleConfig ? room->ShowScheduleConfig->live_host_id() : std::string();
}

bool GameService::IsLogInInProgress() const {
    return services_.ApplicationApi->IsLogInInProgress().Value();
}

}  // namespace Tovak::BingoClient
