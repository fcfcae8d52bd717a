/*
 * Plays a bingo round from memory. Call, Add and Reset change the stored lists first and then emit
 * on the matching subject, so a subscriber that reads the round back finds the new state. Requests
 * in the other direction, such as DaubCell and CallBingo, are only appended to lists for the test
 * to check and change no card.
 */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bingo/contracts/ICardViewRound.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::BingoClient {

// A round that the test drives: its calls, bingos left, rules and auto-daub flag, recording the daubs,
// bingo calls and pattern checks the card views ask for. A pattern check runs the test's rule.
class FakeCardViewRound final : public ICardViewRound {
public:
    Rx::Observable<int> BallAdded() override { return balls; }
    int BingoLeft() const override { return bingoLeft.Value(); }
    Rx::Observable<int> BingoLeftChanged() override { return bingoLeft; }
    const std::string& RoundId() const override { return roundId; }
    const Api::RoundRules& RoundRules() const override { return rules; }
    bool WasNumberCalled(int number) const override { return called.contains(number); }
    void DaubCell(int cardIndex, int cellIndex) override { daubs.emplace_back(cardIndex, cellIndex); }
    void CallBingo(int cardIndex, bool bySpeech) override { bingoCalls.emplace_back(cardIndex, bySpeech); }
    // The count goes up before the rule runs, so a rule that reads matchCount finds its own call
    // included. Without a rule the call is only counted, since invoking an empty std::function
    // would throw.
    void MatchPatterns(int cardIndex) override {
        ++matchCount;
        if (matchPatterns) {
            matchPatterns(cardIndex);
        }
    }
    bool IsAutoDaubActive() const override { return autoDaub; }
    Api::Card PlaceholderCard() override { return placeholder; }
    Rx::Observable<std::shared_ptr<ICardViewModel>> CardAdded() override { return cardAdded; }
    Rx::Observable<Rx::Unit> CardsReset() override { return cardsReset; }
    // Returns a copy of the list, so a caller can loop over it while Add or Reset changes the
    // round; the cards themselves are shared.
    std::vector<std::shared_ptr<ICardViewModel>> Cards() const override { return cards; }
    // Asks each card for its current IsBuddy and keeps the list order: of a player card, a buddy
    // card and a second player card, GetCards(false) gives the first and third. No match gives an
    // empty list. The entries must not be null.
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const override {
        std::vector<std::shared_ptr<ICardViewModel>> kind;
        for (const auto& card : cards) {
            if (card->IsBuddy() == isBuddy) {
                kind.push_back(card);
            }
        }
        return kind;
    }
    std::vector<int> BallCalls() const override { return ballCalls; }
    bool IsUiOverlapped() const override { return uiOverlapped; }
    Api::GameType GameType() const override { return gameType; }
    bool IsNewbieRoom() const override { return isNewbieRoom; }
    void CardsSideChanged(bool left) override { sides.push_back(left); }

    // The number is in called and ballCalls before subscribers hear of it, so WasNumberCalled(12)
    // is already true in their handlers. Calling 12 twice leaves one entry in the set but two in
    // ballCalls, and emits twice.
    void Call(int number) {
        called.insert(number);
        ballCalls.push_back(number);
        balls.OnNext(number);
    }
    // A card added to the round's list, as the round announces it.
    void Add(const std::shared_ptr<ICardViewModel>& card) {
        cards.push_back(card);
        cardAdded.OnNext(card);
    }
    // Only the cards go: called, ballCalls and the recorded daubs stay as they were. Cards that
    // are also held elsewhere live on, as the fake drops just its own references.
    void Reset() {
        cards.clear();
        cardsReset.OnNext(Rx::Unit());
    }

    Rx::Subject<int> balls;
    // Serves both BingoLeft and BingoLeftChanged, so the plain value and the stream have one
    // source.
    Rx::ReactiveProperty<int> bingoLeft{Rx::ReactiveProperty<int>(3)};
    std::string roundId = "round-1";
    Api::RoundRules rules;
    // Filled by Call together with ballCalls; a test that edits one of them directly must keep the
    // other in step.
    std::set<int> called;
    bool autoDaub = false;
    // The client-made card; empty until the test sets one.
    Api::Card placeholder;
    std::function<void(int)> matchPatterns;
    // Card index, then cell index, in call order; repeated daubs are kept.
    std::vector<std::pair<int, int>> daubs;
    std::vector<std::pair<int, bool>> bingoCalls;
    int matchCount = 0;
    Rx::Subject<std::shared_ptr<ICardViewModel>> cardAdded;
    Rx::Subject<Rx::Unit> cardsReset;
    std::vector<std::shared_ptr<ICardViewModel>> cards;
    std::vector<int> ballCalls;
    bool uiOverlapped = false;
    Api::GameType gameType = Api::game_type_regular;
    bool isNewbieRoom = false;
    std::vector<bool> sides;
};

}  // namespace Tovak::BingoClient
