#pragma once

#include <memory>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class LiveShowGameNotification;
class LiveShowGameResultNotification;
class LiveShowGameWinnersNotification;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The live-show game of the room as its views see it: the timed steps of the game on screen and the
// player's trivia answer. The service does the timing; the views only present.
class IShowGameViewModel {
public:
    using GameNotification = std::shared_ptr<const Api::LiveShowGameNotification>;
    using ResultNotification = std::shared_ptr<const Api::LiveShowGameResultNotification>;
    using WinnersNotification = std::shared_ptr<const Api::LiveShowGameWinnersNotification>;

    virtual ~IShowGameViewModel() = default;

    // The game is on screen: the views fill in the question or the wheel.
    virtual Core::Event<const GameNotification&>& ShowGameTriggered() = 0;
    // The answer window opens, and closes (trivia only).
    virtual Core::Event<>& UnlockGame() = 0;
    virtual Core::Event<>& LockGame() = 0;
    // The result is on screen.
    virtual Core::Event<const ResultNotification&>& ShowGameCompleted() = 0;
    // The winners are on screen.
    virtual Core::Event<const WinnersNotification&>& ShowGameRewarded() = 0;
    // The views play their hide animation.
    virtual Core::Event<>& HideGame() = 0;

    // The current game's answer window, UTC.
    virtual Core::DateTime StartAnswerGameTime() const = 0;
    virtual Core::DateTime FinishGameTime() const = 0;

    // Sends the answer (0 for the first) of the current game once; one value when the server took it.
    virtual Rx::Observable<Rx::Unit> SendAnswer(int answerIndex) = 0;
};

}  // namespace Tovak::Application
