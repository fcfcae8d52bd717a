#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"
#include "slots/contracts/solo/ISlotOutcome.h"

namespace Tovak::Slots {

// The host of a solo slot game (the bingo room's slot container, or an offline simulator): the game asks it
// for the strips, the bets, a payment, a spin result and the free-spin state, and reports its lifecycle and
// payouts back. The host also counts auto-spins (SlotClient::ISlotLimitService). Main thread only.
class ISlotGameContainerService {
public:
    using Strip = std::vector<std::string>;

    virtual ~ISlotGameContainerService() = default;

    // Closes the game at once (in Loading and Idle), else once the running spin has finished.
    virtual Core::Event<>& ForceClose() = 0;
    // Stops play: past Idle the game acts as if its stop button were pressed.
    virtual Core::Event<>& ForceStop() = 0;
    // Strip r is reel r's base-game strip, strip r + the reel count its free-spin strip (games with free
    // spins). At least one strip per reel, the base-game strips not empty.
    virtual std::vector<Strip> Reels() const = 0;
    virtual std::vector<int> BetsPerLine() const = 0;
    // Once the game's symbols and strips are built, before its opening wait.
    virtual void OnGameLoaded() = 0;
    virtual void OnGameClosed() = 0;
    // The closing animation ended: the host destroys the game.
    virtual void OnGameCloseAnimationFinished() = 0;
    // The total bet of every spin; false refuses it. A free spin takes nothing and is answered true.
    virtual bool PayForSpin(int coinAmount, bool isFreeSpin) = 0;
    // One spin at BetsPerLine[betPerLineIndex]: one unit once ReelStops, Outcomes, XpReward and the free-spin
    // members hold the result, then completion. Fails with SlotClient::SpinRequestErrorException when the
    // host has shown the error, or with any other error, which the game logs.
    virtual Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) = 0;
    // One stop per reel, an index into the strip the reel lands on this spin.
    virtual const std::vector<int>& ReelStops() const = 0;
    virtual const std::vector<std::shared_ptr<const ISlotOutcome>>& Outcomes() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> XpReward() const = 0;
    virtual int FreeSpinsLeft() const = 0;
    virtual int FreeSpinsDone() const = 0;
    // The free spins the last spin added to a running series; above 0 shows the retrigger form.
    virtual int FreeSpinsReSpins() const = 0;
    virtual int FreeSpinsWinnings() const = 0;
    virtual int FreeSpinsBetPerLine() const = 0;
    virtual void StartPayoutRoll() = 0;
    // The coins added since the last call, at most every 0.2 s; never more than the payout in all.
    virtual void RollPayout(int coinAmount) = 0;
    // Once per winning spin, with the whole payout: the host credits it.
    virtual void FinalizePayoutRoll(int coinAmount) = 0;
    // At the end of every spin, a failed one too; the game waits for its completion.
    virtual Rx::Observable<Rx::Unit> FinalizeSpin() = 0;
};

}  // namespace Tovak::Slots
