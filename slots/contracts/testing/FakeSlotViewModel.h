/*
 * Declares two test doubles, one for the room's model and one for the auto-spin limit. The model
 * hands out its public fields through the interface's getters, so a test arranges a state by
 * assigning fields and announces it by raising the public events itself. Each double starts with
 * its own calls list; giving both the same list puts their lines into one sequence, which lets a
 * test check the order of calls across them. The limit service records two of its calls and leaves
 * the counting to a SlotLimitCounter.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/ISlotViewModel.h"

namespace Tovak::SlotClient {

// The slot room's model for tests. Records its calls as lines in calls, which a test may share with other
// fakes: "PayForSpin(50, false)", "Spin(1)", "FinalizeSpin", "StartPayoutRoll", "RollPayout(35)",
// "FinalizePayoutRoll(350)", "Daub(3)", "JoinMainRoom". A spin answers at once unless holdSpins is set; a
// held spin waits for AnswerSpin or FailSpin. An answer raises JackpotBalancesUpdated before the stream
// emits.
class FakeSlotViewModel final : public ISlotViewModel {
public:
    Core::Event<>& Initialized() override { return initialized; }
    Core::Event<const Api::SlotRoomBonusRoundState&>& BonusRoundStateUpdated() override {
        return bonusRoundStateUpdated;
    }
    Core::Event<const List<Api::SlotRoomBonusRoundTopPlayer>&>& BonusRoundLeaderboardReceived() override {
        return bonusRoundLeaderboardReceived;
    }
    Core::Event<>& JackpotBalancesUpdated() override { return jackpotBalancesUpdated; }
    bool IsRoomClosing() const override { return isRoomClosing; }
    Rx::Observable<Rx::Unit> JoinMainRoom() override;

    // The getters that return references expose the live fields: a change the test makes later is
    // seen through a reference taken earlier, and replacing a vector's contents can invalidate
    // references to its elements.
    const std::vector<Strip>& Reels() const override { return reels; }
    const List<Api::SlotRoomPayline>& PayLines() const override { return payLines; }
    const List<Api::SlotRoomPayRule>& PayRules() const override { return payRules; }
    const std::vector<int>& BetsPerLine() const override { return betsPerLine; }
    int LinesCount() const override { return linesCount; }
    int BonusRoundEligibleBetPerLine() const override { return bonusRoundEligibleBetPerLine; }
    int GetJackpotEligibleBetPerLine(Api::SlotRoomJackpotType type) const override;
    bool HasJackpotCounter() const override;

    bool PayForSpin(int diveVodedAmount, bool isFreeSpin) override;
    Rx::Observable<Rx::Unit> Spin(int betPerLineIndex) override;
    Rx::Observable<Rx::Unit> Daub(int daubedIndex) override;

    bool HasUncollectedRewards() const override { return hasUncollectedRewards; }
    std::shared_ptr<const Api::SlotRoomCollectionItem> CollectionItem() const override {
        return collectionItem;
    }
    std::shared_ptr<const Application::CollectionSpriteCollectionItemData> CurrentItemData() const override {
        return currentItemData;
    }
    // Stores the item without a line in calls, so a test checks currentItemData for the effect.
    void SetCurrentItemData(
        std::shared_ptr<const Application::CollectionSpriteCollectionItemData> data) override {
        currentItemData = std::move(data);
    }
    const std::vector<int>& ReelStops() const override { return reelStops; }
    const std::vector<std::shared_ptr<const ISlotOutcome>>& Outcomes() const override { return outcomes; }
    Rx::ReadOnlyReactiveProperty<int> XpReward() const override { return xpReward; }

    std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> BonusRoundDetails() const override {
        return bonusRoundDetails;
    }
    std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> BonusRoundCardDetails() const override {
        return bonusRoundCardDetails;
    }
    int BonusRoundQualificationProgress() const override { return bonusRoundQualificationProgress; }
    int BonusRoundCurrentScore() const override { return bonusRoundCurrentScore; }
    const List<Api::SlotRoomBonusRoundFriend>& BonusRoundCurrentFriendsScore() const override {
        return bonusRoundCurrentFriendsScore;
    }
    // Clears the details, the progress and the scores together and raises no event; calls gets the
    // line "ResetBonusRoundDetails".
    void ResetBonusRoundDetails() override;

    int FreeSpinsLeft() const override { return freeSpinsLeft; }
    int FreeSpinsDone() const override { return freeSpinsDone; }
    int FreeSpinsReSpins() const override { return freeSpinsReSpins; }
    int FreeSpinsWinnings() const override { return freeSpinsWinnings; }
    int FreeSpinsBetPerLine() const override { return freeSpinsBetPerLine; }

    // Derived from the positions, so the two cannot disagree: filling randomWildsPositions is
    // enough to turn random wilds on.
    bool HasRandomWilds() const override { return !randomWildsPositions.empty(); }
    const List<Api::SlotRoomOutcomeSymbol>& RandomWildsPositions() const override {
        return randomWildsPositions;
    }
    const List<Api::SlotRoomJackpotBalance>& JackpotBalances() const override { return jackpotBalances; }
    const List<Api::SlotRoomJackpotBalance>& JackpotPayouts() const override { return jackpotPayouts; }

    void StartPayoutRoll() override;
    void RollPayout(std::int64_t coinAmount) override;
    void FinalizePayoutRoll(std::int64_t coinAmount) override;
    Rx::Observable<Rx::Unit> FinalizeSpin() override;

    // Answers the held spin: raises JackpotBalancesUpdated, then the stream emits and completes.
    void AnswerSpin();
    // Fails the held spin with the error.
    void FailSpin(std::exception_ptr error);
    // True from a Spin made under holdSpins until AnswerSpin or FailSpin takes the subject; a spin
    // that answered at once never makes it true.
    bool IsSpinHeld() const { return heldSpin_ != nullptr; }
    // The increments RollPayout received, in order.
    std::vector<std::int64_t> rolled;

    // Of these four events the fake itself raises only jackpotBalancesUpdated, when a spin is
    // answered; a test raises the others.
    Core::Event<> initialized;
    Core::Event<const Api::SlotRoomBonusRoundState&> bonusRoundStateUpdated;
    Core::Event<const List<Api::SlotRoomBonusRoundTopPlayer>&> bonusRoundLeaderboardReceived;
    Core::Event<> jackpotBalancesUpdated;
    bool isRoomClosing = false;
    std::vector<Strip> reels;
    List<Api::SlotRoomPayline> payLines;
    List<Api::SlotRoomPayRule> payRules;
    std::vector<int> betsPerLine;
    int linesCount = 0;
    int bonusRoundEligibleBetPerLine = 0;
    // By SlotRoomJackpotType value; 0 beyond it.
    std::vector<int> jackpotEligibleBetPerLine;
    // Decides PayForSpin for paid spins only; a free spin is accepted whatever it holds.
    bool canPay = true;
    // Daubs of these cells fail: the stream ends without a value, as after the model's error pop-up.
    std::vector<int> failingDaubs;
    // Read when Spin is called, so changing it later neither releases a spin already held nor
    // holds one already answered. With it set, a test can look at the state between the start of a
    // spin and its answer.
    bool holdSpins = false;
    bool hasUncollectedRewards = false;
    std::shared_ptr<const Api::SlotRoomCollectionItem> collectionItem;
    std::shared_ptr<const Application::CollectionSpriteCollectionItemData> currentItemData;
    // Spin leaves the stops and outcomes as they are. Set them before Spin when it answers at
    // once, or before AnswerSpin when it is held.
    std::vector<int> reelStops;
    std::vector<std::shared_ptr<const ISlotOutcome>> outcomes;
    // Answering a spin notifies with the value set here, even an unchanged one: left at 0,
    // subscribers still receive 0 again.
    Rx::ReactiveProperty<int> xpReward{0};
    std::shared_ptr<const Api::SlotRoomBonusRoundRunDetails> bonusRoundDetails;
    std::shared_ptr<const Api::SlotRoomBonusRoundCardDetails> bonusRoundCardDetails;
    int bonusRoundQualificationProgress = 0;
    int bonusRoundCurrentScore = 0;
    List<Api::SlotRoomBonusRoundFriend> bonusRoundCurrentFriendsScore;
    // Spin does not count these down; a test that plays a series updates them between spins.
    int freeSpinsLeft = 0;
    int freeSpinsDone = 0;
    int freeSpinsReSpins = 0;
    int freeSpinsWinnings = 0;
    int freeSpinsBetPerLine = 0;
    List<Api::SlotRoomOutcomeSymbol> randomWildsPositions;
    // HasJackpotCounter looks at the first entry alone, which needs a collected target above 0; an
    // empty list means no counter.
    List<Api::SlotRoomJackpotBalance> jackpotBalances;
    List<Api::SlotRoomJackpotBalance> jackpotPayouts;
    // Must not be null, since the recording methods dereference it unchecked. To share it, assign
    // one fake's pointer to the other before the calls to be compared.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    // Null when no spin is held. AnswerSpin and FailSpin move it out before they signal, so a held
    // spin is answered or failed once; a second FailSpin does nothing, while a second AnswerSpin
    // only raises the events.
    std::shared_ptr<Rx::Subject<Rx::Unit>> heldSpin_;
};

// The auto-spin counter, recording "AddSpinToCount" and "Reset" in calls.
class FakeSlotLimitService final : public ISlotLimitService {
public:
    explicit FakeSlotLimitService(int limit = 1000) : counter_(limit) {}

    int LimitAutoSpin() const override { return counter_.LimitAutoSpin(); }
    int AutoSpinLeft() const override { return counter_.AutoSpinLeft(); }
    bool AutoSpinAvailable() const override { return counter_.AutoSpinAvailable(); }
    void AddSpinToCount() override {
        // Recorded before the counter changes, as in Reset below.
        calls->emplace_back("AddSpinToCount");
        counter_.AddSpinToCount();
    }
    // Passes the limit on without recording it, so a test checks this through LimitAutoSpin or
    // AutoSpinLeft.
    void SetupSpinLimit(int value) override { counter_.SetupSpinLimit(value); }
    void Reset() override {
        calls->emplace_back("Reset");
        counter_.Reset();
    }

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    // Holds the limit and the count behind the getters; the fake keeps no numbers of its own that
    // could drift from it.
    SlotLimitCounter counter_;
};

}  // namespace Tovak::SlotClient
