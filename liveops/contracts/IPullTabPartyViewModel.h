#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/contracts/PullTabCards.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class PullTabCardPurchaseResponse;
class PullTabMilestone;
class PullTabRowRevealResponse;
class RewardItem;
enum PullTabCardRarity : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The pull-tab party: pull tokens buy tear-strip cards whose rows the server decides; each opened row is a
// milestone point. The pop-up, its rows and track, the lobby's button, the round's views and the CRM's
// action read it. Main thread only.
class IPullTabPartyViewModel {
public:
    using PurchaseReply = std::shared_ptr<const Api::PullTabCardPurchaseResponse>;
    using RevealReply = std::shared_ptr<const Api::PullTabRowRevealResponse>;

    virtual ~IPullTabPartyViewModel() = default;

    // The cards with rows still closed, in the order they were first held.
    virtual const PullTabCards& ActiveCards() const = 0;
    // The held cards or their rows changed (a reveal's 100 ms plus 500 ms, or 1000 ms after a winning last
    // row, after its reply).
    virtual Core::Event<>& CardsChanged() = 0;
    // Collects the pending row rewards and the milestone's; one value once all have ended.
    virtual Rx::Observable<Rx::Unit> CollectMilestoneRewardByIndex(int milestoneIndex) = 0;
    // Collects every pending row and milestone reward; one value once all have ended.
    virtual Rx::Observable<Rx::Unit> CollectPendingRewards() = 0;
    // Replaces the held cards by the practice card while the introduction is not seen.
    virtual void CreateOnboardingCard() = 0;
    // The configuration, the balance or the card set may have changed.
    virtual Core::Event<>& EventConfigChanged() = 0;
    // The token price of one card; 0 when unknown.
    virtual int GetCardPrice(Api::PullTabCardRarity rarity) const = 0;
    // The event's end (UTC); the service's creation until one is known.
    virtual Core::DateTime GetEndTime() const = 0;
    // Fetches the event's configuration and takes it over: one value; a failure completes without one.
    virtual Rx::Observable<Rx::Unit> GetEventConfig() = 0;
    // The configured milestones whose reward waits to be collected, by required points.
    virtual std::vector<Api::PullTabMilestone> GetPendingMilestoneRewards() const = 0;
    // Gold 5, Rare 4, any other 3.
    virtual int GetTotalRowsByRarity(Api::PullTabCardRarity rarity) const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool IsIntroSeen() const = 0;
    // The balance is at least 90 % of the limit.
    virtual bool IsTokenLimitReached() const = 0;
    // Some (item, amount) pair occurs exactly three times.
    virtual bool IsWinningCombination(const std::vector<Api::RewardItem>& rowSymbols) const = 0;
    // The configuration's milestones; none before one arrives.
    virtual std::optional<std::vector<Api::PullTabMilestone>> Milestones() const = 0;
    virtual std::string OnboardingCardId() const = 0;
    virtual int Points() const = 0;
    // The balance; 0 while the introduction is not seen.
    virtual int PullTokensAmount() const = 0;
    // Buys cards at the server: the reply once applied; a failure completes without one.
    virtual Rx::Observable<PurchaseReply> PurchaseCard(Api::PullTabCardRarity cardType, int quantity) = 0;
    // Opens a row of the practice card locally, answered during the subscription.
    virtual Rx::Observable<RevealReply> RevealOnboardingRow(const std::string& cardId, int rowIndex) = 0;
    // Tears a row open at the server: the reply once applied; a refusal or failure completes without one.
    virtual Rx::Observable<RevealReply> RevealRow(const std::string& cardId, int rowIndex) = 0;
    // The event pop-up.
    virtual Rx::Observable<Rx::Unit> ShowPopUp() = 0;
    // A warning threshold of the token limit was crossed; the balance in whole percent of the limit.
    virtual Core::Event<int>& TokenLimitPercentageReached() = 0;
    // The pull tokens a card bought at the multiplier gives; 0 without an entry.
    virtual int GetTokensAmountForMultiplier(int multiplier) const = 0;
};

}  // namespace Tovak::Application
