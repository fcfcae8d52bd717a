/*
 * Watches one bingo room for the host by running chained Rx streams for loading, log-in and join,
 * and by turning the room's socket pushes into reactive state. Initialize hooks up the handlers
 * and starts the first load; Reconnect and SetGameRoom run shorter versions of the same path, each
 * beginning with StartReload and ending in FinalizeReload. OnGameJoined takes a full snapshot of
 * the round, and the later pushes amend it until OnRoundFinished clears it. The room id, the
 * reload flag and the disposable set for the current load tie these paths together: the flag mutes
 * socket failures during a load, and replacing the set drops the streams of the previous one.
 */
#include "host/HostApplicationService.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "net/IApplicationApiService.h"
#include "net/IBingoApiService.h"
#include "net/IGameApiService.h"
#include "net/IHostApiService.h"
#include "net/ILiveShowViewModel.h"
#include "net/WebSocketConnection.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/FrameLoop.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallNotification.pb.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/api/RoundStartTimeChanged.pb.h"
#include "protocol/common/LuckyRocketCallResult.pb.h"
#include "protocol/common/RoundState.pb.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::HostApplication {

namespace {

using Framework::Log;
using Rx::Unit;

Core::TimeSpan Seconds(double seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

// One unit once the stream has ended, its values passed over; its error passes on.
Rx::Observable<Unit> AfterEnd(Rx::Observable<Unit> stream) {
    // SelectMany runs its selector once per value, so a stream that emits three units, or none,
    // must be reduced to exactly one for the next step to run exactly once.
    return stream.Where([](const Unit&) { return false; }).Concat(Rx::Observable<>::ReturnUnit());
}

// The same, a failure logged and taken as the end: a failed load does not stop the start.
Rx::Observable<Unit> Settled(Rx::Observable<Unit> stream, std::string what) {
    return AfterEnd(std::move(stream)).Catch([what](std::exception_ptr error) {
        Log::Error(what + " failed to load; the start goes on", error);
        return Rx::Observable<>::ReturnUnit();
    });
}

}  // namespace

// The round, next round and rules start as default messages, not null, so the getters can
// dereference them before the first join. The disposable set also has to exist, because
// StartReload disposes it before making a new one.
HostApplicationService::HostApplicationService(Services services, HostApplicationEnvironment environment,
                                               Core::FrameLoop& loop)
    : services_(std::move(services)),
      environment_(std::move(environment)),
      loop_(loop),
      round_(std::make_shared<Api::Round>()),
      nextRound_(std::make_shared<Api::Round>()),
      roundRules_(std::make_shared<Api::RoundRules>()),
      disposeOnDemand_(std::make_shared<Rx::CompositeDisposable>()) {}

HostApplicationService::~HostApplicationService() = default;

// The event handlers capture a bare `this`, so they may live only as long as connections_, which
// Dispose and RestartTheApp clear. The streams hold a weak pointer instead, which needs the
// service to be owned by a shared_ptr: otherwise lock() gives null and the load ends before the
// log-in.
void HostApplicationService::Initialize() {
    AService::Initialize();
    Framework::Config::IsHostApplication = true;
    if (environment_.keepAwake) {
        environment_.keepAwake();
    }
    reloadInProgress_ = false;
    currentRoomId_.clear();
    auto& bingo = *services_.bingoApiService;
    connections_.push_back(bingo.GameJoined().Connect(
        [this](const std::shared_ptr<Api::RoundState>& state) { OnGameJoined(*state); }));
    connections_.push_back(bingo.BallCalled().Connect(
        [this](const std::shared_ptr<Api::BallCallNotification>& ball) { OnBallCalled(*ball); }));
    connections_.push_back(bingo.BingoCalled().Connect(
        [this](const std::shared_ptr<Api::BingoCallNotification>& calls) { OnBingoCalled(*calls); }));
    connections_.push_back(bingo.RoundFinished().Connect(
        [this](const std::shared_ptr<Api::RoundFinishedNotification>& finished) {
            OnRoundFinished(*finished);
        }));
    connections_.push_back(bingo.RoundStartTimeChanged().Connect(
        [this](const std::shared_ptr<Api::RoundStartTimeChanged>& changed) {
            OnRoundStartTimeChanged(*changed);
        }));
    connections_.push_back(services_.liveShowViewModel->LiveShowStatusChanged().Connect(
        [this](const std::shared_ptr<Api::LiveShowNotification>& live) {
            liveShowStatusChanged_.Raise(live->status(), live->host_id());
        }));
    connections_.push_back(services_.hostApiService->HostFollowed().Connect(
        [this](const std::shared_ptr<Api::HostFollowedNotification>& followed) {
            hostFollowed_.Raise(followed);
        }));
    connections_.push_back(services_.hostApiService->HostAppMessageReceived().Connect(
        [this](const std::shared_ptr<Api::HostAppNotification>& message) {
            hostAppMessageReceived_.Raise(message);
        }));
    connections_.push_back(services_.gameApiService->SocketErrorReceived().Connect(
        [this](const Net::WebSocketErrorEvent&) { OnSocketErrorReceived(); }));
    connections_.push_back(services_.gameApiService->SocketClosed().Connect(
        [this](const Net::WebSocketCloseEvent& closed) { OnSocketClosed(closed); }));
    connections_.push_back(loop_.Paused().Connect([this] { OnApplicationPause(true); }));
    connections_.push_back(loop_.Resumed().Connect([this] { OnApplicationPause(false); }));

    // Must come before the Add below: it replaces the set, and a chain added earlier would be
    // disposed with the old one.
    StartReload();
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    auto images = services_.imageService;
    auto unlockables = services_.unlockablesService;
    // The assets load one after another, and a failed load still yields its unit, so the log-in is
    // reached whatever happens to the images or unlockables.
    disposeOnDemand_->Add(
        Settled(images->LoadProfileImages(), "The profile images")
            .SelectMany([images](const Unit&) {
                return Settled(images->LoadProfileFrameImages(), "The frame images");
            })
            .SelectMany([images](const Unit&) {
                return Settled(images->LoadChatNameplateImages(), "The nameplate images");
            })
            .SelectMany([unlockables](const Unit&) {
                return Settled(unlockables->LoadUnlockables(), "The unlockables");
            })
            .SelectMany([weak](const Unit&) {
                auto self = weak.lock();
                // An empty stream carries no unit, so once the service is gone none of the later
                // steps runs.
                return self ? self->ConnectToSocketInternal() : Rx::Observable<>::Empty<Unit>();
            })
            .SelectMany([weak](const Unit&) {
                auto self = weak.lock();
                return self ? self->FinalizeReload() : Rx::Observable<>::Empty<Unit>();
            })
            .Subscribe([](const Unit&) {}, [](std::exception_ptr error) { Log::Error(error); }, [] {}));
}

// Pushes are cut off first, so that no handler runs on a service already being torn down; then the
// pending load and refresh streams go.
void HostApplicationService::Dispose() {
    connections_.clear();
    disposeOnDemand_->Dispose();
    AService::Dispose();
}

// The reference is good only until the next join or round end, when the message behind it is
// replaced; a caller that needs it longer must copy it.
const Api::Round& HostApplicationService::Round() const {
    return *round_;
}

const Api::Round& HostApplicationService::NextRound() const {
    return *nextRound_;
}

// Engaged even before the first join, when it holds the default message's id, so a caller can't
// use nullopt to tell that no round is known.
std::optional<std::string> HostApplicationService::RoundId() const {
    return round_->round_id();
}

// Not null, but the pointer dies when SetRoundRulesAndStartTime swaps the rules, which a mere
// change of start time does too.
const Api::RoundRules* HostApplicationService::RoundRules() const {
    return roundRules_.get();
}

// True once fewer than half of the pool's bingos are left, the half rounded up. A pool of 75 gives
// 37.5, raised to 38, so 37 left passes and 38 does not. With an empty pool the limit is 0 and the
// answer is false.
bool HostApplicationService::IsLastWinnersThresholdValid() const {
    const float half = static_cast<float>(bingoPool_) * 50.0f / 100.0f;
    return bingoLeft_.Value() < static_cast<int>(std::ceil(half));
}

// Falls back to the regular game type while the application service has no current room.
Api::GameType HostApplicationService::GameType() const {
    const auto room = services_.applicationService->CurrentRoomGame();
    return room ? room->GameType : Api::game_type_regular;
}

// Throws, unlike the class's other card stubs, which return empty or neutral answers; the two
// methods after it do the same.
std::optional<std::vector<Api::CardPackage>> HostApplicationService::GetCardPackages() const {
    throw std::logic_error("GetCardPackages is not implemented in the host application");
}

void HostApplicationService::SendSpinAnalytics() {
    throw std::logic_error("SendSpinAnalytics is not implemented in the host application");
}

void HostApplicationService::MiniGameAnimationsFinished() {
    throw std::logic_error("MiniGameAnimationsFinished is not implemented in the host application");
}

// Opens every load. The flag makes the socket handlers ignore closes and errors until
// FinalizeReload or RestartTheApp clears it, and the loading screen raised here is lowered by
// OnGameJoined. The set is replaced and not reused because, by the usual Rx rule, a disposed
// composite disposes at once whatever is added to it.
void HostApplicationService::StartReload() {
    reloadInProgress_ = true;
    loadingScreenStateChanged_.Raise(true);
    disposeOnDemand_->Dispose();
    disposeOnDemand_ = std::make_shared<Rx::CompositeDisposable>();
}

Rx::Observable<Unit> HostApplicationService::ConnectToSocketInternal() {
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    // Defer builds the log-in and join afresh for each attempt, so a retry after a failed join
    // logs in again.
    return Rx::Observable<>::Defer([weak]() -> Rx::Observable<Unit> {
               auto self = weak.lock();
               if (!self) {
                   return Rx::Observable<>::Empty<Unit>();
               }
               return AfterEnd(self->services_.applicationApiService->LogIn(std::nullopt, ""))
                   .SelectMany([weak](const Unit&) {
                       auto self = weak.lock();
                       return self ? self->JoinGame() : Rx::Observable<>::Empty<Unit>();
                   });
           })
        .DoOnError([](std::exception_ptr error) { Log::Error("The log-in or the join failed", error); })
        .Retry(ConnectAttempts, Seconds(ConnectRetrySeconds), Core::TimeKind::Unscaled)
        .Catch([weak](std::exception_ptr) {
            if (auto self = weak.lock()) {
                self->RestartTheApp(StartSceneIndex);
            }
            // Ends without a unit, so the callers' FinalizeReload does not run after the restart.
            return Rx::Observable<>::Empty<Unit>();
        });
}

// Refreshes the room list, joins the room, then fetches its talking points. An error in any of the
// three fails the whole attempt, and the callers' Retry starts again from the list.
Rx::Observable<Unit> HostApplicationService::JoinGame() {
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    return AfterEnd(services_.showApiService->GetListOfGames())
        .SelectMany([weak](const Unit&) -> Rx::Observable<Unit> {
            auto self = weak.lock();
            if (!self) {
                return Rx::Observable<>::Empty<Unit>();
            }
            // The id is empty only until a room has been chosen. A reconnect or a switch arrives
            // with its id set and keeps it; SetGameRoom makes its own PlayGame call.
            if (self->currentRoomId_.empty()) {
                const auto games = self->services_.showApiService->ShowGames();
                if (games.empty()) {
                    // Thrown as a stream error so that Retry asks for the list again after its
                    // delay; an empty stream would end the load quietly.
                    return Rx::Observable<>::Throw<Unit>(std::runtime_error("No room is listed to join"));
                }
                self->currentRoomId_ = games.front().GameId;
                self->services_.applicationService->PlayGame(games.front());
            }
            // Comes after PlayGame because GameType reads the application service's current room,
            // and before the join so that the geometry is set by the time the round is asked for.
            self->SetCardGeometry();
            return AfterEnd(self->services_.gameApiService->JoinGame(self->currentRoomId_));
        })
        .SelectMany([weak](const Unit&) -> Rx::Observable<Unit> {
            auto self = weak.lock();
            if (!self) {
                return Rx::Observable<>::Empty<Unit>();
            }
            return AfterEnd(self->services_.showApiService->FetchTalkingPointsConfig(self->currentRoomId_));
        });
}

Rx::Observable<Unit> HostApplicationService::JoinWithRetries() {
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    // Leaves out the log-in, since a room switch keeps the session; Defer again makes each attempt
    // fetch a fresh list.
    return Rx::Observable<>::Defer([weak]() -> Rx::Observable<Unit> {
               auto self = weak.lock();
               return self ? self->JoinGame() : Rx::Observable<>::Empty<Unit>();
           })
        .DoOnError([](std::exception_ptr error) { Log::Error("The join failed", error); })
        .Retry(ConnectAttempts, Seconds(ConnectRetrySeconds), Core::TimeKind::Unscaled)
        .Catch([weak](std::exception_ptr) {
            if (auto self = weak.lock()) {
                self->RestartTheApp(StartSceneIndex);
            }
            return Rx::Observable<>::Empty<Unit>();
        });
}

// From here on the socket handlers react to closes and errors again. The timer belongs to the
// load's disposable set, so a new reload within its 10 s cancels it and the online cycle is not
// started twice.
Rx::Observable<Unit> HostApplicationService::FinalizeReload() {
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    return Rx::Observable<>::Defer([weak]() -> Rx::Observable<Unit> {
        auto self = weak.lock();
        if (!self) {
            return Rx::Observable<>::Empty<Unit>();
        }
        self->reloadInProgress_ = false;
        self->roomNameChanged_.Raise(self->RoomDisplayName());
        return Rx::Observable<>::Timer(Seconds(FinalizeDelaySeconds), Core::TimeKind::Unscaled)
            .Select([weak](std::int64_t) {
                if (auto self = weak.lock()) {
                    self->StartOnlineUpdateCycle();
                    self->disposeOnDemand_->Add(self->FetchTalkingPoints(30, 5));
                }
                return Unit{};
            });
    });
}

// Keeps currentRoomId_, so the same room is joined again after a new log-in.
void HostApplicationService::Reconnect() {
    StartReload();
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    disposeOnDemand_->Add(
        ConnectToSocketInternal()
            .SelectMany([weak](const Unit&) {
                auto self = weak.lock();
                return self ? self->FinalizeReload() : Rx::Observable<>::Empty<Unit>();
            })
            .Subscribe([](const Unit&) {}, [](std::exception_ptr error) { Log::Error(error); }, [] {}));
}

// An id that is not listed falls back to the first listed room; with nothing listed the current
// room stays as it is.
void HostApplicationService::SetGameRoom(const std::string& gameId) {
    const auto games = services_.showApiService->ShowGames();
    if (games.empty()) {
        Log::Error("SetGameRoom(" + gameId + "): no room is listed to switch to");
        return;
    }
    for (const Framework::ShowGameModel& room : games) {
        if (room.GameId == gameId) {
            SetGameRoom(room);
            return;
        }
    }
    SetGameRoom(games.front());
}

void HostApplicationService::SetGameRoom(const Framework::ShowGameModel& room) {
    // Set before the join starts, since JoinGame reads it when its list arrives and would pick the
    // first room if it were empty.
    currentRoomId_ = room.GameId;
    StartReload();
    services_.applicationService->PlayGame(room);
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    disposeOnDemand_->Add(
        JoinWithRetries()
            .SelectMany([weak](const Unit&) {
                auto self = weak.lock();
                return self ? self->FinalizeReload() : Rx::Observable<>::Empty<Unit>();
            })
            .Subscribe([](const Unit&) {}, [](std::exception_ptr error) { Log::Error(error); }, [] {}));
}

// Counts at once from the list already held, then every 30 s after refreshing it. The cycle lives
// in the load's set, so a reload ends it and FinalizeReload starts a new one.
void HostApplicationService::StartOnlineUpdateCycle() {
    UpdatePlayersOnline();
    const std::weak_ptr<HostApplicationService> weak = weak_from_this();
    disposeOnDemand_->Add(
        Rx::Observable<>::Interval(Seconds(OnlineCycleSeconds), Core::TimeKind::Unscaled)
            .SelectMany([weak](std::int64_t) -> Rx::Observable<Unit> {
                auto self = weak.lock();
                if (!self) {
                    return Rx::Observable<>::Empty<Unit>();
                }
                auto show = self->services_.showApiService;
                return AfterEnd(show->GetListOfGames())
                    .SelectMany([weak, show](const Unit&) -> Rx::Observable<Unit> {
                        auto self = weak.lock();
                        return self ? AfterEnd(show->FetchTalkingPointsConfig(self->currentRoomId_))
                                    : Rx::Observable<>::Empty<Unit>();
                    })
                    .Catch([](std::exception_ptr error) {
                        // Caught inside the single tick: an error reaching the interval's own
                        // stream would end the cycle for good. A failed tick yields no unit, so
                        // the last count stays until the next one.
                        Log::Error("The online counter's refresh failed", error);
                        return Rx::Observable<>::Empty<Unit>();
                    });
            })
            .Subscribe([weak](const Unit&) {
                if (auto self = weak.lock()) {
                    self->UpdatePlayersOnline();
                }
            }));
}

// A room missing from the list leaves the old count and its room id in place. Subscribers are
// notified even when the count has not changed.
void HostApplicationService::UpdatePlayersOnline() {
    if (const auto room = CachedRoom(currentRoomId_)) {
        onlineRoomId_ = currentRoomId_;
        playersOnline_.SetValueAndForceNotify(room->OnlineCounter);
    }
    CountPlayersInRound();
}

void HostApplicationService::CountPlayersInRound() {
    // An empty ball list means that no round is running.
    if (ballCalls_.Count() == 0) {
        playersInRound_.SetValue(0);
        return;
    }
    // The value is left alone, not zeroed: OnGameJoined has already reset it for the new room, and
    // the next UpdatePlayersOnline fills it in.
    if (onlineRoomId_ != currentRoomId_) {
        return;
    }
    const int held = playersInRound_.Value();
    // A held 0 means not counted yet. With 40 online at the first ball it becomes 40; if online
    // drops to 35 it follows to 35, and a later rise to 50 leaves it at 35.
    playersInRound_.SetValue(held == 0 ? playersOnline_.Value() : std::min(held, playersOnline_.Value()));
}

Rx::Disposable HostApplicationService::FetchTalkingPoints(double retrySeconds, int attempts) {
    auto show = services_.showApiService;
    // Copied, so the retries keep asking for the room that was current at the call, even after a
    // switch.
    const std::string roomId = currentRoomId_;
    return Rx::Observable<>::Defer([show, roomId] { return show->FetchTalkingPointsConfig(roomId); })
        .DoOnError([](std::exception_ptr error) { Log::Error("The talking points' fetch failed", error); })
        .Retry(attempts, Seconds(retrySeconds), Core::TimeKind::Unscaled)
        .Subscribe([](const Unit&) {}, [](std::exception_ptr) {}, [] {});
}

// Disconnects the pushes and drops the room's streams before the scene loads, so the monitor no
// longer reacts to the socket or to pauses. Only another Initialize connects it again.
void HostApplicationService::RestartTheApp(int sceneIndex) {
    reloadInProgress_ = false;
    connections_.clear();
    disposeOnDemand_->Dispose();
    Log::Info(Core::Format("The host application restarts with the scene {0}", sceneIndex));
    if (environment_.loadScene) {
        environment_.loadScene(sceneIndex);
    }
}

void HostApplicationService::SetCardGeometry() const {
    if (environment_.setCardGeometry) {
        environment_.setCardGeometry(GameType());
    }
}

std::optional<Framework::ShowGameModel> HostApplicationService::CachedRoom(const std::string& gameId) const {
    for (const Framework::ShowGameModel& room : services_.showApiService->ShowGames()) {
        if (room.GameId == gameId) {
            return room;
        }
    }
    return std::nullopt;
}

// Falls back to the game id for a room without a name, and to an empty string for a room that is
// not listed.
std::string HostApplicationService::RoomDisplayName() const {
    const auto room = CachedRoom(currentRoomId_);
    if (!room) {
        return std::string();
    }
    return room->GameName.empty() ? room->GameId : room->GameName;
}

// Keeps a start time set whatever the server sends: an empty or unreadable string gives now plus
// the configured delay. A time that can be read is marked as UTC to match that fallback.
void HostApplicationService::SetRoundRulesAndStartTime(const Api::RoundRules& rules,
                                                       const std::string& roundStartTime) {
    const Core::DateTime fallback = loop_.Clock().UtcNow() + Framework::Config::RoundStartFallbackDelay;
    if (roundStartTime.empty()) {
        roundStartTime_ = fallback;
    } else if (auto parsed = Framework::DateTimeUtils::TryParseFromIso(roundStartTime)) {
        roundStartTime_ = parsed->WithKind(Core::DateTimeKind::Utc);
    } else {
        Log::Error("The round start time '" + roundStartTime +
                   "' cannot be read; the round starts 30 s from now");
        roundStartTime_ = fallback;
    }
    // The copy is finished before the assignment releases the old message, which matters because
    // OnRoundStartTimeChanged passes in *roundRules_ itself.
    roundRules_ = std::make_shared<Api::RoundRules>(rules);
}

// Replaces the whole round state instead of merging, since it also runs after a reconnect, when
// pushes may have been missed. The balls are filled in before the players are counted, because
// that count depends on whether a ball has fallen.
void HostApplicationService::OnGameJoined(const Api::RoundState& state) {
    loadingScreenStateChanged_.Raise(false);
    socketConnectedTime_ = loop_.Clock().UtcNow();
    round_ = std::make_shared<Api::Round>(state.round());
    nextRound_ = std::make_shared<Api::Round>(state.next_round());
    SetRoundRulesAndStartTime(state.round().round_rules(), state.round_start_time());
    bingoPool_ = state.bingo_pool();
    ballCalls_.Clear();
    for (int ball : state.ball_calls()) {
        ballCalls_.Add(ball);
    }
    bingoCalls_.Clear();
    for (const Api::BingoCall& call : state.bingo_calls()) {
        bingoCalls_.Add(std::make_shared<const Api::BingoCall>(call));
    }
    // Reset first, or the old value would cap the new one: with 20 held from the previous room and
    // 50 online here, the count would stay at 20.
    playersInRound_.SetValue(0);
    CountPlayersInRound();
    bingoLeft_.SetValueAndForceNotify(state.bingo_left());
    // Raised last, so listeners find the rounds, balls and bingos left already up to date.
    bingoCallsInitialized_.Raise(bingoCalls_, bingoPool_);
}

// Index 0 is the newest ball. The loop first puts back missed balls: holding 7, 3 and receiving
// last five 12, 7, 3 with ball 20, it inserts 12 at the front, stops at the matching 7, then 20
// goes in front to give 20, 12, 7, 3. With no balls held it stops at once and only the new ball is
// added.
void HostApplicationService::OnBallCalled(const Api::BallCallNotification& notification) {
    for (int i = 0; i < notification.last_5_balls_size(); ++i) {
        if (ballCalls_.Count() == 0 ||
            (i < ballCalls_.Count() && notification.last_5_balls(i) == ballCalls_[i])) {
            break;
        }
        ballCalls_.Insert(std::min(i, ballCalls_.Count()), notification.last_5_balls(i));
    }
    ballCalls_.Insert(0, notification.ball_call());
    CountPlayersInRound();
    // The pool is cleared at round end, so the first ball's count restores it; the maximum then
    // keeps it while the count falls: pushes of 75 and 74 leave it at 75.
    bingoPool_ = std::max(bingoPool_, notification.bingo_left());
    const int pushed = notification.bingo_left();
    // Counting the ball just added, the first five balls may correct the bingos left. From the
    // sixth on, a push is taken only when 0 is held, so a held 12 ignores a pushed 11 and changes
    // with the next bingo push.
    if (ballCalls_.Count() <= 5 && bingoLeft_.Value() != pushed) {
        bingoLeft_.SetValue(pushed);
    } else if (bingoLeft_.Value() == 0 && pushed != 0) {
        bingoLeft_.SetValue(pushed);
    }
}

void HostApplicationService::OnBingoCalled(const Api::BingoCallNotification& notification) {
    for (const Api::BingoCall& call : notification.bingo_calls()) {
        bingoCalls_.Add(std::make_shared<const Api::BingoCall>(call));
    }
    // Notifies even when the number is unchanged, so subscribers hear of each bingo push.
    bingoLeft_.SetValueAndForceNotify(notification.bingo_left());
}

void HostApplicationService::OnRoundFinished(const Api::RoundFinishedNotification& notification) {
    // Raised before anything is cleared, so listeners can still read the finished round with its
    // balls and bingo calls.
    roundFinished_.Raise();
    if (notification.has_next_round()) {
        // The rounds move up by one: the announced next round becomes current and the scheduled
        // one becomes next. An unset scheduled round reads as a default message, as Protobuf
        // accessors do.
        round_ = std::make_shared<Api::Round>(notification.next_round());
        nextRound_ = std::make_shared<Api::Round>(notification.scheduled_round());
        SetRoundRulesAndStartTime(notification.next_round().round_rules(), notification.round_start_time());
    } else {
        ShowRoomClosingPopUp();
    }
    bingoPool_ = 0;
    ballCalls_.Clear();
    bingoCalls_.Clear();
    // A held 0 lets OnBallCalled accept the next count it is sent.
    bingoLeft_.SetValue(0);
    CountPlayersInRound();
    // Tied to the service and not to the load's set, so a reload or room switch does not cancel
    // it.
    DisposeWithService->Add(FetchTalkingPoints(60, 3));
}

// The choices capture the two services by shared pointer and not the monitor, so the pop-up's
// buttons do not depend on its lifetime.
void HostApplicationService::ShowRoomClosingPopUp() {
    if (GenericPopUpViewModel == nullptr) {
        Log::Warn("Room is closing: no pop-up service to ask the host");
        return;
    }
    auto show = services_.showApiService;
    auto application = services_.applicationService;
    DisposeWithService->Add(
        GenericPopUpViewModel
            ->ShowChoosePopUp(
                "Room is closing", "Please choose...",
                [show, application] {
                    if (const auto main = show->MainGame()) {
                        application->PlayGame(*main);
                    }
                },
                "To Another Room", [application] { application->BackToLobby(); }, "To Lobby", nullptr)
            .Subscribe([](const Unit&) {}, [](std::exception_ptr error) { Log::Error(error); }, [] {}));
}

// A push for a round other than the current one, such as one just finished, is dropped; for the
// current round only the time changes and the rules are passed back in.
void HostApplicationService::OnRoundStartTimeChanged(const Api::RoundStartTimeChanged& changed) {
    if (changed.round_id() != round_->round_id()) {
        return;
    }
    SetRoundRulesAndStartTime(*roundRules_, changed.round_start_time());
}

// The logged time is the length of the pause on resume, but on pausing it runs from the start of
// the previous pause. A resume acts only if the socket died meanwhile, and Reconnect then replaces
// any load still under way.
void HostApplicationService::OnApplicationPause(bool paused) {
    const Core::DateTime now = loop_.Clock().UtcNow();
    Log::Info(Core::Format("OnApplicationPause: pause = {0}, ", paused) +
              Core::Format("time = {0}", (now - pauseTime_).TotalSeconds()));
    if (paused) {
        pauseTime_ = now;
        return;
    }
    if (!services_.gameApiService->IsSocketAlive()) {
        Reconnect();
    }
}

bool HostApplicationService::BackEndEnded() const {
    // Without the callback the back end counts as still running.
    if (!environment_.backEndEnded || !environment_.backEndEnded()) {
        return false;
    }
    Log::Info("The back end has ended: the room's socket is not opened again");
    return true;
}

// Picks the mildest recovery that fits. A close during a load is left to that load's retries. An
// unclean close reloads the host scene; a clean one rejoins the room if it is still listed and not
// closing, else moves to the first listed room, and reloads the scene only when none is listed.
void HostApplicationService::OnSocketClosed(const Net::WebSocketCloseEvent& closed) {
    if (reloadInProgress_) {
        return;
    }
    Log::Info(Core::Format("Socket was closed. Is clean -> {0}. ", closed.wasClean) + "Connected time -> " +
              Core::Format("{0}", (loop_.Clock().UtcNow() - socketConnectedTime_).TotalSeconds()));
    if (BackEndEnded()) {
        return;
    }
    if (!closed.wasClean) {
        RestartTheApp(HostSceneIndex);
        return;
    }
    const auto room = CachedRoom(currentRoomId_);
    if (room && !room->IsClosing) {
        Reconnect();
        return;
    }
    const auto games = services_.showApiService->ShowGames();
    if (!games.empty()) {
        SetGameRoom(games.front());
        return;
    }
    RestartTheApp(HostSceneIndex);
}

// An error gives no clean flag to judge by, so outside a load it goes straight to the host scene
// without trying a reconnect.
void HostApplicationService::OnSocketErrorReceived() {
    if (reloadInProgress_ || BackEndEnded()) {
        return;
    }
    RestartTheApp(HostSceneIndex);
}

}  // namespace Tovak::HostApplication
