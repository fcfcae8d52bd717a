/*
 * Answers the card interface straight from public fields, with no logic that links them. Setting a
 * field raises no event, so a test that changes cardState also raises cardStateUpdated itself when
 * listeners must hear of it. The event accessors hand out the public event fields themselves, so a
 * subscription made through the interface belongs to the object the test raises. Strings, lists,
 * bit arrays and features are returned by reference: a held reference sees later edits and must
 * not outlive the fake.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/ICardViewModel.h"

namespace Tovak::BingoClient {

// A card model whose state a test sets through the public fields; it counts Dispose calls, and its
// events are raised by the test (or by the code under test through the interface).
class FakeCardViewModel final : public ICardViewModel {
public:
    // Both are defined in the .cpp, which includes the full CardFeatures message that creating and
    // deleting through the unique_ptr need.
    FakeCardViewModel();
    ~FakeCardViewModel() override;

    int Index() const override { return index; }
    const std::string& CardId() const override { return cardId; }
    const std::string& RoundId() const override { return roundId; }
    const std::vector<int>& Cells() const override { return cells; }
    const Api::CardFeatures& CardFeatures() const override { return *features; }
    bool IsLocked() const override { return isLocked; }
    const Api::BitArray& Daubs() const override { return daubs; }
    const Api::BitArray& HintedDaubs() const override { return hintedDaubs; }
    const Api::BitArray& MissingDaubs() const override { return missingDaubs; }
    bool IsBuddy() const override { return isBuddy; }
    // Only counts: nothing is released and no event is raised, so the card stays readable
    // afterwards and a second call makes the count 2.
    void Dispose() override { ++disposeCount; }
    int CardPlace() const override { return cardPlace; }
    int CardJackpotCoinsWon() const override { return cardJackpotCoinsWon; }
    int BallCallsOnBingo() const override { return ballCallsOnBingo; }
    bool HasMatchedPatterns() const override { return hasMatchedPatterns; }
    bool HasJackpotAnimation() const override { return hasJackpotAnimation; }
    int Multiplier() const override { return multiplier; }
    Api::CardState CardState() const override { return cardState; }
    Core::TimeSpan BingoTimeout() const override { return bingoTimeout; }

    Core::Event<>& CardStateUpdated() override { return cardStateUpdated; }
    Core::Event<>& CardBadBingoDenied() override { return cardBadBingoDenied; }
    Core::Event<>& EnteredWaitingState() override { return enteredWaitingState; }
    Core::Event<int>& CardPlaceUpdated() override { return cardPlaceUpdated; }
    Core::Event<int>& CardPrizeUpdated() override { return cardPrizeUpdated; }
    Core::Event<int>& ColumnUpdated() override { return columnUpdated; }
    Core::Event<int>& CellUpdated() override { return cellUpdated; }
    Framework::IAsyncEvent<int>& PrizesClaimedAsync() override { return prizesClaimedAsync; }
    Framework::IAsyncEvent<int, Api::ItemId>& AnimateItemOnCellAsync() override {
        return animateItemOnCellAsync;
    }

    int index = 0;
    std::string cardId;
    std::string roundId;
    std::vector<int> cells;
    // Never null; a test changes the features in place.
    std::unique_ptr<Api::CardFeatures> features;
    bool isLocked = false;
    Api::BitArray daubs;
    Api::BitArray hintedDaubs;
    Api::BitArray missingDaubs;
    bool isBuddy = false;
    int cardPlace = 0;
    int cardJackpotCoinsWon = 0;
    int ballCallsOnBingo = 0;
    bool hasMatchedPatterns = false;
    bool hasJackpotAnimation = false;
    // Starts at 0, unlike the panel services fake's 1, so a product with it is 0 until the test
    // sets a value.
    int multiplier = 0;
    // Has no initializer here because the constructor sets it to Api::playable.
    Api::CardState cardState;
    Core::TimeSpan bingoTimeout;
    int disposeCount = 0;

    Core::Event<> cardStateUpdated;
    Core::Event<> cardBadBingoDenied;
    Core::Event<> enteredWaitingState;
    Core::Event<int> cardPlaceUpdated;
    Core::Event<int> cardPrizeUpdated;
    Core::Event<int> columnUpdated;
    Core::Event<int> cellUpdated;
    Framework::AsyncEvent<int> prizesClaimedAsync;
    Framework::AsyncEvent<int, Api::ItemId> animateItemOnCellAsync;
};

}  // namespace Tovak::BingoClient
