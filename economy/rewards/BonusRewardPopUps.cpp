/*
 * Turns a bonus reward into the stream of pop-ups that shows and collects it. The reward's type
 * picks its own pop-up, its packs add one pop-up each, and with packs the steps are chained
 * between the hub's two pack steps. The collect action goes to at most one pop-up, the last, so a
 * reward with packs is not collected before its final pack. The hub's functions may be unset, and
 * each is tested before it is called.
 */
#include "economy/rewards/BonusRewardPopUps.h"

#include <memory>
#include <vector>

#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

using Type = Api::BonusRewardType;
using CollectAction = RewardHubActions::CollectAction;
using Stream = Rx::Observable<Rx::Unit>;

// hub.claim runs now and returns the action to hand to a pop-up. With no claim set the action is
// empty.
CollectAction Claim(const RewardHubActions& hub, const Api::BonusReward& reward) {
    return hub.claim ? hub.claim(reward) : CollectAction();
}

bool WheelSecondPartPending(const RewardHubActions& hub, const Api::BonusReward& reward) {
    if (!hub.findPending || !reward.has_partial_wheel_game_reward_data()) {
        return false;
    }
    // findPending answers null for an id that is not pending. A second part with an empty payout
    // counts as not pending as well, and the gift then takes the plain reward pop-up.
    const Api::BonusReward* second =
        hub.findPending(reward.partial_wheel_game_reward_data().second_part_reward_id());
    return second != nullptr && second->payout_size() > 0;
}

// The reward's own pop-up with the collect action given; none for a type without one.
std::optional<Stream> OwnPopUp(const RewardPopUps& popUps, const Api::BonusReward& reward,
                               const RewardHubActions& hub, CollectAction collect) {
    switch (reward.type()) {
        case Type::facebook:
        case Type::apple:
        case Type::google:
            return popUps.economy->ShowLogInRewardPopUp(reward, collect);
        case Type::ref_code_inviter:
            return popUps.economy->ShowFriendInviterRewardPopUp(reward, collect);
        case Type::ref_code_invitee:
            return popUps.economy->ShowFriendInviteeRewardPopUp(reward, collect);
        case Type::deep_link:
            return popUps.economy->ShowDeepLinkRewardPopUp(reward, collect);
        case Type::seven_days:
            return popUps.economy->ShowCalendarBonusPopUp(reward, collect);
        case Type::bonus_reward_event:
            return popUps.liveOps->ShowEventRewardPopup(reward, collect);
        case Type::league_change_reward:
        case Type::league_complete_reward:
            return popUps.room->ShowLeaderboardRewardPopUp(reward, collect);
        case Type::collection_item_reward:
        case Type::collection_reward:
            return popUps.collections->ShowCollectionsRewardPopUp(reward, collect);
        case Type::wheel_game:
        case Type::round_refund:
        case Type::dungeon_reward:
        case Type::referral_login_bonus:
            return popUps.economy->ShowGenericRewardPopUp(reward, collect);
        case Type::calendar_reward:
            return popUps.economy->ShowCalendarBonusRewardPopUp(reward, collect);
        case Type::soft_update:
            return popUps.economy->ShowSoftUpdateRewardPopUp(reward, collect);
        case Type::level_up_reward:
            return popUps.economy->ShowLevelUpPopUp(reward, collect);
        case Type::moments_set:
            return popUps.collections->ShowMomentsSetCompletedRewardPopUp(reward, collect);
        case Type::moments_album:
            return popUps.collections->ShowMomentsAlbumCompletedRewardPopUp(reward, collect);
        case Type::moments_welcome_pack:
            return popUps.collections->ShowMomentsIntroPopUp(reward, collect);
        case Type::interactive_screen:
            return popUps.economy->ShowStudioGameRewardPopUp(reward, collect);
        case Type::partial_wheel_game_gift:
            // The wheel's own pop-up collects nothing; without its second part the gift is a plain reward.
            return WheelSecondPartPending(hub, reward)
                       ? popUps.economy->ShowWheelGameRewardPopUp(reward, {})
                       : popUps.economy->ShowDeepLinkRewardPopUp(reward, collect);
        case Type::collection_item_egg_reward:
        case Type::collection_item_wild_egg_reward:
            return popUps.collections->ShowEggOpenPopup(reward, collect);
        case Type::wild_egg_reward:
            // The collect action is not used here. Without the hub's function the result is
            // nullopt, and ShowBonusRewardPopUp then shows nothing, not even the reward's packs.
            return hub.wildEgg ? std::optional<Stream>(hub.wildEgg(reward)) : std::nullopt;
        case Type::collection_item_egg_reward_level_locked:
            return popUps.economy->ShowEggReceivedPopup(reward, collect);
        case Type::webstore:
            return popUps.economy->ShowWebStoreCongratsPopUp(reward, collect);
        case Type::bingo_hall_unclaimed_reward:
            return popUps.liveOps->ShowBingoHallRewardPopUp(reward, collect);
        case Type::bingo_hall_claimed_reward:
            return popUps.liveOps->ShowBingoHallRewardClaimedPopUp(reward, collect);
        case Type::partners_event_finish_reward:
            return popUps.partners->ShowPartnersEventFinishedPopUp(reward, collect);
        case Type::slot_room_bonus_round_reward:
            return popUps.economy->ShowSlotRoomBonusRoundRewardPopUp(reward, collect);
        case Type::email_verification_reward:
            return popUps.economy->ShowEmailVerificationRewardPopUp(reward, collect);
        case Type::golden_ball_event_finish_reward:
            return popUps.liveOps->ShowGoldenBallEventFinishedPopUp(reward, collect);
        case Type::premium_daily_bonus_mega_reward:
            return popUps.economy->ShowPremiumDailyBonusMegaRewardPopup(reward, collect);
        default:
            return std::nullopt;
    }
}

