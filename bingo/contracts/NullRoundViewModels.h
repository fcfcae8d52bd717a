/*
 * Supplies two inert view models that a round screen can bind to when no round runs, one for the
 * round and one for its boosters. The inline getters answer with fixed false, zero, null or empty
 * values, or with a private member that no method shown here changes. The events are real members,
 * so a view subscribes to them in the usual way, but neither class raises one. The two classes
 * share no state and need no order of calls.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/IBoostersViewModel.h"

namespace Tovak::BingoClient {

// A round that never starts, for round-screen views reused where no round runs (the tutorial scene): no
// cards, balls, bingos or boosters, nothing raised, and every action does nothing.
class NullBingoViewModel final : public IBingoViewModel {
public:
    // The event accessors return references to members, so a subscriber must not use one after
    // this object is destroyed.
    Core::Event<const BingoCallList&, int>& BingoCallsInitialized() override {
        return bingoCallsInitialized_;
    }
    Core::Event<const Api::BingoCall&>& BingoCallAdded() override { return bingoCallAdded_; }
    Core::Event<const std::shared_ptr<ICardViewModel>&>& CardStateUpdated() override {
        return cardStateUpdated_;
    }
    Core::Event<>& RoundFinished() override { return roundFinished_; }
    Core::Event<bool>& RoundTimerStateChanged() override { return roundTimerStateChanged_; }
    Core::Event<>& CustomShapeUpdated() override { return customShapeUpdated_; }
    // Having no id is a different answer from an empty id, so a caller can tell that there is no
    // round.
    std::optional<std::string> RoundId() const override { return std::nullopt; }
    // Null stands for no rules, so a caller must check the pointer before reading through it.
    const Api::RoundRules* RoundRules() const override { return nullptr; }
    // The earliest time there is, so a caller comparing it with the clock sees a start in the
    // past, not one to count down to.
    Core::DateTime RoundStartTime() const override { return Core::DateTime::MinValue(); }
    int ScheduledRoundCardsCount() const override { return 0; }
    // The join and threshold checks below answer false as well, so a caller that asks before it
    // acts goes no further.
    bool IsLateRoundJoinAllowed() const override { return false; }
    bool IsLateRoundJoinBingoThresholdValid() const override { return false; }
    bool IsPostFtueJoinBingoThresholdValid() const override { return false; }
    bool IsAutoplayBingoCallThresholdValid() const override { return false; }
    bool IsLastWinnersThresholdValid() const override { return false; }
    // The property starts false and nothing here sets it, so a view that waits for the finish
    // routine to end is not held up.
    Rx::ReadOnlyReactiveProperty<bool> IsRoundFinishRoutineInProgress() const override { return finishing_; }
    bool CanPlayMiniGame() const override { return false; }
    bool ShowLateRoundJoinPopup() const override { return false; }
    bool WasRoundPlayed() const override { return false; }
    bool IsUiOverlapped() const override { return false; }
    // Value-initialised, which for an enum is the entry numbered zero, whatever its name.
    Api::GameType GameType() const override { return {}; }
    bool IsNewbieRoom() const override { return false; }
    CardList Cards() const override { return cards_; }
    Rx::ReactiveCollection<int> BallCalls() const override { return ballCalls_; }
    BingoCallList BingoCalls() const override { return bingoCalls_; }
    // No bingo is left to call, so nothing waits for one.
    Rx::ReadOnlyReactiveProperty<int> BingoLeft() const override { return bingoLeft_; }
    // The same answer for whatever package index is given; the index is not checked.
    CardBuyRound ChooseCardBuyRound(int) override { return CardBuyRound::Current; }
    // Empty completes without a value, so a subscriber sees the end but no Unit that it could take
    // for a purchase made.
    Rx::Observable<Rx::Unit> PurchaseCardPackage(int, bool, bool, bool) override {
        return Rx::Observable<>::Empty();
    }
    void CallBingo(int, bool) override {}
    void ApplyLuckyDaub() override {}
    void CallLuckyBingo(const std::vector<Api::LuckyRocketCallResult>& results) override;
    void MatchPatterns(int) override {}
    void DaubCell(int, int) override {}
    // Agrees with BallCalls, whose collection starts empty and is not filled here.
    bool WasNumberCalled(int) const override { return false; }
    void SetSlotLobbyOpen(bool) override {}
    std::optional<std::vector<Api::CardPackage>> GetCardPackages() const override;
    void CardsSideChanged(bool) override {}
    std::vector<std::shared_ptr<ICardViewModel>> GetCards(bool) const override { return {}; }

private:
    Core::Event<const BingoCallList&, int> bingoCallsInitialized_;
    Core::Event<const Api::BingoCall&> bingoCallAdded_;
    Core::Event<const std::shared_ptr<ICardViewModel>&> cardStateUpdated_;
    Core::Event<> roundFinished_;
    Core::Event<bool> roundTimerStateChanged_;
    Core::Event<> customShapeUpdated_;
    Rx::ReactiveProperty<bool> finishing_{false};
    CardList cards_;
    Rx::ReactiveCollection<int> ballCalls_;
    BingoCallList bingoCalls_;
    Rx::ReactiveProperty<int> bingoLeft_{0};
};

// The boosters of a round that never starts: no booster, no progress, nothing raised; an item animated on a
// cell is done at once.
class NullBoostersViewModel final : public IBoostersViewModel {
public:
    int DaubsDoneForBooster() const override { return 0; }
    Core::DateTime BoosterCoolDownEndTime() const override { return Core::DateTime::MinValue(); }
    // Null means no next booster, which matches the NoBoosters state answered by GetBoosterState.
    const Api::Booster* NextBooster() const override { return nullptr; }
    Core::Event<>& BoosterProgressUpdated() override { return boosterProgressUpdated_; }
    Core::Event<const CardEffects*>& ApplyBoosterToCards() override { return applyBoosterToCards_; }
    Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*>& ApplyLuckyDaubToCards()
        override {
        return applyLuckyDaubToCards_;
    }
    Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int>& BoosterAppliedToCardCell()
        override {
        return boosterAppliedToCardCell_;
    }
    Core::Event<>& NextBoosterUpdated() override { return nextBoosterUpdated_; }
    void ApplyBooster() override {}
    int GetFreeCellsCount(int) const override { return 0; }
    // False for whatever item and card, in step with GetFreeCellsCount, which reports no cell to
    // put one on.
    bool IsBoosterApplicable(Api::ItemId, int) override { return false; }
    BoosterState GetBoosterState() const override { return BoosterState::NoBoosters; }
    // ReturnUnit gives one value and then completes, unlike the Empty of PurchaseCardPackage, so a
    // step chained on the animation's value still runs.
    Rx::Observable<Rx::Unit> AnimateItemOnCell(int, int, Api::ItemId) override {
        return Rx::Observable<>::ReturnUnit();
    }

private:
    Core::Event<> boosterProgressUpdated_;
    Core::Event<const CardEffects*> applyBoosterToCards_;
    Core::Event<const CardEffects*, const std::vector<Api::LuckyRocketCallResult>*> applyLuckyDaubToCards_;
    Core::Event<Api::ItemId, const std::shared_ptr<ICardViewModel>&, int> boosterAppliedToCardCell_;
    Core::Event<> nextBoosterUpdated_;
};

}  // namespace Tovak::BingoClient
