#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/ICardViewModel.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class Card;
class RoundRules;
enum GameType : int;
}  // namespace Tovak::Api

namespace Tovak::BingoClient {

// What a card view needs of the round: its calls, the bingos left, its rules, daubs and bingo calls, the
// auto-daub state and a client-made card to show before the round's cards arrive. The round engine's view
// model gives all of it; the bingo scene's installer adapts it. Main thread only.
class ICardViewRound {
public:
    virtual ~ICardViewRound() = default;

    // Each ball added to the round's calls.
    virtual Rx::Observable<int> BallAdded() = 0;
    virtual int BingoLeft() const = 0;
    // The bingos left at subscription, then at each change.
    virtual Rx::Observable<int> BingoLeftChanged() = 0;
    virtual const std::string& RoundId() const = 0;
    virtual const Api::RoundRules& RoundRules() const = 0;
    virtual bool WasNumberCalled(int number) const = 0;
    virtual void DaubCell(int cardIndex, int cellIndex) = 0;
    virtual void CallBingo(int cardIndex, bool calledBySpeechRecognition) = 0;
    // Checks the card's valid daubs against the patterns: its missing-daub marks and matched flag follow.
    virtual void MatchPatterns(int cardIndex) = 0;
    virtual bool IsAutoDaubActive() const = 0;
    virtual Api::Card PlaceholderCard() = 0;

    // Each card model added to the round's cards, buddy or not.
    virtual Rx::Observable<std::shared_ptr<ICardViewModel>> CardAdded() = 0;
    // The round's cards were cleared.
    virtual Rx::Observable<Rx::Unit> CardsReset() = 0;
    // Every card model of the round's cards, buddy or not.
    virtual std::vector<std::shared_ptr<ICardViewModel>> Cards() const = 0;
    // The player's own cards, or the buddy's, of the current round.
    virtual std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const = 0;
    // Every ball called so far.
    virtual std::vector<int> BallCalls() const = 0;
    // The slot lobby or the gift panel covers the screen.
    virtual bool IsUiOverlapped() const = 0;
    virtual Api::GameType GameType() const = 0;
    // The current room is the one kept for new players.
    virtual bool IsNewbieRoom() const = 0;
    // The cards panel shows its left pair, or its right pair.
    virtual void CardsSideChanged(bool cardsOnLeftPosition) = 0;
};

}  // namespace Tovak::BingoClient
