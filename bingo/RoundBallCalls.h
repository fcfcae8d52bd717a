#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "bingo/BingoRoundState.h"
#include "platform/core/DateTime.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Api {
class BallCallNotification;
class BingoCallNotification;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IAudioService;
}  // namespace Tovak::Framework

namespace Tovak::Application {
class ICollectionsService;
class IPostTutorialService;
class IVideoBreakViewModel;
}  // namespace Tovak::Application

namespace Tovak::BingoClient {

class IAutoDaubViewModel;
class IContainerViewModel;
class RoundMiniGame;

// What the round's ball part works with. None may be null.
struct RoundBallCallsDependencies {
    std::shared_ptr<Application::IVideoBreakViewModel> VideoBreak;
    std::shared_ptr<Framework::IAudioService> Audio;
    std::shared_ptr<Application::ICollectionsService> Collections;
    std::shared_ptr<IAutoDaubViewModel> AutoDaub;
    std::shared_ptr<IContainerViewModel> Container;
    std::shared_ptr<Application::IPostTutorialService> PostTutorial;
    // The device's network reachability as analytics name it.
    std::function<std::string()> InternetReachability;
};

// The round's balls: the called balls with the missed ones filled in, a ball of the next round kept until
// that round is joined, the bingo calls of other players, the watchdog that notices when balls stop, the
// highlights and the guide's hand points on called cells, and the room's game state. Main thread only.
class RoundBallCalls {
public:
    RoundBallCalls(BingoRoundState& state, RoundMiniGame& miniGame, RoundBallCallsDependencies dependencies);

    void OnBallCalled(const std::shared_ptr<Api::BallCallNotification>& notification);
    void OnBingoCalled(const std::shared_ptr<Api::BingoCallNotification>& notification);
    // The round's balls as joined, null for none.
    void SetBallCalls(const std::vector<int>* balls);
    // Plays the balls kept for the round just joined.
    void ImplyCalledBalls();
    // The watchdog's due time: one ball's time, or the wait for the round's start while no ball is called.
    void ScheduleNextBallCallDue();
    void DisposeNextBallCallDue();
    void AddCalledCellsAsHandPoints();
    void OnAutoDaubStateChanged(bool active);
    // In game once a ball is called, else waiting to start.
    void UpdateGameState();
    // New cards: the next playable ball is the round's first for analytics.
    void CardsChanged() { isFirstPlayableBallCalled_ = false; }

private:
    void OnBallCalledInternal(const Api::BallCallNotification& notification);
    void SendBallDelayAnalytics(const Api::BallCallNotification& notification);
    void UpdateBingoLeftFromBall(int ballsBefore, int bingoLeft);
    void CatchUpAndInsert(const Api::BallCallNotification& notification);
    void HighlightBallOnCards(int ball);
    void AddCellAsHandPoint(const std::string& cardId, int cellIndex);
    void UpdateCardHighlight(CardViewModel& card);

    BingoRoundState& state_;
    RoundMiniGame& miniGame_;
    RoundBallCallsDependencies services_;
    std::deque<std::shared_ptr<Api::BallCallNotification>> queuedBallCalls_;
    bool isFirstPlayableBallCalled_ = false;
    Core::DateTime lastBallTime_;
    Rx::Disposable nextBallCallDue_;
};

}  // namespace Tovak::BingoClient
