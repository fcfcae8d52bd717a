/*
 * Presents a scripted round through the view model interface. Getters read public fields, most
 * actions only append to calls, and events fire when a test raises them. The fields are
 * independent of one another, so a test must set up a consistent round itself, for example an id
 * together with its rules. State should be changed before the matching event is raised, because
 * handlers may read it back through the getters.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"

namespace Tovak::BingoClient {

// The round as views see it, with state a test sets through the public fields (the reactive lists and
// values are changed in place) and events it raises. The player's actions are recorded as lines
// ("CallBingo(0, false)", "DaubCell(1, 7)", "ChooseCardBuyRound(1)", "PurchaseCardPackage(2, true, false,
// false)", "SetSlotLobbyOpen(true)") in calls, which a test may share with other fakes; PurchaseCardPackage
// answers purchaseReply, or yields at once when it is unset.
class FakeBingoViewModel final : public IBingoViewModel {
public:
    // Both are defined out of line so that code including this header need not know the complete
    // RoundRules type to create or destroy the fake.
    FakeBingoViewModel();
    ~FakeBingoViewModel() override;

    Core::Event<const BingoCallList&, int>& BingoCallsInitialized() override { return bingoCallsInitialized; }
    Core::Event<const Api::BingoCall&>& BingoCallAdded() override { return bingoCallAdded; }
    // The event passes the card's shared_ptr by reference, so a handler that keeps the card must
    // copy the pointer.
    Core::Event<const std::shared_ptr<ICardViewModel>&>& CardStateUpdated() override {
        return cardStateUpdated;
    }
    Core::Event<>& RoundFinished() override { return roundFinished; }
    Core::Event<bool>& RoundTimerStateChanged() override { return roundTimerStateChanged; }
    Core::Event<>& CustomShapeUpdated() override { return customShapeUpdated; }
    std::optional<std::string> RoundId() const override { return roundId; }
    // The fake keeps ownership; the pointer is valid until a test resets or replaces roundRules,
    // or the fake is destroyed.
    const Api::RoundRules* RoundRules() const override { return roundRules.get(); }
    Core::DateTime RoundStartTime() const override { return roundStartTime; }
    int ScheduledRoundCardsCount() const override { return scheduledRoundCardsCount; }
    // Permission and thresholds are separate answers: setting isLateRoundJoinAllowed does not make
    // the bingo threshold valid.
    bool IsLateRoundJoinAllowed() const override { return isLateRoundJoinAllowed; }
    bool IsLateRoundJoinBingoThresholdValid() const override { return isLateRoundJoinBingoThresholdValid; }
    bool IsPostFtueJoinBingoThresholdValid() const override { return isPostFtueJoinBingoThresholdValid; }
    bool IsAutoplayBingoCallThresholdValid() const override { return isAutoplayBingoCallThresholdValid; }
    bool IsLastWinnersThresholdValid() const override { return isLastWinnersThresholdValid; }
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override {
        return isRoundFinishRoutineInProgress;
    }
    bool CanPlayMiniGame() const override { return canPlayMiniGame; }
    bool ShowLateRoundJoinPopup() const override { return showLateRoundJoinPopup; }
    bool WasRoundPlayed() const override { return wasRoundPlayed; }
    bool IsUiOverlapped() const override { return isUiOverlapped; }
    Api::GameType GameType() const override { return gameType; }
    bool IsNewbieRoom() const override { return isNewbieRoom; }
    CardList Cards() const override { return cards; }
    Rx::ReactiveCollection<int> BallCalls() const override { return ballCalls; }
    BingoCallList BingoCalls() const override { return bingoCalls; }
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return bingoLeft; }
    CardBuyRound ChooseCardBuyRound(int packageIndex) override;
    // The arguments are recorded but do not affect the reply, so different packages cannot be
    // given different outcomes without changing purchaseReply between calls.
    Rx::Observable<Rx::Unit> PurchaseCardPackage(int packageIndex, bool nextRound, bool silent,
                                                 bool isBuddyOn) override;
    void CallBingo(int cardIndex, bool calledBySpeechRecognition) override;
    void ApplyLuckyDaub() override { calls->emplace_back("ApplyLuckyDaub"); }
    void CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) override;
    void MatchPatterns(int cardIndex) override;
    void DaubCell(int cardIndex, int cellIndex) override;
    // Derived from ballCalls rather than set apart: once a test adds 42 there, WasNumberCalled(42)
    // is true. Raising an event alone does not change it.
    bool WasNumberCalled(int number) const override { return ballCalls.Contains(number); }
    void SetSlotLobbyOpen(bool isOpen) override;
    std::optional<std::vector<Api::CardPackage>> GetCardPackages() const override { return cardPackages; }
    void CardsSideChanged(bool cardsOnLeftPosition) override;
    // Computed from cards on each call, so a card added or removed by a test shows up in the next
    // answer.
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const override;

    Core::Event<const BingoCallList&, int> bingoCallsInitialized;
    Core::Event<const Api::BingoCall&> bingoCallAdded;
    Core::Event<const std::shared_ptr<ICardViewModel>&> cardStateUpdated;
    Core::Event<> roundFinished;
    Core::Event<bool> roundTimerStateChanged;
    Core::Event<> customShapeUpdated;
    std::optional<std::string> roundId;
    // Null for none.
    std::unique_ptr<Api::RoundRules> roundRules;
    Core::DateTime roundStartTime;
    int scheduledRoundCardsCount = 0;
    bool isLateRoundJoinAllowed = false;
    bool isLateRoundJoinBingoThresholdValid = false;
    bool isPostFtueJoinBingoThresholdValid = false;
    bool isAutoplayBingoCallThresholdValid = false;
    bool isLastWinnersThresholdValid = false;
    // Stays as the test leaves it; raising roundFinished does not switch it.
    Rx::ReactiveProperty<bool> isRoundFinishRoutineInProgress{false};
    bool canPlayMiniGame = false;
    bool showLateRoundJoinPopup = false;
    bool wasRoundPlayed = false;
    bool isUiOverlapped = false;
    // The braces make this the zero value instead of leaving it uninitialised.
    Api::GameType gameType{};
    bool isNewbieRoom = false;
    CardList cards;
    Rx::ReactiveCollection<int> ballCalls;
    BingoCallList bingoCalls;
    // Not counted down from bingoCalls, so a test that adds a call also lowers this if the view
    // should see fewer bingos left.
    Rx::ReactiveProperty<int> bingoLeft{0};
    // Unset by default, which a caller can tell apart from a list that holds no packages.
    std::optional<std::vector<Api::CardPackage>> cardPackages;
    // What ChooseCardBuyRound answers.
    CardBuyRound cardBuyRound = CardBuyRound::Current;
    // Remains set after a purchase and answers later ones too, until the test changes or resets
    // it.
    std::optional<Rx::Observable<Rx::Unit>> purchaseReply;
    // Must not be null, as the actions write through it unchecked. Swap in a shared list before
    // the first action, since lines already written stay in the old one.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::BingoClient
