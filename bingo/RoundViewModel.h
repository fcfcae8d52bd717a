/*
 * Gives the views one object through which to watch a round and act on it, so that they need no
 * knowledge of how the round is split up. Event accessors and queries carry state outwards;
 * requests such as buying cards, daubing and calling bingo go inwards. The object keeps a
 * reference to the shared parts and, apart from one flag about the slot lobby, no state of its
 * own.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"

namespace Tovak::BingoClient {

// A forward declaration is enough here because the class stores just a reference; code that
// reaches into the parts needs the full definition.
struct RoundParts;

// The round as the views see it (IBingoViewModel): the round's state read from the parts' one record,
// and each request handed to the part that serves it. Main thread only.
class RoundViewModel : public IBingoViewModel {
public:
    // Binds the reference without taking ownership, so the parts must outlive this object.
    explicit RoundViewModel(RoundParts& parts) : round_(parts) {}

    Core::Event<const BingoCallList&, int>& BingoCallsInitialized() override;
    Core::Event<const Api::BingoCall&>& BingoCallAdded() override;
    Core::Event<const std::shared_ptr<ICardViewModel>&>& CardStateUpdated() override;
    Core::Event<>& RoundFinished() override;
    Core::Event<bool>& RoundTimerStateChanged() override;
    Core::Event<>& CustomShapeUpdated() override;
    std::optional<std::string> RoundId() const override;
    // The result is a pointer, so test it for null before use. Inside this class the method hides
    // the type's plain name, hence the Api:: prefix.
    const Api::RoundRules* RoundRules() const override;
    Core::DateTime RoundStartTime() const override;
    int ScheduledRoundCardsCount() const override;
    bool IsLateRoundJoinAllowed() const override;
    bool IsLateRoundJoinBingoThresholdValid() const override;
    bool IsPostFtueJoinBingoThresholdValid() const override;
    bool IsAutoplayBingoCallThresholdValid() const override;
    bool IsLastWinnersThresholdValid() const override;
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override;
    bool CanPlayMiniGame() const override;
    bool ShowLateRoundJoinPopup() const override;
    bool WasRoundPlayed() const override;
    bool IsUiOverlapped() const override;
    Api::GameType GameType() const override;
    bool IsNewbieRoom() const override;
    CardList Cards() const override;
    Rx::ReactiveCollection<int> BallCalls() const override;
    BingoCallList BingoCalls() const override;
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override;
    CardBuyRound ChooseCardBuyRound(int packageIndex) override;
    Rx::Observable<Rx::Unit> PurchaseCardPackage(int packageIndex, bool nextRound, bool silent,
                                                 bool isBuddyOn) override;
    void CallBingo(int cardIndex, bool calledBySpeechRecognition) override;
    void ApplyLuckyDaub() override;
    void CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) override;
    void MatchPatterns(int cardIndex) override;
    void DaubCell(int cardIndex, int cellIndex) override;
    bool WasNumberCalled(int number) const override;
    // Just records the flag and raises no event, so a change shows up when something next reads
    // it.
    void SetSlotLobbyOpen(bool isOpen) override { isSlotLobbyOpen_ = isOpen; }
    std::optional<std::vector<Api::CardPackage>> GetCardPackages() const override;
    void CardsSideChanged(bool cardsOnLeftPosition) override;
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool isBuddy) const override;

private:
    RoundParts& round_;
    bool isSlotLobbyOpen_ = false;
};

}  // namespace Tovak::BingoClient
