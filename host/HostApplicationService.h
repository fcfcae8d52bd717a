#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"
#include "framework/AService.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Api {
enum GameType : int;
class BallCallNotification;
class BingoCallNotification;
class LiveShowNotification;
class Round;
class RoundFinishedNotification;
class RoundRules;
class RoundStartTimeChanged;
class RoundState;
}  // namespace Tovak::Api

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Framework {
class IApplicationService;
class IImageService;
class IUnlockablesService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
class IBingoApiService;
class IGameApiService;
class IHostApiService;
class ILiveShowViewModel;
struct WebSocketCloseEvent;
}  // namespace Tovak::Net

namespace Tovak::Application {
class IShowApiService;
}  // namespace Tovak::Application

namespace Tovak::HostApplication {

// What the room monitor asks of the program around it.
struct HostApplicationEnvironment {
    // Keeps the program running in the background at 60 frames a second with the screen never sleeping.
    std::function<void()> keepAwake;
    // Loads the scene at the build index in place of every loaded scene: 0 the start screen, 1 the host
    // scene.
    std::function<void(int)> loadScene;
    // Sets the round engine's card geometry for the room's game type (3x3 for speed bingo, else 5x5).
    std::function<void(Api::GameType)> setCardGeometry;
    // Whether the back end has ended for good (a joined host's player's game closed): a room socket that
    // closes then is the back end's end, not a drop to reconnect from, and the monitor stays as it is.
    std::function<bool()> backEndEnded;
};

// The hosts' application's room monitor: logs in, joins the chosen room (the first listed one at first),
// keeps its round state from the room's pushes for the host's screens, keeps the connection through pauses,
// socket failures and room closures, and switches rooms when the host asks. It plays no cards and sends
// nothing to the room. Whatever belongs to the watched room lives in one subscription set, replaced at each
// (re)load. Main thread only.
class HostApplicationService final : public Framework::AService,
                                     public IHostApplicationViewModel,
                                     public BingoClient::IBingoViewModel,
                                     public Framework::IMiniGameContainerService,
                                     public std::enable_shared_from_this<HostApplicationService> {
public:
    static constexpr int ConnectAttempts = 10;
    static constexpr double ConnectRetrySeconds = 12;
    static constexpr double FinalizeDelaySeconds = 10;
    static constexpr double OnlineCycleSeconds = 30;
    static constexpr int StartSceneIndex = 0;
    static constexpr int HostSceneIndex = 1;

    struct Services {
        std::shared_ptr<Framework::IImageService> imageService;
        std::shared_ptr<Net::IBingoApiService> bingoApiService;
        std::shared_ptr<Net::IGameApiService> gameApiService;
        std::shared_ptr<Net::IHostApiService> hostApiService;
        std::shared_ptr<Application::IShowApiService> showApiService;
        std::shared_ptr<Net::IApplicationApiService> applicationApiService;
        std::shared_ptr<Framework::IApplicationService> applicationService;
        std::shared_ptr<Net::ILiveShowViewModel> liveShowViewModel;
        std::shared_ptr<Framework::IUnlockablesService> unlockablesService;
    };

    HostApplicationService(Services services, HostApplicationEnvironment environment, Core::FrameLoop& loop);
    ~HostApplicationService() override;

    void Initialize() override;
    void Dispose() override;

    // IHostApplicationViewModel
    Core::Event<bool>& LoadingScreenStateChanged() override { return loadingScreenStateChanged_; }
    Core::Event<bool>& RecognizeModeChanged() override { return recognizeModeChanged_; }
    Core::Event<Api::LiveShowStatus, const std::string&>& LiveShowStatusChanged() override {
        return liveShowStatusChanged_;
    }
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() override {
        return hostFollowed_;
    }
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() override {
        return hostAppMessageReceived_;
    }
    Core::Event<const std::string&>& RoomNameChanged() override { return roomNameChanged_; }
    std::string RoomName() const override { return RoomDisplayName(); }
    Core::Event<>& RoundInfoDataReset() override { return roundInfoDataReset_; }
    const Api::Round& Round() const override;
    const Api::Round& NextRound() const override;
    Rx::ReadOnlyReactiveProperty<int> PlayersOnline() const override { return playersOnline_.AsReadOnly(); }
    Rx::ReadOnlyReactiveProperty<int> PlayersInRound() const override { return playersInRound_.AsReadOnly(); }
    void ResetRoundInfoData() override { roundInfoDataReset_.Raise(); }
    void SetRecognizeMode(bool enabled) override { recognizeModeChanged_.Raise(enabled); }
    void SetGameRoom(const std::string& gameId) override;
    void SetGameRoom(const Framework::ShowGameModel& room) override;
    void GoBack() override { RestartTheApp(StartSceneIndex); }

    // IBingoViewModel: the room's round; everything about cards is a stub.
    Core::Event<const BingoCallList&, int>& BingoCallsInitialized() override {
        return bingoCallsInitialized_;
    }
    Core::Event<const Api::BingoCall&>& BingoCallAdded() override { return bingoCallAdded_; }
    Core::Event<const std::shared_ptr<BingoClient::ICardViewModel>&>& CardStateUpdated() override {
        return cardStateUpdated_;
    }
    Core::Event<>& RoundFinished() override { return roundFinished_; }
    Core::Event<bool>& RoundTimerStateChanged() override { return roundTimerStateChanged_; }
    Core::Event<>& CustomShapeUpdated() override { return customShapeUpdated_; }
    std::optional<std::string> RoundId() const override;
    const Api::RoundRules* RoundRules() const override;
    Core::DateTime RoundStartTime() const override { return roundStartTime_; }
    int ScheduledRoundCardsCount() const override { return 0; }
    bool IsLateRoundJoinAllowed() const override { return false; }
    bool IsLateRoundJoinBingoThresholdValid() const override { return false; }
    bool IsPostFtueJoinBingoThresholdValid() const override { return false; }
    bool IsAutoplayBingoCallThresholdValid() const override { return false; }
    bool IsLastWinnersThresholdValid() const override;
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override {
        return isRoundFinishRoutineInProgress_.AsReadOnly();
    }
    bool CanPlayMiniGame() const override { return false; }
    bool ShowLateRoundJoinPopup() const override { return true; }
    bool WasRoundPlayed() const override { return false; }
    bool IsUiOverlapped() const override { return false; }
    Api::GameType GameType() const override;
    bool IsNewbieRoom() const override { return false; }
    CardList Cards() const override { return {}; }
    Rx::ReactiveCollection<int> BallCalls() const override { return ballCalls_; }
    BingoCallList BingoCalls() const override { return bingoCalls_; }
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return bingoLeft_.AsReadOnly(); }
    BingoClient::CardBuyRound ChooseCardBuyRound(int) override { return BingoClient::CardBuyRound::Current; }
    Rx::Observable<Rx::Unit> PurchaseCardPackage(int, bool, bool, bool) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void CallBingo(int, bool) override {}
    void ApplyLuckyDaub() override {}
    void CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>&) override {}
    void MatchPatterns(int) override {}
    void DaubCell(int, int) override {}
    bool WasNumberCalled(int) const override { return false; }
    void SetSlotLobbyOpen(bool) override {}
    std::optional<std::vector<Api::CardPackage>> GetCardPackages() const override;
    void CardsSideChanged(bool) override {}
    std::vector<std::shared_ptr<BingoClient::ICardViewModel>> GetCards(bool) const override { return {}; }

    // IMiniGameContainerService
    Core::Event<Framework::MiniGameState>& MiniGameStateChanged() override { return miniGameStateChanged_; }
    bool IsRoundStarted() const override { return false; }
    bool IsLiveShow() const override { return false; }
    void SendSpinAnalytics() override;
    void MiniGameAnimationsFinished() override;
    void SetRoundTimerActive(bool active) override { roundTimerStateChanged_.Raise(active); }

    // The watched room's game id; empty until one is chosen.
    const std::string& CurrentRoomId() const { return currentRoomId_; }
    bool IsReloadInProgress() const { return reloadInProgress_; }

