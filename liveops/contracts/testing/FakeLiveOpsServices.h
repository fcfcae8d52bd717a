/*
 * Gives tests an event service, a golden ball drop and a pull-tab party whose state is made of
 * public fields. Getters read those fields or return fixed values, while commands append text to
 * `calls` and mostly change nothing else. Writing a field notifies nobody, so a test sets the
 * state first and then raises the matching event member, which is the same object the code under
 * test subscribed to. Only the row counts and winning combinations of the pull tabs come from real
 * logic, in PullTabRules.
 */
#pragma once

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/PullTabRules.h"
#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"
#include "protocol/common/GoldenBallBumper.pb.h"
#include "protocol/common/GoldenBallMilestone.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/StagedEventData.pb.h"

namespace Tovak::Api {
// Enough for the signatures and the vector member below; code that touches the elements of
// `activeEvents` has to include the full message header itself.
class TovakEvent;
}  // namespace Tovak::Api

namespace Tovak::Application {

// Each records its calls as lines ("CollectEventItem(card-1, 7)", "TrackPlayerEvent(4)",
// "RefreshActiveEvents", "RemoveEvent(e-1)", "ShowEventPopup(e-1)", "TrackOpenedPopup(e-1)",
// "GetEventDataForStage(e-1, 2)", "ClaimCardPrize(card-1, 7)", "ShowPopUp") in calls, which a test may share
// with other fakes. Streams complete at once; the answers are what the test set.
class FakeEventService final : public IEventService {
public:
    FakeEventService();
    ~FakeEventService() override;

    // Each accessor hands out the member itself, so raising `iconsRefreshed` in a test reaches
    // handlers that subscribed through the interface.
    Core::Event<>& IconsRefreshed() override { return iconsRefreshed; }
    Core::Event<>& PopUpOpened() override { return popUpOpened; }
    Core::Event<const std::string&>& EventRewarded() override { return eventRewarded; }
    Core::Event<const std::string&>& ResourcesLoaded() override { return resourcesLoaded; }
    Core::Event<>& PopupOpenStarted() override { return popupOpenStarted; }
    Core::Event<const std::string&, int>& OnEventItemCollected() override { return onEventItemCollected; }
    std::optional<Api::TovakEvent> GetActiveEvent(const std::string& eventId) override;
    std::vector<Api::TovakEvent> GetActiveEvents() override;
    void RemoveEvent(const std::string& eventId) override;
    Rx::Observable<Rx::Unit> RefreshActiveEvents() override;
    Rx::Observable<Rx::Unit> RefreshEventData(const std::string& eventId) override;
    Rx::Observable<Api::StagedEventData> GetEventDataForStage(const std::string& eventId,
                                                              int stageIndex) override;
    void CompleteEventProgress(const Api::EventCompletedNotification& notification) override;
    Rx::Observable<Rx::Unit> ShowActiveEvents() override;
    bool AreAllResourcesLoaded(const std::string& eventId) override;
    void TrackOpenedPopup(const std::string& eventId) override;
    void TrackClosedPopup(const std::string& eventId) override;
    void TrackPlayerEvent(Api::PlayerEvent playerEvent) override;
    int GetPendingEventRewardsCount(const std::string& eventId) override;
    int GetLastProgress(const std::string& eventId) override;
    Rx::Observable<Rx::Unit> ShowEventPopup(const std::string& eventId) override;
    void UpdateEventsIcons() override;
    void DecreasePendingStages(const std::string& eventId) override;
    void CollectEventItem(const std::string& cardId, int cellIndex) override;
    Rx::Observable<Rx::Unit> ShowAllNeededEventPopUps() override;

    // Both GetActiveEvents and GetActiveEvent answer from this list, and RemoveEvent erases from
    // it. RefreshActiveEvents leaves it alone, so a test that imitates a refresh edits it
    // directly.
    std::vector<Api::TovakEvent> activeEvents;
    // What ShowEventPopup answers; none completes at once.
    std::optional<Rx::Observable<Rx::Unit>> showEventPopupReply;
    // By event id; an event without an entry has none cached.
    std::map<std::string, int> pendingStages;
    // By event id; an event without an entry reports 0. No method of the fake advances it.
    std::map<std::string, int> lastProgress;
    // The ids whose pictures have not loaded; every other id's have.
    std::vector<std::string> resourcesLoading;
    // By "id/stage"; a stage without an entry answers an empty record.
    std::map<std::string, std::shared_ptr<Api::StagedEventData>> stages;
    // Raised by UpdateEventsIcons, and by a test whenever it wants a refresh seen.
    Core::Event<> iconsRefreshed;
    // Raised by TrackOpenedPopup, not by ShowEventPopup, which only records and answers.
    Core::Event<> popUpOpened;
    // Raised by the test alone. The id travels by reference, so a handler that needs it after the
    // raise must keep a copy.
    Core::Event<const std::string&> eventRewarded;
    // Raising this does not edit `resourcesLoading`. Take the id out of that list first, or a
    // handler that asks AreAllResourcesLoaded still gets false.
    Core::Event<const std::string&> resourcesLoaded;
    Core::Event<> popupOpenStarted;
    // CollectEventItem does not raise this; it only records, so the test raises it to imitate a
    // collected item.
    Core::Event<const std::string&, int> onEventItemCollected;
    // Assign one fake's pointer to another to get a single list that shows the order of calls
    // across both. Do so before the calls of interest, since earlier lines stay in the old list,
    // and never leave it null, because each recording dereferences it.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Commands here leave the game's state untouched: a drop spends no balls, a hit adds no points and
// showing the pop-up does not mark it opened. A test that needs such a consequence writes the
// field itself.
class FakeGoldenBallDropViewModel final : public IGoldenBallDropViewModel {
public:
    FakeGoldenBallDropViewModel();
    ~FakeGoldenBallDropViewModel() override;

