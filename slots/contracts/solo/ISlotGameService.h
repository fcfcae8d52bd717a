#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "slots/contracts/solo/ISymbolSettings.h"
#include "slots/contracts/solo/SoloSlotTypes.h"

namespace Tovak::Slots {

// The solo slot views' symbol view component ('Slots IV').
class SymbolView;

// The solo slot game's engine as its reel and input views see it.
class ISlotGameService {
public:
    virtual ~ISlotGameService() = default;

    // Raised when an auto spin starts, after the auto-spin counter was advanced.
    virtual Core::Event<>& OnStartSpin() = 0;
    virtual Slots::SlotGameState SlotGameState() const = 0;
    // One unit for every change of state.
    virtual Rx::Observable<Rx::Unit> SlotGameStateChanged() const = 0;
    // The payout as it rolls up during the current spin.
    virtual Rx::ReadOnlyReactiveProperty<int> RollingPayout() const = 0;
    // The bet per line × the sum of the current spin's multipliers.
    virtual int Payout() const = 0;
    // The bet at the saved index of the host's bets; 0 while no host is set.
    virtual int BetPerLine() const = 0;
    // BetPerLine × the game's line count.
    virtual int TotalBet() const = 0;
    virtual bool WasSpinStopped() const = 0;
    virtual bool IsAutoSpin() const = 0;
    virtual bool IsFreeSpin() const = 0;
    virtual void IncreaseBetPerLine() = 0;
    virtual void DecreaseBetPerLine() = 0;
    virtual void SetMaxBetPerLine() = 0;
    // Starts a spin (or an auto-spin series); ignored unless Idle.
    virtual void Spin(bool isAutoSpin) = 0;
    // The stop button: ends auto-spin, or stops the running spin.
    virtual void Stop() = 0;
    // The strip position a reel shows before its first spin.
    virtual int GetInitialReelPosition(int reelIndex) = 0;
    // A view of the symbol from its cache; null for a negative hash or a symbol without a pool.
    virtual SymbolView* SpawnSymbol(int symbolHash) = 0;
    virtual void DespawnSymbol(SymbolView* symbolView) = 0;
    virtual const ISymbolSettings* GetSettingsForSymbol(int symbolHash) const = 0;
    // A uniform pick among the symbols usable for random fill; -1 when there is none.
    virtual int GetRandomSymbolHash() = 0;
    // Called when a reel view joins two strips; a game may append cells to fromBuffer.
    virtual void FixReelTransition(std::vector<ParsedSymbol>& /*fromBuffer*/, ParsedSymbol /*toSymbol*/) {}
};

}  // namespace Tovak::Slots
