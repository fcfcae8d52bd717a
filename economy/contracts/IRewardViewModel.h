#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The player's pending rewards and their pop-ups. Each show yields once when its rewards are done.
class IRewardViewModel {
public:
    virtual ~IRewardViewModel() = default;

    // A failure is logged and completes without a value.
    virtual Rx::Observable<Rx::Unit> FetchRewards() = 0;
    virtual int GetPendingLevelUpCount() const = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLevelUpRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingRoundRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingCollectionRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingStudioRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLeagueChangeRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLeagueCompleteRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingWheelGameRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingBingoHallMilestoneRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingBingoHallPullTabRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingWildEggReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingGoldenBallEventFinishReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingEventRewards(bool moveToInbox) = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingDeepLinkRewards() = 0;
    // Whether a kept pending reward is the Facebook log-in reward.
    virtual bool IsFacebookRewardAvailable() const = 0;
    // The pending log-in rewards of Facebook, then Apple, then Google.
    virtual Rx::Observable<Rx::Unit> ShowPendingLogInRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingReferralLoginRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingGenericRewards() = 0;
    virtual Rx::Observable<Rx::Unit> ShowSoftUpdateReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingMomentsPackPurchased() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingEggOpenedReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingWildEggOpenedReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingPremiumDailyBonusMegaReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingSlotRoomBonusRoundReward() = 0;
    virtual Rx::Observable<Rx::Unit> ShowPendingLogInBonusRewards() = 0;
    // Prioritised, the calendar's pop-ups come before the other queued ones.
    virtual Rx::Observable<Rx::Unit> ShowPendingCalendarRewards(bool prioritize) = 0;
};

}  // namespace Tovak::Application
