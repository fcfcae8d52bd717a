#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"
#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Mock {

// The reward hub of the test scenes: each fetch puts back the two golden-ball milestone rewards (a single
// and a triple daub) as the only pending ones, a collection removes one and grants nothing, and every
// reward pop-up completes at once without showing anything.
class MockRewardService final : public Framework::ADisposableService, public Application::IRewardViewModel {
public:
    using Interfaces = Di::Interfaces<Application::IRewardViewModel>;

    static constexpr const char* GoldenBallEventId = "golden_ball_event_1";

    void Dispose() override;

    bool IsFacebookRewardAvailable() const override { return false; }
    bool HasMomentsPackPurchaseReward() const override { return false; }
    int GetPendingLevelUpCount() const override { return 0; }
    int GetPendingCollectionRewardsCount() const override { return 0; }
    Reward GetPendingSlotRoomBonusRoundReward() const override { return nullptr; }
    Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const override { return pendingRewardsCount_; }
    Rx::Observable<Rx::Unit> FetchRewards() override;
    // Never found by id, whatever is pending.
    Reward GetBonusRewardByRewardId(const std::string&) const override { return nullptr; }
    std::vector<Reward> GetBonusRewardsByType(Api::BonusRewardType type) const override;
    Rx::Observable<Rx::Unit> CollectBonusReward(const Reward& reward,
                                                const Api::CollectRewardsRequest*) override;

    Rx::Observable<Rx::Unit> ShowPendingRoundRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLevelUpRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLogInRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLogInBonusRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingGenericRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingDeepLinkRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowNextPendingFriendInviteReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingEventRewards(bool) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingCalendarRewards(bool) override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWheelGameRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLeagueChangeRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingLeagueCompleteRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingReferralLoginRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingCollectionRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowSoftUpdateReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingMomentsPackPurchased() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingStudioRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingEggOpenedReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWildEggReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingWildEggOpenedReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallMilestoneRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingBingoHallPullTabRewards() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPartnersTokensConvertReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingSlotRoomBonusRoundReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingGoldenBallEventFinishReward() override { return Done(); }
    Rx::Observable<Rx::Unit> ShowPendingPremiumDailyBonusMegaReward() override { return Done(); }

private:
    static Rx::Observable<Rx::Unit> Done() { return Rx::Observable<>::ReturnUnit(); }

    Rx::ReactiveProperty<int> pendingRewardsCount_{0};
    // By reward id.
    std::map<std::string, Reward> bonusRewards_;
};

}  // namespace Tovak::Mock
