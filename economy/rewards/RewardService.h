#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/rewards/RewardPopUps.h"
#include "framework/AService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "liveops/contracts/IEventService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/rx/ReactiveProperty.h"
#include "social/contracts/IInboxService.h"

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}  // namespace google::protobuf

namespace Tovak::Api {
class RewardItem;
class RewardsListResponse;
class RoundReward;
class EventRewardData;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IInventoryViewModel;
class IPlayerService;
class ITransparentLoadingScreenService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
class IEventStatusService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ICrmTriggerService;
class IDailyBonusService;
class IInventoryService;
class IPlayerViewModel;
class IPurchaseService;
class IStoreService;
class IXsollaViewModel;
struct RewardHubActions;

// The reward hub: the rewards the server holds for the player, round and bonus, kept in the order they first
// arrived; their pop-up chains (one pop-up at a time through the overlay), their collection at the server and
// the refresh of what a collection changed. The client adds no payout itself: a collection is followed by the
// inventory from the server. A bonus reward placed in a chain is queued (its id in the queue list) until its
// chain ends, or, once its pop-up has been asked for, until that pop-up ends, so no other chain shows it
// twice. Main thread only.
class RewardService final : public Framework::AService, public IRewardViewModel {
public:
    using Interfaces = Di::Interfaces<IRewardViewModel>;
    using Dependencies =
        Di::Dependencies<Net::IApplicationApiService, IInventoryService, Framework::IPlayerService,
                         IPlayerViewModel, Framework::IOverlayPopUpViewModel, IEconomyPopUps, IRoomPopUps,
                         ILiveOpsPopUps, ICollectionsPopUps, IPartnersPopUps, ICrmTriggerService,
                         IPurchaseService, IDailyBonusService, IStoreService, Net::IEventStatusService,
                         Framework::ITransparentLoadingScreenService, IXsollaViewModel,
                         Di::Optional<IEggsViewModel>, Di::Optional<IMomentsViewModel>,
                         Di::Optional<IEventService>, Di::Optional<IInboxService>>;
    // A purchase's bonus rewards (its moments packs and eggs): the fetches tried, and the pause between.
    static constexpr int PurchaseRewardAttempts = 10;
    static constexpr double PurchaseRewardRetrySeconds = 2;

    RewardService(
        std::shared_ptr<Net::IApplicationApiService> api, std::shared_ptr<IInventoryService> inventory,
        std::shared_ptr<Framework::IPlayerService> player, std::shared_ptr<IPlayerViewModel> playerView,
        std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
        std::shared_ptr<IEconomyPopUps> economyPopUps, std::shared_ptr<IRoomPopUps> roomPopUps,
        std::shared_ptr<ILiveOpsPopUps> liveOpsPopUps, std::shared_ptr<ICollectionsPopUps> collectionsPopUps,
        std::shared_ptr<IPartnersPopUps> partnersPopUps, std::shared_ptr<ICrmTriggerService> crm,
        std::shared_ptr<IPurchaseService> purchases, std::shared_ptr<IDailyBonusService> dailyBonus,
        std::shared_ptr<IStoreService> store, std::shared_ptr<Net::IEventStatusService> eventStatus,
        std::shared_ptr<Framework::ITransparentLoadingScreenService> loading,
        std::shared_ptr<IXsollaViewModel> webShop, std::shared_ptr<IEggsViewModel> eggs = nullptr,
        std::shared_ptr<IMomentsViewModel> moments = nullptr, std::shared_ptr<IEventService> events = nullptr,
        std::shared_ptr<IInboxService> inbox = nullptr);
    ~RewardService() override;

    void Initialize() override;