// The types whose packs are all they show.
bool PacksOnly(Type type) {
    // None of these has a case in OwnPopUp. A type taken off this list without a case added there
    // would fall to the default and lose its pack pop-ups too.
    return type == Type::moments_pack_purchase || type == Type::moments_level_locked ||
           type == Type::referral_track_reward;
}

}  // namespace

Stream ShowBonusRewardPopUp(const RewardPopUps& popUps, const Api::BonusReward& reward,
                            const RewardHubActions& hub) {
    const Type type = reward.type();
    const bool hasPacks = reward.pack_rewards_size() > 0;
    // A level-up does not fall back to claim: when claimLevelUp is unset, its action is empty.
    CollectAction collect = type == Type::level_up_reward
                                ? (hub.claimLevelUp ? hub.claimLevelUp(reward) : CollectAction())
                                : Claim(hub, reward);
    std::vector<Stream> steps;
    if (!PacksOnly(type)) {
        // With packs the own pop-up gets an empty action, since the last pack carries the real
        // one. A reward with 3 packs gives 4 steps: the own pop-up and packs 0 and 1 get no
        // action, and pack 2 gets it.
        std::optional<Stream> own = OwnPopUp(popUps, reward, hub, hasPacks ? CollectAction() : collect);
        if (!own) {
            return Rx::Observable<>::ReturnUnit();
        }
        steps.push_back(*own);
    } else if (!hasPacks) {
        // Together with the return above, this keeps steps from being empty, which steps.front()
        // at the end needs.
        return Rx::Observable<>::ReturnUnit();
    }
    // Points into reward, so it is valid only as long as reward is; null stands for a reward
    // without purchase data.
    const Api::MomentsPackPurchaseRewardData* purchase = reward.has_moments_pack_purchase_reward_data()
                                                             ? &reward.moments_pack_purchase_reward_data()
                                                             : nullptr;
    const bool welcome = type == Type::moments_welcome_pack;
    for (int i = 0; i < reward.pack_rewards_size(); ++i) {
        const bool last = i + 1 == reward.pack_rewards_size();
        steps.push_back(popUps.collections->ShowMomentsPackRewardPopUp(
            reward.pack_rewards(i), purchase, welcome, last, last ? collect : CollectAction()));
    }
    // Without packs there is just the own pop-up, and the hub's steps around packs do not run.
    return hasPacks ? ShowWithPacks(std::move(steps), hub) : steps.front();
}

Stream ShowWithPacks(std::vector<Stream> steps, const RewardHubActions& hub) {
    const auto nothing = [] { return Rx::Observable<>::ReturnUnit(); };
    // The hub's functions are copied, so the returned stream does not refer to hub. An unset one
    // is replaced by a step that completes at once.
    const std::function<Stream()> before = hub.beforePacks ? hub.beforePacks : nothing;
    const std::function<Stream()> after = hub.afterPacks ? hub.afterPacks : nothing;
    // The overlay shows pop-ups asked for together one after the other, in the order asked.
    return Rx::Observable<>::Defer(before)
        .ContinueWith(Rx::Observable<>::WhenAll(std::move(steps)))
        .ContinueWith(Rx::Observable<>::Defer(after));
}

}  // namespace Tovak::Application
