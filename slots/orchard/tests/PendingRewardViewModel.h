/*
 * Stands in for the reward service in tests of code that fetches and claims rewards. A test sets
 * pendingSlotRoomBonusRoundReward, fetchReplies and failCollect, runs the code under test, then
 * reads calls for what was asked and in which order. Fetching and collecting write to the same
 * log, and a successful collect also empties the pending reward, so the lookup by id answers null
 * from then on. The overrides outside that path answer zero, false, an empty list or an immediate
 * unit and leave no entry in calls.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IRewardViewModel.h"
#include "platform/rx/Observable.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::SlotClient::Testing {

// The reward service as the bonus round meets it: FetchRewards recorded in calls and answered by the
// scripted streams in turn (at once with a value when none is left), and the pending bonus-round reward the
// test sets. CollectBonusReward records "CollectBonusReward(id)" and yields at once; it takes the reward out
// of the pending one unless failCollect is set (as the service keeps a reward it could not collect, after its
// error pop-up). Everything else answers nothing.
class PendingRewardViewModel : public Application::IRewardViewModel {
public:
    // The call is logged when the method is called, not when the returned stream is subscribed to,
    // so a stream nobody listens to still counts as a fetch.
    Rx::Observable<Rx::Unit> FetchRewards() override {
        calls->emplace_back("FetchRewards");
        if (fetchReplies.empty()) {
            return Rx::Observable<>::ReturnUnit();
        }
        // Copied out before pop_front, which destroys the front element; a reference to it would
        // dangle.
        Rx::Observable<Rx::Unit> reply = fetchReplies.front();
        fetchReplies.pop_front();
        return reply;
    }
    Reward GetPendingSlotRoomBonusRoundReward() const override { return pendingSlotRoomBonusRoundReward; }

    bool IsFacebookRewardAvailable() const override { return false; }
    bool HasMomentsPackPurchaseReward() const override { return false; }
    int GetPendingLevelUpCount() const override { return 0; }
    int GetPendingCollectionRewardsCount() const override { return 0; }
    // Stays at 0 even while a bonus-round reward is pending: nothing in this class links the two.
    Rx::ReadOnlyReactiveProperty<int> PendingRewardsCount() const override { return pendingRewardsCount_; }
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
    // Only the pending reward can be found. After a claim OrchardBonusFanfareView reads null as
    // paid and a reward as still owed.
    Reward GetBonusRewardByRewardId(const std::string& rewardId) const override {
        return pendingSlotRoomBonusRoundReward != nullptr &&
                       pendingSlotRoomBonusRoundReward->reward_id() == rewardId
                   ? pendingSlotRoomBonusRoundReward
                   : nullptr;
    }
    std::vector<Reward> GetBonusRewardsByType(Api::BonusRewardType) const override { return {}; }
    Rx::Observable<Rx::Unit> CollectBonusReward(const Reward& reward,
                                                const Api::CollectRewardsRequest*) override {
        calls->push_back("CollectBonusReward(" + (reward != nullptr ? reward->reward_id() : "") + ")");
        // Matched by id rather than by pointer, so a copy of the reward also counts. With "a"
        // pending, collecting "b" is logged but leaves "a" in place.
        if (!failCollect && reward != nullptr && pendingSlotRoomBonusRoundReward != nullptr &&
            pendingSlotRoomBonusRoundReward->reward_id() == reward->reward_id()) {
            // Cleared before the stream is returned, so a subscriber that looks the reward up when
            // the unit arrives already sees it gone.
            pendingSlotRoomBonusRoundReward = nullptr;
        }
        return Done();
    }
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

    // Null means that nothing is pending.
    Reward pendingSlotRoomBonusRoundReward;
    // Each fetch uses up one stream from the front. A stream that has not yielded yet holds a
    // fetch open, and a failing one tests the error path.
    std::deque<Rx::Observable<Rx::Unit>> fetchReplies;
    bool failCollect = false;
    // Shared so that a test can keep the log, or let other doubles write into it, beyond this
    // object's life.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

private:
    static Rx::Observable<Rx::Unit> Done() { return Rx::Observable<>::ReturnUnit(); }
    Rx::ReactiveProperty<int> pendingRewardsCount_{0};
};

}  // namespace Tovak::SlotClient::Testing