    bool IsFacebookRewardAvailable() const override;
    bool HasMomentsPackPurchaseReward() const override;
    int GetPendingLevelUpCount() const override;
    int GetPendingCollectionRewardsCount() const override;
    Reward GetPendingSlotRoomBonusRoundReward() const override;
    Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const override { return pendingRewardsCount_; }
    Rx::Observable<Rx::Unit> FetchRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingRoundRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingLevelUpRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingLogInRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingLogInBonusRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingGenericRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingDeepLinkRewards() override;
    Rx::Observable<Rx::Unit> ShowNextPendingFriendInviteReward() override;
    Rx::Observable<Rx::Unit> ShowPendingEventRewards(bool moveToInbox) override;
    Rx::Observable<Rx::Unit> ShowPendingCalendarRewards(bool prioritize) override;
    Rx::Observable<Rx::Unit> ShowPendingWheelGameRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingLeagueChangeRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingLeagueCompleteRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingReferralLoginRewards() override;
    Reward GetBonusRewardByRewardId(const std::string& rewardId) const override;
    std::vector<Reward> GetBonusRewardsByType(Api::BonusRewardType type) const override;
    Rx::Observable<Rx::Unit> CollectBonusReward(const Reward& reward,
                                                const Api::CollectRewardsRequest* request) override;
    Rx::Observable<Rx::Unit> ShowPendingCollectionRewards() override;
    Rx::Observable<Rx::Unit> ShowSoftUpdateReward() override;
    Rx::Observable<Rx::Unit> ShowPendingMomentsPackPurchased() override;
    Rx::Observable<Rx::Unit> ShowPendingStudioRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingEggOpenedReward() override;
    Rx::Observable<Rx::Unit> ShowPendingWildEggReward() override;
    Rx::Observable<Rx::Unit> ShowPendingWildEggOpenedReward() override;
    Rx::Observable<Rx::Unit> ShowPendingBingoHallMilestoneRewards() override;
    Rx::Observable<Rx::Unit> ShowPendingBingoHallPullTabRewards() override;
    Rx::Observable<Rx::Unit> ShowPartnersTokensConvertReward() override;
    Rx::Observable<Rx::Unit> ShowPendingSlotRoomBonusRoundReward() override;
    Rx::Observable<Rx::Unit> ShowPendingGoldenBallEventFinishReward() override;
    Rx::Observable<Rx::Unit> ShowPendingPremiumDailyBonusMegaReward() override;

    // The round rewards' collection, and the level-up's, with what follows them.
    Rx::Observable<Rx::Unit> CollectRoundReward(const std::shared_ptr<const Api::RoundReward>& reward);
    Rx::Observable<Rx::Unit> CollectLevelUpReward(const Reward& reward);
    // A purchase the server validated: what it bought of moments packs and eggs reaches the player as bonus
    // rewards, fetched (up to PurchaseRewardAttempts times, PurchaseRewardRetrySeconds apart) and shown.
    void OnSuccessfulPurchase(const std::shared_ptr<const IStoreItem<IStoreCustomData>>& item);
    // The return from the web shop: its rewards fetched and shown.
    void HandleWebstorePurchase();
    // The ids queued in a chain and not yet done with, front first.
    const std::deque<std::string>& QueuedRewardIds() const { return queue_; }

private:
    using Stream = Rx::Observable<Rx::Unit>;
    template <class T>
    using Held = std::vector<std::pair<std::string, std::shared_ptr<T>>>;

    // The lists of one operation: each list's rewards are picked when the chain before it has finished.
    Stream ShowLists(std::vector<Api::BonusRewardType> types, bool moveToInbox);
    // The common queueing: the pending rewards of the type (every type for `bonus_reward_not_set`) not yet
    // queued, queued now; the chain shows them in order (the reverse with prioritize).
    Stream ShowPendingBonusRewards(Api::BonusRewardType type, bool moveToInbox, bool prioritize);
    // The pop-up of one reward, chosen when the chain reaches it; its queue entry leaves when the pop-up
    // ends, collected or not, even when the chain was cancelled while it was open.
    Stream ShowQueued(std::shared_ptr<Api::BonusReward> reward);
    Stream CreateBonusRewardObservable(const std::shared_ptr<Api::BonusReward>& reward);
    RewardHubActions HubActions();
    // The album before a reward's packs, the fetch and the moments rewards after them.
    void AddPackSteps(RewardHubActions& hub);

