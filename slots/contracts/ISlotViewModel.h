#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class SlotRoomBonusRoundCardDetails;
class SlotRoomBonusRoundFriend;
class SlotRoomBonusRoundRunDetails;
class SlotRoomBonusRoundState;
class SlotRoomBonusRoundTopPlayer;
class SlotRoomCollectionItem;
class SlotRoomJackpotBalance;
class SlotRoomOutcomeSymbol;
class SlotRoomPayline;
class SlotRoomPayRule;
enum SlotRoomJackpotType : int;
}  // namespace Tovak::Api

namespace Tovak::Application {
class CollectionSpriteCollectionItemData;
}  // namespace Tovak::Application

namespace Tovak::SlotClient {

class ISlotOutcome;

// A spin request failed after the model showed its error to the player.
class SpinRequestErrorException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The slot room as the engine and its views see it: the server's configuration and the results of its
// spins. The engine pays nothing and draws nothing: PayForSpin, Spin and FinalizeSpin are the model's.
class ISlotViewModel {
public:
    using Strip = std::vector<std::string>;
    template <class T>
    using List = std::vector<std::shared_ptr<const T>>;

    virtual ~ISlotViewModel() = default;

    // Raised once, when the room's configuration first arrived.
    virtual Core::Event<>& Initialized() = 0;
    virtual Core::Event<const Api::SlotRoomBonusRoundState&>& BonusRoundStateUpdated() = 0;
    virtual Core::Event<const List<Api::SlotRoomBonusRoundTopPlayer>&>& BonusRoundLeaderboardReceived() = 0;
    // Raised after a spin result was stored, with JackpotBalances and JackpotPayouts holding its values.
    virtual Core::Event<>& JackpotBalancesUpdated() = 0;
    virtual bool IsRoomClosing() const = 0;
    // Leaves for the room's main game; one unit when joined.
    virtual Rx::Observable<Rx::Unit> JoinMainRoom() = 0;

    // The reel strips, reel by reel; free-spin strips after the normal ones when the game has them.
    virtual const std::vector<Strip>& Reels() const = 0;
    virtual const List<Api::SlotRoomPayline>& PayLines() const = 0;
    virtual const List<Api::SlotRoomPayRule>& PayRules() const = 0;
    virtual const std::vector<int>& BetsPerLine() const = 0;
    virtual int LinesCount() const = 0;
    // The lowest bet per line whose spins count towards the bonus round; 0 without a rule.
    virtual int BonusRoundEligibleBetPerLine() const = 0;
    // The lowest bet per line at which the jackpot can be won; 0 without a rule.
    virtual int GetJackpotEligibleBetPerLine(Api::SlotRoomJackpotType type) const = 0;
    // JackpotBalances is not empty and its first entry's collected target is above 0.
    virtual bool HasJackpotCounter() const = 0;

    // Charges one spin: false (nothing changed) when it is not free and the player cannot pay; otherwise
    // holds the currency display, takes the amount unless free, and returns true.
    virtual bool PayForSpin(int diveVodedAmount, bool isFreeSpin) = 0;
    // Asks the server for a spin at BetsPerLine[betPerLineIndex]; when it emits, the result members hold
    // the new spin. Fails with SpinRequestErrorException after an error the model showed.
    virtual Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) = 0;
    // Daubs a bonus-card cell at the server: one unit once recorded; a failure shows the model's error pop-up
    // and ends without a value when it has closed, the cell not daubed.
    virtual Rx::Observable<Rx::Unit> Daub(int daubedIndex) = 0;

    virtual bool HasUncollectedRewards() const = 0;
    // The item the last spin dropped; none, or a negative position, for none.
    virtual std::shared_ptr<const Api::SlotRoomCollectionItem> CollectionItem() const = 0;
    virtual std::shared_ptr<const Application::CollectionSpriteCollectionItemData> CurrentItemData()
        const = 0;
    virtual void SetCurrentItemData(
        std::shared_ptr<const Application::CollectionSpriteCollectionItemData> data) = 0;
    // Per reel, the strip position that rests in the top visible row after the last spin.
    virtual const std::vector<int>& ReelStops() const = 0;
    virtual const std::vector<std::shared_ptr<const ISlotOutcome>>& Outcomes() const = 0;
    // Notified for every spin, also when the value repeats.
    virtual Rx::ReadOnlyReactiveProperty<int> XpReward() const = 0;

    virtual std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> BonusRoundDetails() const = 0;
    virtual std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> BonusRoundCardDetails() const = 0;
    virtual int BonusRoundQualificationProgress() const = 0;
    virtual int BonusRoundCurrentScore() const = 0;
    virtual const List<Api::SlotRoomBonusRoundFriend>& BonusRoundCurrentFriendsScore() const = 0;
    virtual void ResetBonusRoundDetails() = 0;

    virtual int FreeSpinsLeft() const = 0;
    virtual int FreeSpinsDone() const = 0;
    virtual int FreeSpinsReSpins() const = 0;
    virtual int FreeSpinsWinnings() const = 0;
    virtual int FreeSpinsBetPerLine() const = 0;

    virtual bool HasRandomWilds() const = 0;
    // The cells turned into wilds, in the order their wilds fly in.
    virtual const List<Api::SlotRoomOutcomeSymbol>& RandomWildsPositions() const = 0;
    virtual const List<Api::SlotRoomJackpotBalance>& JackpotBalances() const = 0;
    // The jackpots the last spin won; each current_balance is the amount won.
    virtual const List<Api::SlotRoomJackpotBalance>& JackpotPayouts() const = 0;

    // A host's own running total of a payout roll; no-ops for a model without one.
    virtual void StartPayoutRoll() = 0;
    virtual void RollPayout(std::int64_t coinAmount) = 0;
    // The roll ended; the amount counted, line and jackpot payout together.
    virtual void FinalizePayoutRoll(std::int64_t coinAmount) = 0;
    // Ends a spin on the model's side (releases the held display, refreshes the inventory).
    virtual Rx::Observable<Rx::Unit> FinalizeSpin() = 0;
    // The part of the spin's slot-bucks win the balance does not hold yet (a refresh during the spin may have
    // brought the server's balance, win included): what collecting the win still credits.
    virtual std::int64_t UncreditedSlotBucksWin(std::int64_t win) const { return win; }
};

}  // namespace Tovak::SlotClient
