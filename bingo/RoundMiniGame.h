#pragma once

#include <memory>

#include "bingo/BingoRoundState.h"
#include "framework/contracts/IControlMinigame.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "platform/core/CallerName.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application {
class ICollectionsService;
class IPostTutorialService;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

// What the round's mini-game part works with. None may be null.
struct RoundMiniGameDependencies {
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    std::shared_ptr<Application::ICollectionsService> Collections;
};

// The round's side of the room's mini game: the state announced to it (optional, forced, get ready,
// disabled) from the cards and the time left before the round starts, the get-ready notice before the
// start, the first-rounds guide moved on at the start, and the mini game's signals back to the round.
// Reads the round's shared state; main thread only.
class RoundMiniGame final : public Framework::IMiniGameContainerService, public Framework::IControlMinigame {
public:
    static constexpr Core::ClassTag CallerClass{"BingoService"};
    // Seconds before the round start at which the mini game gets ready.
    static constexpr int NotifyRoundStartSeconds = 8;
    // Under this many seconds before the start no get-ready notice is scheduled.
    static constexpr int DisableMiniGameBeforeRoundStartSeconds = 1;
    // The get-ready notice lasts this long before the mini game is disabled.
    static constexpr int GetReadyDurationSeconds = 7;

    RoundMiniGame(BingoRoundState& state, RoundMiniGameDependencies dependencies);
    ~RoundMiniGame() override;
    RoundMiniGame(const RoundMiniGame&) = delete;
    RoundMiniGame& operator=(const RoundMiniGame&) = delete;

    // IMiniGameContainerService
    Core::Event<Framework::MiniGameState>& MiniGameStateChanged() override { return miniGameStateChanged_; }
    Core::DateTime RoundStartTime() const override { return state_.RoundStartTime; }
    bool IsRoundStarted() const override { return state_.BallCalls.Count() > 0; }
    bool IsLiveShow() const override { return state_.IsLiveShow; }
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return state_.BingoLeft; }
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override {
        return state_.IsRoundFinishRoutineInProgress;
    }
    void SendSpinAnalytics() override;
    void MiniGameAnimationsFinished() override;
    void SetRoundTimerActive(bool active) override { state_.RoundTimerStateChanged.Raise(active); }

    // IControlMinigame
    void ForceEnableMiniGame() override { miniGameStateChanged_.Raise(Framework::MiniGameState::Forced); }
    void DisableMiniGame() override { miniGameStateChanged_.Raise(Framework::MiniGameState::Disabled); }

    // Whether the round starts late enough for a game before it.
    bool CanPlayMiniGame() const;
    // Announces the state the cards and the time left call for; every change of the round's cards or
    // start refreshes it.
    void UpdateMiniGameState();
    void ScheduleMiniGameGetReadyNotification();
    // Emits one signal each time the mini game reports its animations finished.
    Rx::Observable<Rx::Unit> MiniGameAnimationsFinishedAsObservable() const { return animationsFinished_; }
    Core::TimeSpan TimeUntilRoundStart() const;
    // Ends the get-ready notice and the guide's wait; the service's end calls it.
    void Stop();

private:
    bool AnyScheduledRoundCards() const;
    void MoveFirstRoundGuideAtRoundStart();

    BingoRoundState& state_;
    RoundMiniGameDependencies services_;
    Rx::Disposable roundStartNotification_;
    // Moves the first-rounds guide on at the round start.
    Rx::Disposable firstRoundJoinedStep_;
    Rx::Subject<Rx::Unit> animationsFinished_;
    Core::Event<Framework::MiniGameState> miniGameStateChanged_;
};

}  // namespace Tovak::BingoClient