    Stream CollectBonusRewardWithoutUpdate(const Reward& reward, const Api::CollectRewardsRequest* request);
    Stream UpdateInventoryAndEggs(bool includeUnlockables);
    // The eggs' refresh, then their pop-ups started on their own; nothing without the eggs.
    Stream UpdateEggs();
    // Moments open to the player: the album, a fetch, then the pending moments rewards on their own.
    Stream FetchWelcomePack();
    // The moments rewards a pack pop-up leads to: welcome packs, level-locked packs, sets, albums.
    Stream ShowPendingMomentsRewards();
    // After an event's rewards were collected: a finished event goes; a staged one still running with no
    // pending stage shows its pop-up.
    void FollowUpEvent(const Api::EventRewardData& data);
    // The first active animal quest's data refreshed, on its own.
    void RefreshAnimalQuest();
    Stream UpdateGoldenBallStatus(const google::protobuf::RepeatedPtrField<Api::RewardItem>& payout);
    Stream CollectAllEventRewards(std::vector<std::shared_ptr<Api::BonusReward>> rewards);
    std::vector<std::shared_ptr<Api::BonusReward>> GetEventRewards(const std::string& eventId) const;
    void ComposeEventRewards(Api::BonusReward& shown,
                             const std::vector<std::shared_ptr<Api::BonusReward>>& rewards) const;
    // Whether the studio reward is still to be shown after the wild-egg rule.
    bool ApplyStudioWildEggRule(Api::BonusReward& reward);

    // The fetch whose failure passes on.
    Stream FetchRewardsOrFail();
    // One fetch of a purchase's rewards; fails when none has arrived yet.
    Stream FetchPurchaseRewards(const std::string& itemId);
    void Merge(const Api::RewardsListResponse& response);
    void RemoveBonusReward(const std::string& rewardId);
    void Unqueue(const std::string& rewardId);
    bool IsQueued(const std::string& rewardId) const;
    std::shared_ptr<Api::BonusReward> Find(const std::string& rewardId) const;
    void PublishPendingRewardsCount();
    int CountOf(std::initializer_list<Api::BonusRewardType> types) const;
    // Shows the generic error of the id with the one text, yielding when it closed.
    Stream ShowError(Framework::GenericErrorPopupId id, std::string text);
    void Track(Rx::Disposable subscription);

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<IInventoryService> inventory_;
    std::shared_ptr<Framework::IPlayerService> player_;
    std::shared_ptr<IPlayerViewModel> playerView_;
    RewardPopUps popUps_;
    std::shared_ptr<ICrmTriggerService> crm_;
    std::shared_ptr<IPurchaseService> purchases_;
    std::shared_ptr<IDailyBonusService> dailyBonus_;
    std::shared_ptr<IStoreService> store_;
    std::shared_ptr<Net::IEventStatusService> eventStatus_;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> loading_;
    std::shared_ptr<IXsollaViewModel> webShop_;
    std::shared_ptr<IEggsViewModel> eggs_;
    std::shared_ptr<IMomentsViewModel> moments_;
    std::shared_ptr<IEventService> events_;
    std::shared_ptr<IInboxService> inbox_;
    Core::EventConnection purchaseCollected_;
    Core::EventConnection webstorePurchase_;

    bool initialized_ = false;
    Held<Api::RoundReward> roundRewards_;
    Held<Api::BonusReward> bonusRewards_;
    std::deque<std::string> queue_;
    // The queued rewards whose pop-up has been asked for and has not ended yet.
    std::set<std::string> onScreen_;
    Rx::ReactiveProperty<int> pendingRewardsCount_{0};
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
