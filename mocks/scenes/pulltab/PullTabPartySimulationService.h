/*
 * Offers two interchangeable implementations of the pull-tab view model, of which the scene's
 * installer binds one. The simulation keeps real state: purchases and reveals change its balance,
 * cards and points, and events announce the changes later through timers. The null service keeps
 * no changing state and gives the same answers whatever is called on it. Consumers that hold just
 * the interface can work with either.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/AService.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "platform/core/Liveness.h"
#include "platform/core/Random.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The pull-tab party played in memory for the test scene, on the simulation's rules (PullTabPartyRules):
// 1000 tokens that only purchases lower, cards keyed by a new GUID with their rows drawn at purchase, a point
// per opened row, the five milestones and the limit's warning. Purchases and reveals are checked and done at
// the call; their streams deliver 0.1 s after subscription, failing with the rule's refusal. Every timer ends
// with the service. Onboarding is not simulated. Main thread only.
class PullTabPartySimulationService final : public Framework::AService,
                                            public Application::IPullTabPartyViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IPullTabPartyViewModel>;
    using Level = Di::Level<PullTabPartySimulationService, Framework::AService>;
    static constexpr const char* SimulationEventId = "simulation_pull_tab_event";

    // Draws from the seed; an entropy seed without one.
    explicit PullTabPartySimulationService(std::optional<std::uint64_t> seed = std::nullopt);
    // Marks the service as gone for callbacks that are still waiting on a timer.
    ~PullTabPartySimulationService() override;

    void Initialize() override;

    // A reference to the live collection, not a snapshot. A bought card is in it as soon as
    // PurchaseCard returns, and a completed one is out as soon as RevealRow returns, both before
    // CardsChanged is raised.
    const Application::PullTabCards& ActiveCards() const override { return activeCards_; }
    Core::Event<>& CardsChanged() override { return cardsChanged_; }
    Rx::Observable<Rx::Unit> CollectMilestoneRewardByIndex(int milestoneIndex) override;
    Rx::Observable<Rx::Unit> CollectPendingRewards() override;
    void CreateOnboardingCard() override;
    // Raised shortly after Initialize and again for each subscription to GetEventConfig, as long
    // as the service lives.
    Core::Event<>& EventConfigChanged() override { return eventConfigChanged_; }
    int GetCardPrice(Api::PullTabCardRarity rarity) const override;
    Core::DateTime GetEndTime() const override;
    Rx::Observable<Rx::Unit> GetEventConfig() override;
    // Worked out from the points at each call, so there is no separate list to keep in step.
    std::vector<Api::PullTabMilestone> GetPendingMilestoneRewards() const override;
    int GetTotalRowsByRarity(Api::PullTabCardRarity rarity) const override;
    bool IsActive() const override { return true; }
    bool IsCompleted() const override;
    bool IsEnabled() const override { return true; }
    bool IsIntroSeen() const override { return introSeen_; }
    bool IsTokenLimitReached() const override;
    bool IsWinningCombination(const std::vector<Api::RewardItem>& rowSymbols) const override;
    std::optional<std::vector<Api::PullTabMilestone>> Milestones() const override;
    std::string OnboardingCardId() const override { return "onboarding_card"; }
    int Points() const override { return points_; }
    int PullTokensAmount() const override { return tokensBalance_; }
    // The work happens in the call and the stream brings just the answer, so a caller that drops
    // the stream has still bought the cards. The same holds for RevealRow.
    Rx::Observable<PurchaseReply> PurchaseCard(Api::PullTabCardRarity cardType, int quantity) override;
    Rx::Observable<RevealReply> RevealOnboardingRow(const std::string& cardId, int rowIndex) override;
    Rx::Observable<RevealReply> RevealRow(const std::string& cardId, int rowIndex) override;
    Rx::Observable<Rx::Unit> ShowPopUp() override;
    // Carries the whole percentage, 90 or more. The check behind it runs with the reply to a
    // reveal, not at a purchase.
    Core::Event<int>& TokenLimitPercentageReached() override { return tokenLimitPercentageReached_; }
    int GetTokensAmountForMultiplier(int multiplier) const override;

    // This and the two members below are not part of the interface; callers need the concrete
    // class, which the installer binds too.
    std::string EventId() const { return SimulationEventId; }
    void SetIntroSeen();
    // Tells that ShowPopUp has been called at least once, as nothing in this class sets the flag
    // back.
    bool IsPopUpOpened() const { return isPopUpOpened_; }

private:
    void CheckTokenLimit();

    // One generator serves both the drawing of cards and their keys, so an added or reordered draw
    // shifts everything that follows for a given seed.
    Core::Random random_;
    int tokensBalance_;
    Application::PullTabCards activeCards_;
    // Grows by one for each accepted RevealRow and never falls; completion and the reached
    // milestones both follow from it.
    int points_ = 0;
    // Taken from the rules once, at construction. IsCompleted reads the last entry.
    std::vector<Api::PullTabMilestone> milestones_;
    bool introSeen_ = false;
    bool isPopUpOpened_ = false;
    // The percentage last reported, or 0 when there is none to remember. 0 cannot be mistaken for
    // a report, since those start at 90.
    int lastReachedPercentage_ = 0;
    Core::Event<> eventConfigChanged_;
    Core::Event<> cardsChanged_;
    Core::Event<int> tokenLimitPercentageReached_;
    // Source of the tokens that callbacks capture next to this. A new delayed callback that
    // touches the service needs one as well.
    Core::Liveness alive_;
};

// The pull-tab party's null object for the test scene: fixed answers, empty collections, events never
// raised; its streams complete at once, those carrying a reply without one.
class MockPullTabPartyService final : public Application::IPullTabPartyViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IPullTabPartyViewModel>;

    // Stays empty, as purchases here add nothing.
    const Application::PullTabCards& ActiveCards() const override { return cards_; }
    Core::Event<>& CardsChanged() override { return cardsChanged_; }
    Rx::Observable<Rx::Unit> CollectMilestoneRewardByIndex(int) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> CollectPendingRewards() override { return Rx::Observable<>::ReturnUnit(); }
    void CreateOnboardingCard() override {}
    Core::Event<>& EventConfigChanged() override { return eventConfigChanged_; }
    // The same for every rarity, and not tied to the balance below, which stays at 500 whatever is
    // bought.
    int GetCardPrice(Api::PullTabCardRarity) const override { return 10; }
    Core::DateTime GetEndTime() const override;
    Rx::Observable<Rx::Unit> GetEventConfig() override { return Rx::Observable<>::ReturnUnit(); }
    std::vector<Api::PullTabMilestone> GetPendingMilestoneRewards() const override { return {}; }
    int GetTotalRowsByRarity(Api::PullTabCardRarity) const override { return 3; }
    bool IsActive() const override { return true; }
    bool IsCompleted() const override { return false; }
    // Differs from the simulation, which reports itself as both active and enabled.
    bool IsEnabled() const override { return false; }
    bool IsIntroSeen() const override { return false; }
    bool IsTokenLimitReached() const override { return false; }
    bool IsWinningCombination(const std::vector<Api::RewardItem>&) const override { return false; }
    // The optional holds a value, an empty list, and is not nullopt. A caller that tests just the
    // optional must still expect no elements.
    std::optional<std::vector<Api::PullTabMilestone>> Milestones() const override {
        return std::vector<Api::PullTabMilestone>();
    }
    std::string OnboardingCardId() const override { return "onboarding_card"; }
    int Points() const override { return 25; }
    int PullTokensAmount() const override { return 500; }
    // The subscriber sees completion but no reply, so code that waits for a value does not run.
    // Both reveal methods behave alike.
    Rx::Observable<PurchaseReply> PurchaseCard(Api::PullTabCardRarity, int) override {
        return Rx::Observable<>::Empty<PurchaseReply>();
    }
    Rx::Observable<RevealReply> RevealOnboardingRow(const std::string&, int) override {
        return Rx::Observable<>::Empty<RevealReply>();
    }
    Rx::Observable<RevealReply> RevealRow(const std::string&, int) override {
        return Rx::Observable<>::Empty<RevealReply>();
    }
    Rx::Observable<Rx::Unit> ShowPopUp() override { return Rx::Observable<>::ReturnUnit(); }
    Core::Event<int>& TokenLimitPercentageReached() override { return tokenLimitPercentageReached_; }
    // Scales with its argument, unlike the other answers: a multiplier of 3 gives 30.
    int GetTokensAmountForMultiplier(int multiplier) const override { return multiplier * 10; }
    std::string EventId() const { return "mock_pull_tab_event"; }

private:
    Application::PullTabCards cards_;
    // Here so that the accessors have something to return and listeners can subscribe.
    Core::Event<> cardsChanged_;
    Core::Event<> eventConfigChanged_;
    Core::Event<int> tokenLimitPercentageReached_;
};

}  // namespace Tovak::Mock
