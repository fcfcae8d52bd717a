#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class BonusReward;
class CollectRewardsRequest;
enum BonusRewardType : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The reward hub: the player's pending rewards, their pop-ups and their collection. Each show yields once
// when its rewards are done; nothing is shown before its stream is subscribed, but the rewards of its
// first list are picked (and queued) at the call.
class IRewardViewModel {
public:
    using Reward = std::shared_ptr<const Api::BonusReward>;

    virtual ~IRewardViewModel() = default;

    // Whether a pending reward is the Facebook log-in reward.
    virtual bool IsFacebookRewardAvailable() const = 0;
    virtual bool HasMomentsPackPurchaseReward() const = 0;
    virtual int GetPendingLevelUpCount() const = 0;
    // The pending collection item and collection rewards.
    virtual int GetPendingCollectionRewardsCount() const = 0;
    virtual Reward GetPendingSlotRoomBonusRoundReward() const = 0;
    // The pending friend-invite rewards (inviter and invitee); republished after every fetch and removal.
    virtual Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const = 0;
    // A failure is logged and completes without a value.
    virtual Rx::Observable<Rx::Unit> FetchRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingRoundRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLevelUpRewards() = 0;
    // The pending log-in rewards of Facebook, then Apple, then Google.
    virtual Rx::Observable<Rx::Unit> ShowPendingLogInRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLogInBonusRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingGenericRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingDeepLinkRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowNextPendingFriendInviteReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingEventRewards(bool moveToInbox) = 0;
    // Prioritised, the calendar's pop-ups come before the other queued ones.
    virtual Rx::Observable<Rx::Unit> ShowPendingCalendarRewards(bool prioritize) = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingWheelGameRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLeagueChangeRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLeagueCompleteRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingReferralLoginRewards() = 0;
    virtual Reward GetBonusRewardByRewardId(const std::string& rewardId) const = 0;
    // The pending rewards of the type, in the order they arrived.
    virtual std::vector<Reward> GetBonusRewardsByType(Api::BonusRewardType type) const = 0;
    // Collects the reward at the server, then refreshes what it changed; a failure shows the error pop-up
    // and still yields, after it closed.
    virtual Rx::Observable<Rx::Unit> CollectBonusReward(const Reward& reward,
                                                        const Api::CollectRewardsRequest* request) = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingCollectionRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowSoftUpdateReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingMomentsPackPurchased() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingStudioRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingEggOpenedReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingWildEggReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingWildEggOpenedReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingBingoHallMilestoneRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingBingoHallPullTabRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPartnersTokensConvertReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingSlotRoomBonusRoundReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingGoldenBallEventFinishReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingPremiumDailyBonusMegaReward() = 0;
};

}  // namespace Tovak::Application
