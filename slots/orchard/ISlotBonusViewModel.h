#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"

namespace Tovak::Api {
class BonusReward;
class SlotRoomBonusRoundCardDetails;
class SlotRoomBonusRoundRunDetails;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// The slot room's timed bonus round as its views see it: each bonus-round state the room pushes spins the
// B-I-N-G-O bonus slot, and a state with run details starts a schedule of phases (bonus start, wheel,
// scratch card, rewards, close) counted from the server's time. Main thread only; the events are raised
// synchronously.
class ISlotBonusViewModel {
public:
    using CardDetails = std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails>;
    using RunDetails = std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails>;
    using Reward = std::shared_ptr<const Api::BonusReward>;

    virtual ~ISlotBonusViewModel() = default;

    // The round starts: the seconds after which the coins transition plays (the time to the wheel less 1 s);
    // -1 when the player holds no card.
    virtual Core::Event<double>& Scheduled() = 0;
    // The bonus slot's five stops (B, I, N, G, O): 1 where the letter is held, else 0.
    virtual Core::Event<const std::vector<int>&>& SlotSpun() = 0;
    // The wheel's wedge values and the winning wedge's index.
    virtual Core::Event<const std::vector<int>&, int>& WheelStarted() = 0;
    // The player's card and the whole seconds until the rewards step, rounded up.
    virtual Core::Event<const CardDetails&, int>& ScratchStarted() = 0;
    // The pending bonus-round reward after a fresh fetch; none when there is none or the fetch failed.
    virtual Core::Event<const Reward&>& RewardsStarted() = 0;
    // The round is over and the slot machine is back.
    virtual Core::Event<>& Finished() = 0;

    // The room model's values at the time of the call.
    virtual RunDetails BonusRoundDetails() const = 0;
    virtual CardDetails BonusRoundCardDetails() const = 0;
    // Written after each stop of the bonus slot: true when all five letters are held in a scheduled round
    // in which the player holds a card. True while the game is Idle puts it into Bonus; nothing else changes.
    virtual void SetIsBonusGameScheduled(bool scheduled) = 0;
    // The player finished the card: the wait for the rewards step ends now (only while it runs).
    virtual void CancelBonusRewardsDelay() = 0;
};

}  // namespace Tovak::SlotClient
