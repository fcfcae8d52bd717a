#pragma once

#include "framework/contracts/MiniGameState.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Framework {

// The bingo round as the mini game of a room sees it: its host tells it when to run and when to stop.
class IMiniGameContainerService {
public:
    virtual ~IMiniGameContainerService() = default;

    virtual Core::Event<MiniGameState>& MiniGameStateChanged() = 0;
    // The current round's start, UTC.
    virtual Core::DateTime RoundStartTime() const = 0;
    // A ball of the current round has been called.
    virtual bool IsRoundStarted() const = 0;
    // The live host is on air.
    virtual bool IsLiveShow() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> BingoLeft() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const = 0;
    virtual void SendSpinAnalytics() = 0;
    // The mini game's closing animations are over; the round's end waits for it.
    virtual void MiniGameAnimationsFinished() = 0;
    // Hides (false) or shows (true) the next-round countdown.
    virtual void SetRoundTimerActive(bool active) = 0;
};

}  // namespace Tovak::Framework
