#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/ADisposableService.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/pulltab/PullTabPartyUserData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Liveness.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
class BonusReward;
class PullTabEventResponse;
class PullTabRow;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IApplicationService;
class IFlyingTokenViewModel;
class IKeyValueStorage;
class ITransparentLoadingScreenViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
class IEventStatusService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ILiveOpsPopUps;
class IRewardViewModel;

// The client's model of the pull-tab party and the only caller of its endpoints: the last configuration,
// the token balance with its limit warnings, the milestone points, the held cards, the prices, the end time
// and the stored introduction flag. It buys cards and tears rows at the server, runs the practice card
// locally and collects the event's pending rewards. A reveal or purchase whose outcome is unknown (a
// time-out or a 5xx after sending) fetches the configuration again, so the cards show what the server
// holds; cards only ever come from the server's answers. Main thread only.
class PullTabPartyService final : public Framework::ADisposableService, public IPullTabPartyViewModel {
public:
    using Interfaces = Di::Interfaces<IPullTabPartyViewModel>;
    using Dependencies =
        Di::Dependencies<Net::IApplicationApiService, ILiveOpsPopUps, Framework::IKeyValueStorage,
                         Net::IEventStatusService, Framework::ITransparentLoadingScreenViewModel,
                         IRewardViewModel, Framework::IFlyingTokenViewModel, Framework::IApplicationService>;

    static constexpr const char* PullTabUserDataKey = "PullTabPartyUserData";
    static constexpr const char* OnboardingCard = "onboarding_card";
    static constexpr int ExpectedRewardItemsPerRow = 3;
    static constexpr int TokenLimitWithoutConfig = 2147483647;
    static constexpr float LimitReachedRatio = 0.9F;
    static constexpr float FlyingTokenSpeedUp = 0.2F;

    PullTabPartyService(std::shared_ptr<Net::IApplicationApiService> api,
                        std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel,
                        std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage,
                        std::shared_ptr<Net::IEventStatusService> eventStatusService,
                        std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen,
                        std::shared_ptr<IRewardViewModel> rewardViewModel,
                        std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokenViewModel,
                        std::shared_ptr<Framework::IApplicationService> applicationService);
    ~PullTabPartyService() override;

    void Initialize() override;
    void Dispose() override;

    const PullTabCards& ActiveCards() const override { return activeCards_; }
    Core::Event<>& CardsChanged() override { return cardsChanged_; }
    Rx::Observable<Rx::Unit> CollectMilestoneRewardByIndex(int milestoneIndex) override;
    Rx::Observable<Rx::Unit> CollectPendingRewards() override;
    void CreateOnboardingCard() override;
    Core::Event<>& EventConfigChanged() override { return eventConfigChanged_; }
    int GetCardPrice(Api::PullTabCardRarity rarity) const override;
    Core::DateTime GetEndTime() const override { return cachedEventEndTimeUtc_; }
    Rx::Observable<Rx::Unit> GetEventConfig() override;
    std::vector<Api::PullTabMilestone> GetPendingMilestoneRewards() const override;
    int GetTotalRowsByRarity(Api::PullTabCardRarity rarity) const override;
    bool IsActive() const override;
    bool IsCompleted() const override;
    bool IsEnabled() const override { return !EventId().empty(); }
    bool IsIntroSeen() const override { return userData_.IsIntroSeen; }
    bool IsTokenLimitReached() const override;
    bool IsWinningCombination(const std::vector<Api::RewardItem>& rowSymbols) const override;
    std::optional<std::vector<Api::PullTabMilestone>> Milestones() const override;
    std::string OnboardingCardId() const override { return OnboardingCard; }
    int Points() const override { return points_; }
    int PullTokensAmount() const override { return IsIntroSeen() ? pullTabTokensBalance_ : 0; }
    Rx::Observable<PurchaseReply> PurchaseCard(Api::PullTabCardRarity cardType, int quantity) override;
    Rx::Observable<RevealReply> RevealOnboardingRow(const std::string& cardId, int rowIndex) override;
    Rx::Observable<RevealReply> RevealRow(const std::string& cardId, int rowIndex) override;
    Rx::Observable<Rx::Unit> ShowPopUp() override;
    Core::Event<int>& TokenLimitPercentageReached() override { return tokenLimitPercentageReached_; }
    int GetTokensAmountForMultiplier(int multiplier) const override;

    // `event_id` of the held configuration; empty without one.
    std::string EventId() const;
    void SetIntroSeen();
    // The limit the balance is checked against: the configuration's, or 2147483647 without one.
    int TokenLimit() const;
    // The counted balance in whole percent of the limit (single precision, truncated); a positive balance
    // over a limit of 0 gives none, as does any product outside an int.
    static std::optional<int> LimitPercent(int balance, int limit);

private:
    using Reward = std::shared_ptr<const Api::BonusReward>;

    // The held configuration, after starting the background request when the events status names an event
    // and none is held.
    const Api::PullTabEventResponse* EventConfig() const;
    void RequestEventConfig() const;
    void ApplyEventConfig(const Api::PullTabEventResponse& reply);
    void UpdatePullTabTokensBalance(int balance);
    void CheckTokenLimit();
    void OnEventStatusChanged();
    // Removes the card when as many rows are open as its rarity has.
    void RemoveCardIfFullyRevealed(const std::string& cardId, const Api::PullTabCard& card);
    void ApplyReveal(const std::string& cardId, int rowIndex, const Api::PullTabRowRevealResponse& reply);
    void HandleRowAlreadyRevealed(const std::string& cardId, int rowIndex);
    // After a failure whose outcome is unknown: the configuration again; the card is dropped when the
    // server no longer holds it (its last row was torn).
    void RefetchAfterUnknownOutcome(const std::string& cardId);
    void RefreshEventStatus();
    void CheckAndCollectPendingRewards();
    // The collection of one reward, then the egg presentations its payout asks for.
    Rx::Observable<Rx::Unit> CollectWithEggs(const Reward& reward);
    // The shared body of the two collections: the waiting activity on, the rewards refreshed, the list
    // collected at once, one value when all ended; errors logged with the prefix and passed on.
    Rx::Observable<Rx::Unit> Collect(std::function<std::vector<Reward>()> list, std::string errorPrefix);
    // Runs a chain of the service's own; it ends with the service.
    template <class T>
    void Run(Rx::Observable<T> chain);

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<ILiveOpsPopUps> overlayPopUpViewModel_;
    std::shared_ptr<Framework::IKeyValueStorage> keyValueStorage_;
    std::shared_ptr<Net::IEventStatusService> eventStatusService_;
    std::shared_ptr<Framework::ITransparentLoadingScreenViewModel> loadingScreen_;
    std::shared_ptr<IRewardViewModel> rewardViewModel_;
    std::shared_ptr<Framework::IFlyingTokenViewModel> flyingTokenViewModel_;
    std::shared_ptr<Framework::IApplicationService> applicationService_;

    Core::Event<> eventConfigChanged_;
    Core::Event<> cardsChanged_;
    Core::Event<int> tokenLimitPercentageReached_;
    int points_ = 0;
    int lastReachedPercentage_ = 0;
    PullTabCards activeCards_;
    int pullTabTokensBalance_ = 0;
    bool hasReceivedInitialBalance_ = false;
    std::map<int, int> cardPrices_;
    std::shared_ptr<const Api::PullTabEventResponse> eventStatus_;
    PullTabPartyUserData userData_;
    mutable bool isRequestingEventConfig_ = false;
    Core::DateTime cachedEventEndTimeUtc_;
    Core::EventConnection statusConnection_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
