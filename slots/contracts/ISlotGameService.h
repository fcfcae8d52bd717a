#pragma once

#include <cstdint>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "slots/contracts/ISlotReelService.h"
#include "slots/contracts/SlotGameState.h"

namespace Tovak::SlotClient {

// The slot engine as the views see it. The views change the bet only in Idle.
class ISlotGameService : public ISlotReelService {
public:
    // Raised when a spin of an auto-spin series starts, after the limit allowed it.
    virtual Core::Event<>& OnStartSpin() = 0;
    virtual SlotClient::SlotGameState SlotGameState() const = 0;
    // One unit after every change of SlotGameState, never for a repeated value.
    virtual Rx::Observable<Rx::Unit> SlotGameStateChanged() const = 0;
    // The payout while it is counted up; 0, with a forced notification, when a roll starts.
    virtual Rx::ReadOnlyReactiveProperty<std::int64_t> RollingPayout() const = 0;
    // Line payout plus jackpot payout of the last spin.
    virtual std::int64_t TotalPayout() const = 0;
    virtual int LinesCount() const = 0;
    // BetsPerLine[the bet index].
    virtual int BetPerLine() const = 0;
    // BetPerLine × LinesCount.
    virtual int TotalBet() const = 0;
    // The player stopped the current spin or its auto-spin series.
    virtual bool WasSpinStopped() const = 0;
    virtual bool IsAutoSpin() const = 0;
    // Free spins are pending.
    virtual bool IsFreeSpin() const = 0;
    virtual bool IsMinBet() const = 0;
    virtual bool IsMaxBet() const = 0;
    // Each changes the bet index when the new one exists, and stores it.
    virtual void IncreaseBetPerLine() = 0;
    virtual void DecreaseBetPerLine() = 0;
    virtual void SetMaxBetPerLine() = 0;
    // Starts a spin (and, with true, an auto-spin series) in Idle; ignored in every other state.
    virtual void Spin(bool isAutoSpin) = 0;
    // Ends an auto-spin series; otherwise, once the server has answered, lands the spin at once. Always
    // restarts the auto-spin count.
    virtual void StopSpin() = 0;
};

}  // namespace Tovak::SlotClient