    Core::Event<>& EventConfigChanged() override { return eventConfigChanged; }
    Core::Event<const std::string&, int, int>& OnCardPrizeClaimed() override { return onCardPrizeClaimed; }
    Core::Event<bool>& OnGameReset() override { return onGameReset; }
    Core::Event<>& OnGameClosed() override { return onGameClosed; }
    std::string EventId() const override { return eventId; }
    int GoldenBallsAmount() const override { return goldenBallsAmount; }
    int BallsPerDrop() const override { return 1; }
    // Stays at 1 even after IncreaseMultiplier, which only records that it was called.
    int Multiplier() const override { return 1; }
    int Points() const override { return 0; }
    std::vector<Api::GoldenBallMilestone> Milestones() const override;
    std::vector<int> Baskets() const override { return {}; }
    // Derived as the opposite of `isActive`, so a newly built fake reports completed until the
    // test activates it, and the two can never both be true.
    bool IsCompleted() const override { return !isActive; }
    bool IsIntroSeen() const override { return isIntroSeen; }
    bool IsPopUpOpened() const override { return isPopUpOpened; }
    bool IsEnabled() const override { return isEnabled; }
    bool IsActive() const override { return isActive; }
    Core::DateTime GetEndTime() const override { return endTime; }
    Rx::Observable<Rx::Unit> ShowPopUp() override {
        // The prefix tells this line from the plain "ShowPopUp" of FakePullTabPartyViewModel when
        // both write to one list.
        calls->emplace_back("GoldenBall ShowPopUp");
        return Rx::Observable<>::ReturnUnit();
    }
    // Leaves no line in `calls` and does not clear `isPopUpOpened`; the raised event is the only
    // sign of the call.
    void ClosePopUp() override { onGameClosed.Raise(); }
    // IsIntroSeen keeps answering from `isIntroSeen`, which this does not set.
    void SetIntroSeen() override { calls->emplace_back("SetIntroSeen"); }
    void IncreaseMultiplier() override { calls->emplace_back("IncreaseMultiplier"); }
    int TriggerBumper(Api::GoldenBallBumper& bumper) override;
    void TriggerHit(int tubeIndex, int basketIndex, int points, int bumpersHits) override;
    // Together with the empty GetBumpers below, this presents a board without bumpers.
    Bumper GetBumper() override { return nullptr; }
    std::vector<Bumper> GetBumpers(int) override { return {}; }
    void ClaimCardPrize(const std::string& cardId, const Api::CellPrize& prize) override;
    Rx::Observable<Rx::Unit> GetEventConfig() override {
        calls->emplace_back("GetEventConfig");
        // The failure arrives through the stream's error path rather than as an exception from the
        // call, and repeats on each fetch until the pointer is cleared. Success does not raise
        // `eventConfigChanged`.
        return eventConfigFailure ? Rx::Observable<>::Throw(eventConfigFailure)
                                  : Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<bool> Drop() override {
        calls->emplace_back("Drop");
        // A refused drop is an ordinary false value, not an error. False is also the default, so a
        // test has to grant drops explicitly.
        return Rx::Observable<>::Return(dropGranted);
    }
    void TrySendCachedResult() override { calls->emplace_back("TrySendCachedResult"); }

    Core::Event<> eventConfigChanged;
    Core::Event<const std::string&, int, int> onCardPrizeClaimed;
    Core::Event<bool> onGameReset;
    Core::Event<> onGameClosed;
    std::exception_ptr eventConfigFailure;
    std::string eventId;
    int goldenBallsAmount = 0;
    Core::DateTime endTime;
    bool dropGranted = false;
    bool isEnabled = false;
    bool isActive = false;
    bool isIntroSeen = false;
    bool isPopUpOpened = false;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

// Records its calls; the state is the test's to set. Purchases and reveals answer with the reply set, or
// complete without one.
class FakePullTabPartyViewModel final : public IPullTabPartyViewModel {
public:
    // Returned by reference, so an edit to `cards` is visible at once to whoever holds it, but
    // subscribers hear of it only when the test raises `cardsChanged`.
    const PullTabCards& ActiveCards() const override { return cards; }
    Core::Event<>& CardsChanged() override { return cardsChanged; }
    Rx::Observable<Rx::Unit> CollectMilestoneRewardByIndex(int milestoneIndex) override;
    Rx::Observable<Rx::Unit> CollectPendingRewards() override;
    // Adds nothing to `cards`. A test that needs the card inserts it, under the id that
    // OnboardingCardId returns if the code looks it up that way.
    void CreateOnboardingCard() override { calls->emplace_back("CreateOnboardingCard"); }
    Core::Event<>& EventConfigChanged() override { return eventConfigChanged; }
    // The rarity is ignored: one `cardPrice` applies to all cards.
    int GetCardPrice(Api::PullTabCardRarity) const override { return cardPrice; }
    Core::DateTime GetEndTime() const override { return endTime; }
    Rx::Observable<Rx::Unit> GetEventConfig() override {
        calls->emplace_back("PullTab GetEventConfig");
        // The "PullTab" prefix separates this line from the golden ball's "GetEventConfig" in a
        // shared list. To make the fetch fail, set `eventConfigReply` to a failing stream.
        return eventConfigReply ? *eventConfigReply : Rx::Observable<>::ReturnUnit();
    }
    // Independent of `milestones`, and the collecting calls do not shorten it, so a collected
    // milestone stays pending until the test removes it.
    std::vector<Api::PullTabMilestone> GetPendingMilestoneRewards() const override {
        return pendingMilestones;
    }
    // Computed by PullTabRules and not settable, so cards a test builds need row counts that agree
    // with those rules.
    int GetTotalRowsByRarity(Api::PullTabCardRarity rarity) const override {
        return PullTabRules::TotalRows(rarity);
    }
    bool IsActive() const override { return isActive; }
    // A flag of its own, unlike in the golden ball fake, so active and completed can both be true
    // or both be false.
    bool IsCompleted() const override { return isCompleted; }
    bool IsEnabled() const override { return isEnabled; }
    bool IsIntroSeen() const override { return isIntroSeen; }
    bool IsTokenLimitReached() const override { return isTokenLimitReached; }
    bool IsWinningCombination(const std::vector<Api::RewardItem>& rowSymbols) const override {
        return PullTabRules::IsWinningCombination(rowSymbols);
    }
    // Without a value until the test sets one, which callers can tell apart from a list that is
    // set but empty.
    std::optional<std::vector<Api::PullTabMilestone>> Milestones() const override { return milestones; }
    std::string OnboardingCardId() const override { return "onboarding_card"; }
    int Points() const override { return points; }
    int PullTokensAmount() const override { return pullTokens; }
    Rx::Observable<PurchaseReply> PurchaseCard(Api::PullTabCardRarity cardType, int quantity) override;
    Rx::Observable<RevealReply> RevealOnboardingRow(const std::string& cardId, int rowIndex) override;
    Rx::Observable<RevealReply> RevealRow(const std::string& cardId, int rowIndex) override;
    Rx::Observable<Rx::Unit> ShowPopUp() override;
    Core::Event<int>& TokenLimitPercentageReached() override { return tokenLimitPercentageReached; }
    // Grows linearly with the multiplier: 5 tokens per multiplier and a multiplier of 3 give 15.
    // Zero or a negative multiplier gives 0.
    int GetTokensAmountForMultiplier(int multiplier) const override {
        return multiplier > 0 ? tokensPerMultiplier * multiplier : 0;
    }

    PullTabCards cards;
    Core::Event<> cardsChanged;
    Core::Event<> eventConfigChanged;
    // Raising this with a percentage does not change `isTokenLimitReached`; set the flag
    // separately when both should agree.
    Core::Event<int> tokenLimitPercentageReached;
    std::optional<std::vector<Api::PullTabMilestone>> milestones;
    std::vector<Api::PullTabMilestone> pendingMilestones;
    // What the configuration's fetch answers; one value at once when not set.
    std::optional<Rx::Observable<Rx::Unit>> eventConfigReply;
    // When this is empty and `purchaseAnswer` is not set, a purchase completes without a value. A
    // purchase that does answer still leaves `pullTokens` and `cards` as they were.
    PurchaseReply purchaseReply;
    // What the purchase answers when set, in place of purchaseReply.
    std::optional<Rx::Observable<PurchaseReply>> purchaseAnswer;
    // Serves both RevealRow and RevealOnboardingRow, whatever card and row are asked for, so
    // change it between calls when rows should differ.
    RevealReply revealReply;
    // A frame after the subscription, as a server's answer comes, rather than during it.
    bool answerRevealNextFrame = false;
    Core::DateTime endTime;
    bool isActive = false;
    bool isCompleted = false;
    bool isEnabled = false;
    bool isIntroSeen = false;
    bool isTokenLimitReached = false;
    int cardPrice = 0;
    int points = 0;
    int pullTokens = 0;
    int tokensPerMultiplier = 0;
    // Starts as a list of its own; point it at another fake's list to check the order of calls
    // between them.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
