#pragma once

#include "bingo/contracts/GameState.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Disposable.h"

namespace Tovak::BingoClient {

// The game scene controller as the round service sees it.
class IContainerViewModel {
public:
    virtual ~IContainerViewModel() = default;

    // The room socket closed and a re-join starts.
    virtual Core::Event<>& ConnectionLost() = 0;
    // The scene has joined and loaded.
    virtual Core::Event<>& OnGameLoaded() = 0;
    // Stores a different state and raises its change; an equal one does nothing.
    virtual void SetGameState(BingoClient::GameState gameState) = 0;
    // Starts the ball-call watchdog: when the delay passes with the handle not disposed, the controller
    // shows its waiting indicator and later re-joins the room. Disposing the handle stops it.
    virtual Rx::Disposable ScheduleNextBallCallDue(Core::TimeSpan delay) = 0;
    // Joins the room again, as after a lost socket, so that the round's state (its cards among it) comes
    // from the server anew: after a purchase whose outcome is unknown.
    virtual void Rejoin() = 0;
};

}  // namespace Tovak::BingoClient