private:
    using Unit = Rx::Unit;

    void StartReload();
    // Log-in, then join, tried 10 times 12 s apart; the start screen after the last failure.
    Rx::Observable<Unit> ConnectToSocketInternal();
    Rx::Observable<Unit> JoinGame();
    // The join alone with the same retries, for a room switch.
    Rx::Observable<Unit> JoinWithRetries();
    Rx::Observable<Unit> FinalizeReload();
    void Reconnect();
    void StartOnlineUpdateCycle();
    void UpdatePlayersOnline();
    // The wire counts no round's players: a running round's players are the players online in the room (as
    // last counted) when its first ball fell, or as first counted when joined mid-round, held until its end
    // but never above the players online (who leave, leave the round; late comers wait); none between rounds,
    // and none while the players online counted are another room's.
    void CountPlayersInRound();
    // Fetches the room's talking points, tried again after the delay up to the attempts, then dropped.
    Rx::Disposable FetchTalkingPoints(double retrySeconds, int attempts);
    void RestartTheApp(int sceneIndex);
    void SetCardGeometry() const;
    std::optional<Framework::ShowGameModel> CachedRoom(const std::string& gameId) const;
    std::string RoomDisplayName() const;
    void SetRoundRulesAndStartTime(const Api::RoundRules& rules, const std::string& roundStartTime);

    void OnGameJoined(const Api::RoundState& state);
    void OnBallCalled(const Api::BallCallNotification& notification);
    void OnBingoCalled(const Api::BingoCallNotification& notification);
    void OnRoundFinished(const Api::RoundFinishedNotification& notification);
    void OnRoundStartTimeChanged(const Api::RoundStartTimeChanged& changed);
    void OnApplicationPause(bool paused);
    // The environment says the back end has ended for good: the socket's close or error is left as it is.
    bool BackEndEnded() const;
    void OnSocketClosed(const Net::WebSocketCloseEvent& closed);
    void OnSocketErrorReceived();
    void ShowRoomClosingPopUp();

    Services services_;
    HostApplicationEnvironment environment_;
    Core::FrameLoop& loop_;

    Core::Event<bool> loadingScreenStateChanged_;
    Core::Event<bool> recognizeModeChanged_;
    Core::Event<Api::LiveShowStatus, const std::string&> liveShowStatusChanged_;
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&> hostFollowed_;
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> hostAppMessageReceived_;
    Core::Event<const std::string&> roomNameChanged_;
    Core::Event<> roundInfoDataReset_;
    Core::Event<const BingoCallList&, int> bingoCallsInitialized_;
    Core::Event<const Api::BingoCall&> bingoCallAdded_;
    Core::Event<const std::shared_ptr<BingoClient::ICardViewModel>&> cardStateUpdated_;
    Core::Event<> roundFinished_;
    Core::Event<bool> roundTimerStateChanged_;
    Core::Event<> customShapeUpdated_;
    Core::Event<Framework::MiniGameState> miniGameStateChanged_;

    std::shared_ptr<Api::Round> round_;
    std::shared_ptr<Api::Round> nextRound_;
    std::shared_ptr<Api::RoundRules> roundRules_;
    Core::DateTime roundStartTime_;
    Rx::ReactiveProperty<bool> isRoundFinishRoutineInProgress_{false};
    Rx::ReactiveCollection<int> ballCalls_;
    BingoCallList bingoCalls_;
    Rx::ReactiveProperty<int> playersOnline_{0};
    Rx::ReactiveProperty<int> bingoLeft_{0};
    Rx::ReactiveProperty<int> playersInRound_{0};
    Core::DateTime socketConnectedTime_;
    Core::DateTime pauseTime_;
    std::shared_ptr<Rx::CompositeDisposable> disposeOnDemand_;
    bool reloadInProgress_ = false;
    std::string currentRoomId_;
    // The room whose players `PlayersOnline` last counted (a switch shows the previous room's until then).
    std::string onlineRoomId_;
    int bingoPool_ = 0;
    std::vector<Core::EventConnection> connections_;
};

}  // namespace Tovak::HostApplication
