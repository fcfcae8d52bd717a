#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/contracts/AClosableSceneService.h"
#include "bingo/contracts/IContainerViewModel.h"
#include "bingo/contracts/IGameViewModel.h"
#include "platform/core/CallerName.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Api {
class GameRestartNotification;
class LiveShowNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {
class IApplicationApiService;
class IGameApiService;
class ILiveShowViewModel;
struct WebSocketCloseEvent;
struct WebSocketErrorEvent;
}  // namespace Tovak::Net

namespace Tovak::Framework {
class IAudioService;
class IPlayerService;
enum class AudioItem;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class IDeepLinkService;
class IHostFollowViewModel;
class IHostLoadingScreenService;
class IPlayerViewModel;
class IRewardViewModel;
class IShowApiService;
class IShowViewModel;
class IStoreViewModel;
class IVideoViewModel;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

// The services the game scene's controller works with; none may be null but the store. The loading screens,
// the navigator, the generic pop-ups and the back-key manager come through the bases' injection.
struct GameServiceDependencies {
    std::shared_ptr<Application::IHostLoadingScreenService> HostLoadingScreen;
    std::shared_ptr<Application::IVideoViewModel> Video;
    std::shared_ptr<Net::IGameApiService> GameApi;
    std::shared_ptr<Application::IShowApiService> ShowApi;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<Application::IShowViewModel> Show;
    std::shared_ptr<Net::ILiveShowViewModel> LiveShow;
    std::shared_ptr<Framework::IPlayerService> Player;
    std::shared_ptr<Application::IPlayerViewModel> PlayerViewModel;
    std::shared_ptr<Application::IHostFollowViewModel> HostFollows;
    std::shared_ptr<Application::IDeepLinkService> DeepLinks;
    std::shared_ptr<Application::IRewardViewModel> Rewards;
    // None where no store is bound: nothing is then in progress.
    std::shared_ptr<Application::IStoreViewModel> Store;
    std::shared_ptr<Net::IApplicationApiService> ApplicationApi;
    // True when the app goes to the background, false when it comes back.
    std::function<Core::EventConnection(std::function<void(bool)>)> SubscribeToApplicationPause;
    std::function<bool()> IsInternetReachable;
};

// The controller of a room's game scene: joins the room's game, maps a failed join to a pop-up and a way
// out, keeps the room's game state, runs the ball-call watchdog, re-joins after a socket close, follows the
// live show and the app's pauses, and leaves the scene. Main thread only.
//
// Phases: joining, playing, re-joining and leaving; reloadInProgress_ is set in all but playing, and most
// handlers do nothing while it is set.
class GameService final : public Application::AClosableSceneService,
                          public IGameViewModel,
                          public IContainerViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"GameService"};
    // The room socket's close code after which the server will not take the player back in this run.
    static constexpr int ServerSideCloseCode = 1002;
    // A frame over the socket's size limit; a server that keeps sending one would be re-joined forever.
    static constexpr int MessageTooBigCloseCode = 1009;
    // Re-joins after such closes in a row before the player goes back to the lobby; the count starts again
    // once the room moves on (its game state changes) or the socket closes for another reason.
    static constexpr int MessageTooBigRejoins = 3;
    static constexpr double SocketTimeToLiveOnPauseSeconds = 35;
    static constexpr double TimeToLiveOnPauseInPurchaseSeconds = 130;

    explicit GameService(GameServiceDependencies dependencies);
    ~GameService() override;

    void Initialize() override;
    void Dispose() override;
    // The back key: to the lobby, unless a reload is in progress.
    void Close() override;

    // IGameViewModel and IContainerViewModel
    Core::Event<>& ConnectionLost() override { return connectionLost_; }
    Core::Event<>& GameStateChanged() override { return gameStateChanged_; }
    BingoClient::GameState GameState() const override { return gameState_; }
    Core::Event<>& OnGameLoaded() override { return onGameLoaded_; }
    void SetGameState(BingoClient::GameState gameState) override;
    Rx::Disposable ScheduleNextBallCallDue(Core::TimeSpan delay) override;
    void Rejoin() override { Reconnect(); }

    // Re-joins the room unless a reload is in progress, the room is closed or the session logs in.
    void Reconnect();
    void BackToLobby();
    void RestartGame();
    void RestartApplication();
    bool IsReloadInProgress() const { return reloadInProgress_; }

    // The text with every URL's query and fragment removed: the room socket's address carries the session
    // token in its query.
    static std::string WithoutUrlQueries(std::string_view text);

private:
    void Join();
    Rx::Observable<Rx::Unit> Loaded();
    Rx::Observable<Rx::Unit> JoinErrorPopUp(std::exception_ptr error);
    // Runs the re-join with its retries; fails with RestartRequiredException.
    Rx::Observable<Rx::Unit> ReconnectInternal(std::function<void()> onSuccess);
    void OnSocketClosed(const Net::WebSocketCloseEvent& close);
    void OnSocketErrorReceived(const Net::WebSocketErrorEvent& error);
    void OnGameRestartRequested();
    void OnLiveShowStatusChanged(const Api::LiveShowNotification& notification);
    void OnApplicationPause(bool isPaused);
    void JoinVideoChannel();
    void UpdateBackgroundMusic();
    Framework::AudioItem BackgroundAudioItem() const;
    // The room's video channel and its scheduled live host (empty for none).
    std::string AgoraRoomId() const;
    std::string ScheduledLiveHostId() const;
    std::string GameId() const;
    // The first steps of every way out of the scene.
    void BeginLeaving();
    bool IsLogInInProgress() const;

    GameServiceDependencies services_;
    BingoClient::GameState gameState_ = BingoClient::GameState::WaitingToStart;
    Core::DateTime pauseTime_;
    bool reloadInProgress_ = false;
    bool isWaitingActivityActivated_ = false;
    bool channelRejoinRequired_ = false;
    bool isInAppInProgress_ = false;
    int messageTooBigCloses_ = 0;
    Rx::SerialDisposable websocketOnPauseTTLDisposable_;
    Rx::SerialDisposable leaveChannelOnPauseTTLDisposable_;
    // The re-join started by Reconnect: not on the dispose list, so leaving the scene lets it finish.
    Rx::SerialDisposable reconnect_;
    std::vector<Core::EventConnection> connections_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    Core::Event<> connectionLost_;
    Core::Event<> gameStateChanged_;
    Core::Event<> onGameLoaded_;
};

}  // namespace Tovak::BingoClient
