#pragma once

#include <string>
#include <vector>

#include "framework/rx/AsyncEvent.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "protocol/BitArray.h"

namespace Tovak::Api {
class CardFeatures;
enum CardState : int;
enum ItemId : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// One bingo card of a round as views and other services see it: the server's card with the daubs the
// client keeps, the card's place and jackpot, and its bad-bingo lock. Every event is raised on the main
// thread.
class ICardViewModel {
public:
    virtual ~ICardViewModel() = default;

    virtual int Index() const = 0;
    virtual const std::string& CardId() const = 0;
    virtual const std::string& RoundId() const = 0;
    // The numbers in cell order; 0 marks a free cell.
    virtual const std::vector<int>& Cells() const = 0;
    // The card's own features: boosters and prize claims change them in place.
    virtual const Api::CardFeatures& CardFeatures() const = 0;
    virtual bool IsLocked() const = 0;
    virtual const Api::BitArray& Daubs() const = 0;
    // Cells whose daub was consumed while auto-daub was on.
    virtual const Api::BitArray& HintedDaubs() const = 0;
    // Cells that are the only missing cell of some standard pattern.
    virtual const Api::BitArray& MissingDaubs() const = 0;
    virtual bool IsBuddy() const = 0;
    virtual void Dispose() = 0;
    virtual int CardPlace() const = 0;
    virtual int CardJackpotCoinsWon() const = 0;
    virtual int BallCallsOnBingo() const = 0;
    virtual bool HasMatchedPatterns() const = 0;
    virtual bool HasJackpotAnimation() const = 0;
    virtual int Multiplier() const = 0;
    virtual Api::CardState CardState() const = 0;
    // Time left on the bad-bingo lock.
    virtual Core::TimeSpan BingoTimeout() const = 0;

    virtual Core::Event<>& CardStateUpdated() = 0;
    virtual Core::Event<>& CardBadBingoDenied() = 0;
    virtual Core::Event<>& EnteredWaitingState() = 0;
    // The new place.
    virtual Core::Event<int>& CardPlaceUpdated() = 0;
    // The new jackpot coins.
    virtual Core::Event<int>& CardPrizeUpdated() = 0;
    // A cell index.
    virtual Core::Event<int>& ColumnUpdated() = 0;
    virtual Core::Event<int>& CellUpdated() = 0;
    // A cell whose prizes are being claimed; each handler answers when its animation is done.
    virtual Framework::IAsyncEvent<int>& PrizesClaimedAsync() = 0;
    // A cell and the item landing on it.
    virtual Framework::IAsyncEvent<int, Api::ItemId>& AnimateItemOnCellAsync() = 0;
};

}  // namespace Tovak::BingoClient
