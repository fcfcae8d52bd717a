#pragma once

#include <string>

#include "platform/rx/Observable.h"

namespace Tovak::Api {
class Card;
class RoundRules;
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
};

}  // namespace Tovak::BingoClient
