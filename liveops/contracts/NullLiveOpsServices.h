/*
 * Answers live-ops calls with neutral values, so a caller can use the interfaces without asking
 * whether a feature is there. Requests return finished streams or tasks, and most commands have
 * empty bodies. Events are members handed out by reference, so a subscriber has a real object to
 * attach to for as long as the null object lives. The pull-tab class still applies the real card
 * rules through PullTabRules, since these need no running party.
 */
#pragma once

#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropRewardViewModel.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/PullTabRules.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {

// Bound where no event service is: no events, streams complete at once, questions answer false or 0.
class NullEventService final : public IEventService {
public:
    // No member of this class raises any of its six events; handlers may be attached but get no
    // call from here.
    Core::Event<>& IconsRefreshed() override { return iconsRefreshed_; }
    Core::Event<>& PopUpOpened() override { return popUpOpened_; }
    Core::Event<const std::string&>& EventRewarded() override { return eventRewarded_; }
    Core::Event<const std::string&>& ResourcesLoaded() override { return resourcesLoaded_; }
    Core::Event<>& PopupOpenStarted() override { return popupOpenStarted_; }
    Core::Event<const std::string&, int>& OnEventItemCollected() override { return onEventItemCollected_; }
    std::optional<Api::TovakEvent> GetActiveEvent(const std::string& eventId) override;
    std::vector<Api::TovakEvent> GetActiveEvents() override;
    void RemoveEvent(const std::string&) override {}
    // Emits one unit and then completes, so code chained on either the value or the completion
    // goes on. GetActiveEvents is still empty afterwards.
    Rx::Observable<Rx::Unit> RefreshActiveEvents() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> RefreshEventData(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Api::StagedEventData> GetEventDataForStage(const std::string& eventId,
                                                              int stageIndex) override;
    void CompleteEventProgress(const Api::EventCompletedNotification&) override {}
    Rx::Observable<Rx::Unit> ShowActiveEvents() override { return Rx::Observable<>::ReturnUnit(); }
    // Stays false for every id, and ResourcesLoaded is not raised here either, so waiting for one
    // of them does not end through this object.
    bool AreAllResourcesLoaded(const std::string&) override { return false; }
    void TrackOpenedPopup(const std::string&) override {}
    void TrackClosedPopup(const std::string&) override {}
    void TrackPlayerEvent(Api::PlayerEvent) override {}
    int GetPendingEventRewardsCount(const std::string&) override { return 0; }
    int GetLastProgress(const std::string&) override { return 0; }
    Rx::Observable<Rx::Unit> ShowEventPopup(const std::string&) override {
        return Rx::Observable<>::ReturnUnit();
    }
    void UpdateEventsIcons() override {}
    void DecreasePendingStages(const std::string&) override {}
    // The item is dropped without a count: OnEventItemCollected is not raised and GetLastProgress
    // stays 0.
    void CollectEventItem(const std::string&, int) override {}
    Rx::Observable<Rx::Unit> ShowAllNeededEventPopUps() override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<> iconsRefreshed_;
    Core::Event<> popUpOpened_;
    Core::Event<const std::string&> eventRewarded_;
    Core::Event<const std::string&> resourcesLoaded_;
    Core::Event<> popupOpenStarted_;
    Core::Event<const std::string&, int> onEventItemCollected_;
};

// No event: disabled and completed, multiplier and balls per drop 1, no bumpers; a drop is refused.
class NullGoldenBallDropViewModel final : public IGoldenBallDropViewModel {
public:
    Core::Event<>& EventConfigChanged() override { return eventConfigChanged_; }
    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override { return onCardPrizeClaimed_; }
    Core::Event<bool>& OnGameReset() override { return onGameReset_; }
    Core::Event<>& OnGameClosed() override { return onGameClosed_; }
    std::string EventId() const override { return {}; }
    int GoldenBallsAmount() const override { return 0; }
    // One and not zero, as is the multiplier below: a product such as 1 ball * 1 keeps its value,
    // and a division by either is defined.
    int BallsPerDrop() const override { return 1; }
    int Multiplier() const override { return 1; }
    int Points() const override { return 0; }
    std::vector<Api::GoldenBallMilestone> Milestones() const override;
    std::vector<int> Baskets() const override { return {}; }
    // True while IsEnabled and IsActive are false, so a caller that tests only for completion also
    // finds nothing left to play.
    bool IsCompleted() const override { return true; }
    // Stays false even after SetIntroSeen, which stores nothing.
    bool IsIntroSeen() const override { return false; }
    bool IsPopUpOpened() const override { return false; }
    bool IsEnabled() const override { return false; }
    bool IsActive() const override { return false; }
    Core::DateTime GetEndTime() const override;
    Rx::Observable<Rx::Unit> ShowPopUp() override { return Rx::Observable<>::ReturnUnit(); }
    // The one command in this class with an effect: it tells OnGameClosed's handlers, although
    // ShowPopUp opened nothing, so a flow that waits for the close can go on.
    void ClosePopUp() override { onGameClosed_.Raise(); }
    void SetIntroSeen() override {}
    void IncreaseMultiplier() override {}
    // Leaves the bumper it gets by mutable reference unchanged.
    int TriggerBumper(Api::GoldenBallBumper&) override { return 0; }
    void TriggerHit(int, int, int, int) override {}
    // A single bumper is null and must be tested before use, while GetBumpers gives an empty list
    // and not a list of nulls.
    Bumper GetBumper() override { return nullptr; }
    std::vector<Bumper> GetBumpers(int) override { return {}; }
    void ClaimCardPrize(const std::string&, const Api::CellPrize&) override {}
    Rx::Observable<Rx::Unit> GetEventConfig() override { return Rx::Observable<>::ReturnUnit(); }
    // The refusal arrives as a value: one false, then completion. A subscriber must read the
    // value, because completion alone does not mean that a ball was dropped.
    Rx::Observable<bool> Drop() override { return Rx::Observable<>::Return(false); }
    void TrySendCachedResult() override {}

private:
    Core::Event<> eventConfigChanged_;
    Core::Event<const std::string&, int, int> onCardPrizeClaimed_;
    Core::Event<bool> onGameReset_;
    Core::Event<> onGameClosed_;
};

// Bound where no pull-tab party is: no event, no cards, nothing to buy; its streams complete at once,
// those that carry a reply without one.
class NullPullTabPartyViewModel final : public IPullTabPartyViewModel {
public:
    // Refers to the member itself, so the reference holds only while this object lives. No member
    // stores a card, so Find on it gives null for every id.
    const PullTabCards& ActiveCards() const override { return cards_; }
    Core::Event<>& CardsChanged() override { return cardsChanged_; }
    // The index is not looked at: a negative or repeated one gets the same unit and completion.
    Rx::Observable<Rx::Unit> CollectMilestoneRewardByIndex(int) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> CollectPendingRewards() override { return Rx::Observable<>::ReturnUnit(); }
    void CreateOnboardingCard() override {}
    Core::Event<>& EventConfigChanged() override { return eventConfigChanged_; }
    // Zero matches the zero of PullTokensAmount, so a check of price against tokens passes (0 <=
    // 0). What keeps a card from being bought is PurchaseCard's empty stream, not the price.
    int GetCardPrice(Api::PullTabCardRarity) const override { return 0; }
    // A default-constructed time, unlike the golden ball's end time, which reads the frame loop's
    // clock.
    Core::DateTime GetEndTime() const override { return {}; }
    Rx::Observable<Rx::Unit> GetEventConfig() override { return Rx::Observable<>::ReturnUnit(); }
    std::vector<Api::PullTabMilestone> GetPendingMilestoneRewards() const override { return {}; }
    // Answers by rarity alone: Gold gives 5 rows even though no card is held.
    int GetTotalRowsByRarity(Api::PullTabCardRarity rarity) const override {
        return PullTabRules::TotalRows(rarity);
    }
    bool IsActive() const override { return false; }
    bool IsCompleted() const override { return true; }
    bool IsEnabled() const override { return false; }
    bool IsIntroSeen() const override { return false; }
    bool IsTokenLimitReached() const override { return false; }
    // Judges just the symbols passed in, so three equal ones win here too, with no party active.
    bool IsWinningCombination(const std::vector<Api::RewardItem>& rowSymbols) const override {
        return PullTabRules::IsWinningCombination(rowSymbols);
    }
    // No list at all, as opposed to the empty one from GetPendingMilestoneRewards; a caller must
    // test for a value before reading it.
    std::optional<std::vector<Api::PullTabMilestone>> Milestones() const override { return std::nullopt; }
    // An id without a card behind it: CreateOnboardingCard adds nothing, so looking this id up in
    // ActiveCards finds null.
    std::string OnboardingCardId() const override { return "onboarding_card"; }
    int Points() const override { return 0; }
    int PullTokensAmount() const override { return 0; }
    // Empty completes without emitting, so a handler for the reply does not run and only the
    // completion handler does. Returning a default reply instead would look like a purchase to the
    // caller.
    Rx::Observable<PurchaseReply> PurchaseCard(Api::PullTabCardRarity, int) override {
        return Rx::Observable<>::Empty<PurchaseReply>();
    }
    // Ends without a reply for any card id and row, as RevealRow does; no card is changed and
    // CardsChanged is not raised.
    Rx::Observable<RevealReply> RevealOnboardingRow(const std::string&, int) override {
        return Rx::Observable<>::Empty<RevealReply>();
    }
    Rx::Observable<RevealReply> RevealRow(const std::string&, int) override {
        return Rx::Observable<>::Empty<RevealReply>();
    }
    Rx::Observable<Rx::Unit> ShowPopUp() override { return Rx::Observable<>::ReturnUnit(); }
    Core::Event<int>& TokenLimitPercentageReached() override { return tokenLimitPercentageReached_; }
    int GetTokensAmountForMultiplier(int) const override { return 0; }

private:
    PullTabCards cards_;
    Core::Event<> cardsChanged_;
    Core::Event<> eventConfigChanged_;
    Core::Event<int> tokenLimitPercentageReached_;
};

// Bound where no bingo hall is: switched off, no hall, no track or code, streams complete at once and the
// agent's validation answers false.
class NullBingoHallViewModel final : public IBingoHallViewModel {
public:
    Core::Event<>& UnclaimedRewardsUpdated() override { return unclaimedRewardsUpdated_; }
    // Callers get a read-only view of enabled_; no member here sets it, so it keeps its initial
    // false.
    Rx::ReadOnlyReactiveProperty<bool> Enabled() const override { return enabled_; }
    bool IsAgent() const override { return false; }
    std::string Name() const override { return {}; }
    std::optional<std::string> LogoUrl() const override { return std::nullopt; }
    std::optional<std::string> IconUrl() const override { return std::nullopt; }
    std::int32_t MilestoneIndex() const override { return milestoneIndex_; }
    // The only setter in these null objects that keeps its value: after SetMilestoneIndex(4),
    // MilestoneIndex answers 4. The index is not checked against a range, and no event is raised
    // for the change.
    void SetMilestoneIndex(std::int32_t milestoneIndex) override { milestoneIndex_ = milestoneIndex; }
    std::int32_t UnclaimedRewards() const override { return 0; }
    // Null, as Code is, and stays so after a fetch; test the pointer before reading through it.
    std::shared_ptr<const Api::BingoHallProgressResponse> Progress() const override { return nullptr; }
    std::shared_ptr<const Api::BingoHallCodeResponse> Code() const override { return nullptr; }
    // Emits false once and completes, so a code that is turned down arrives as a value and not as
    // an error.
    Rx::Observable<bool> ActiveBingoHallCode(const std::string&) override {
        return Rx::Observable<>::Return(false);
    }
    // Completion means only that the request is over: no response is stored, and
    // UnclaimedRewardsUpdated is not raised.
    Rx::Observable<Rx::Unit> FetchBingoHallProgress() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> FetchBingoHallCode(std::int32_t) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> LinkBingoHall() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> ShowPopUp() override { return Rx::Observable<>::ReturnUnit(); }
    // Completes without opening a pop-up; the number passed in is ignored and does not touch
    // milestoneIndex_.
    Rx::Observable<Rx::Unit> ShowRewardClaimPopUp(std::int32_t) override {
        return Rx::Observable<>::ReturnUnit();
    }

private:
    Core::Event<> unclaimedRewardsUpdated_;
    Rx::ReactiveProperty<bool> enabled_{false};
    std::int32_t milestoneIndex_ = 0;
};

// Has no rewards to hand out: each collection ends without a result, and the class keeps no state,
// so calls may come in any order and repeat.
class NullGoldenBallDropRewardViewModel final : public IGoldenBallDropRewardViewModel {
public:
    // The co_return makes the body a coroutine, which is what gives the caller a Task to await; an
    // empty body would return none.
    Tasks::Task<> CollectPendingRewards() override { co_return; }
    Tasks::Task<> CollectBumpersRewards() override { co_return; }
    // The index is ignored, so one out of range ends like any other.
    Tasks::Task<> CollectMilestoneReward(int) override { co_return; }
};

}  // namespace Tovak::Application
