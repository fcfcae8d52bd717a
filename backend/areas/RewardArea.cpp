/*
 * Keeps the rewards a player can collect and pays them out. Round wins wait in state_.roundWins
 * until a list, a collect or Pending() calls TakeRoundWins, which folds them into the pending
 * list; bonus rewards enter it through Add. A collect takes one reward off the list, runs the
 * registered hooks, grants the payout to state_.player and remembers the id. Experience in a
 * payout can queue level-up rewards, which land in the same list. Methods ending in Locked expect
 * state_.mutex to be held by the caller.
 */
#include "backend/areas/RewardArea.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "protocol/api/CollectRewardsResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/PackReward.pb.h"
#include "protocol/common/RoundRules.pb.h"

namespace Tovak::Backend {

namespace {

constexpr int AlreadyCollectedCode = 9;

// Appends a line of its own and merges nothing, so the same item added twice stays two lines.
void AddItem(google::protobuf::RepeatedPtrField<Api::RewardItem>& payout, Api::ItemId item, int amount) {
    Api::RewardItem& added = *payout.Add();
    added.set_item_id(item);
    added.set_amount(amount);
}

void AddPayout(google::protobuf::RepeatedPtrField<Api::RewardItem>& payout, const RewardArea::Payout& items) {
    for (const auto& [item, amount] : items) {
        AddItem(payout, item, amount);
    }
}

}  // namespace

// Reached through a pointer, which is what lets the const methods fold round wins into pending.
struct RewardArea::Held {
    Api::RewardsListResponse pending;
    // Ids paid out so far; they stay here so that a repeated collect can be told from an unknown
    // id.
    std::vector<std::string> collected;
    int failures = 0;
    // The number last used for a made-up bonus id.
    int next = 0;
    std::vector<std::function<void(const Api::BonusReward&)>> onBonusCollected;
    std::vector<PacksHook> onPacksCollected;
    std::vector<BonusCheck> bonusChecks;
    // While this is empty, the number of packs comes from the round win itself.
    PackDrawer drawPacks;
};

RewardArea::RewardArea(BackendState& state) : state_(state), held_(std::make_unique<Held>()) {}

RewardArea::~RewardArea() = default;

void RewardArea::Install(BackendRoutes& routes) {
    // A daub on a called number earns the daub's experience; the room hands on each daub once (however often
    // the client's daub frames carry it), so each earns it once.
    state_.AddRoundPart(
        [](const std::string&, Api::RoundRules&) {}, [](Api::Card&) {},
        [this](const Api::Card& card, int cellIndex, const std::vector<int>& called) {
            // The range test has to come first, since the cell is read only when it passes.
            if (cellIndex < 0 || cellIndex >= card.cells_size() ||
                std::find(called.begin(), called.end(), card.cells(cellIndex)) == called.end()) {
                return;
            }
            AddExperienceLocked(DaubXp);
        });
    routes.Answer("/rewards/", [this](const BackendRequest&) {
        // Folded first, so that wins since the last request are in the reply.
        TakeRoundWins();
        return Reply(held_->pending);
    });
    routes.Answer("/rewards/{}/collect", [this](const BackendRequest& request) {
        // Needed here too: a client may collect a round's reward without having fetched the list
        // after the round.
        TakeRoundWins();
        const std::string& id = request.segments.at(0);
        // A scripted failure comes before any other test and changes nothing but the counter, so
        // the reward stays pending and a later try can succeed.
        if (held_->failures > 0) {
            --held_->failures;
            return Error(500, 1, "the reward could not be collected");
        }
        // Asked before the lookup, because a collected reward is no longer pending and would
        // otherwise answer 404.
        if (std::find(held_->collected.begin(), held_->collected.end(), id) != held_->collected.end()) {
            return Error(400, AlreadyCollectedCode, "rewards already collected");
        }
        // What the reward pays: experience goes onto the player's level (a level reached queues its
        // level-up reward), every other line to the wallet or boosters.
        google::protobuf::RepeatedPtrField<Api::RewardItem> payout;
        // Payout and packs are copied out, as erasing the reward destroys the originals.
        std::vector<Api::PackReward> packs;
        auto& rounds = *held_->pending.mutable_round_rewards();
        auto& bonuses = *held_->pending.mutable_bonus_rewards();
        const auto round = std::find_if(rounds.begin(), rounds.end(), [&id](const Api::RoundReward& reward) {
            return reward.reward_id() == id;
        });
        const auto bonus =
            std::find_if(bonuses.begin(), bonuses.end(),
                         [&id](const Api::BonusReward& reward) { return reward.reward_id() == id; });
        if (round != rounds.end()) {
            // One collect pays all the lines of a round: each place's own line and any multiplier
            // line.
            for (const Api::RoundRewardItem& line : round->round_reward_items()) {
                payout.MergeFrom(line.payout());
                packs.insert(packs.end(), line.pack_rewards().begin(), line.pack_rewards().end());
            }
            rounds.erase(round);
        } else if (bonus != bonuses.end()) {
            // The checks run before anything is changed, so a refused bonus stays pending and can
            // be tried again. The first refusal is the reply, and later checks are not asked.
            for (const BonusCheck& check : held_->bonusChecks) {
                if (std::optional<Net::Testing::ScriptStep> refused = check(*bonus, request.recorded.body)) {
                    return *refused;
                }
            }
            payout = bonus->payout();
            packs.assign(bonus->pack_rewards().begin(), bonus->pack_rewards().end());
            // The hooks get a copy, because the erase ends what bonus points to. They run with the
            // reward already off the list, but before its payout is granted and its id recorded.
            const Api::BonusReward collected = *bonus;
            bonuses.erase(bonus);
            for (const auto& hook : held_->onBonusCollected) {
                hook(collected);
            }
        } else {
            return Error(404, 3, "no such reward");
        }
        // Each hook is called once with all the packs of the reward, from whichever list it came,
        // and not at all when there are none.
        if (!packs.empty()) {
            for (const PacksHook& hook : held_->onPacksCollected) {
                hook(packs);
            }
        }
        // The loop runs over a copy, so level-up rewards added to the pending list on the way do
        // not disturb it. They are not paid here but wait for a collect of their own.
        for (const Api::RewardItem& item : payout) {
            if (item.item_id() == Api::Xp) {
                AddExperienceLocked(item.amount());
            } else {
                state_.player.Grant(item.item_id(), item.amount());
            }
        }
        held_->collected.push_back(id);
        Api::CollectRewardsResponse reply;
        // Read after the grants, so the balances include this reward.
        reply.set_coins(state_.player.Amount(Api::Coins));
        reply.set_bingocredits(state_.player.Amount(Api::BingoCredits));
        reply.set_divevoded(state_.player.Amount(Api::DiveVoded));
        reply.set_luckycoins(state_.player.Amount(Api::LuckyCoins));
        return Reply(reply);
    });
}

// Groups the waiting wins by round: two places won in one round become two lines of a single
// reward.
void RewardArea::TakeRoundWins() const {
    // The pointers stay good while more rewards are added, because RepeatedPtrField holds its
    // messages by pointer and does not move them as it grows.
    std::map<std::string, Api::RoundReward*> byRound;
    for (const RoundWin& win : state_.roundWins) {
        // A reference to the map's slot, null the first time a round is seen, so the assignment
        // below also stores the new reward for the round's next win.
        Api::RoundReward*& reward = byRound[win.roundId];
        if (reward == nullptr) {
            reward = held_->pending.add_round_rewards();
            reward->set_round_id(win.roundId);
            reward->set_reward_id("round-reward-" + win.roundId);
            reward->set_multiplier(win.multiplier);
            reward->set_game_type(Api::game_type_regular);
        }
        // League points count as soon as the win is folded, not when the reward is collected; the
        // reward only shows the sum for its round.
        reward->set_league_points(reward->league_points() + LeaguePointsPerPlace);
        state_.player.leagueScore += LeaguePointsPerPlace;
        Api::RoundRewardItem& line = *reward->add_round_reward_items();
        line.set_type(Api::parimutuel);
        line.set_place(win.place);
        line.set_ball_call(win.ballCall);
        AddItem(*line.mutable_payout(), Api::BingoCredits, win.credits);
        AddItem(*line.mutable_payout(), Api::Xp, XpPerPlace);
        // The moments area draws the packs while its feature is on; otherwise the scripted packs stand.
        if (held_->drawPacks) {
            for (const Api::PackReward& pack : held_->drawPacks(win)) {
                *line.add_pack_rewards() = pack;
            }
        }
        // Also reached when a drawer is set but returns no packs. A win in round "r7" with packs
        // at 2 then gets "r7-pack-1" and "r7-pack-2", and one with 0 gets none.
        if (line.pack_rewards_size() == 0) {
            for (int pack = 1; pack <= win.packs; ++pack) {
                line.add_pack_rewards()->set_pack_id(win.roundId + "-pack-" + std::to_string(pack));
            }
        }
        // The first line already pays the credits once, so this one carries the rest: 40 credits
        // at multiplier 3 give 40 there and 80 here, 120 in all. Experience is not multiplied.
        if (win.multiplier > 1) {
            Api::RoundRewardItem& multiplied = *reward->add_round_reward_items();
            multiplied.set_type(Api::multiplier);
            multiplied.set_place(win.place);
            AddItem(*multiplied.mutable_payout(), Api::BingoCredits, win.credits * (win.multiplier - 1));
        }
    }
    // Without this, the next call would add the same wins and their league points again.
    state_.roundWins.clear();
}

// Gives a reward without an id the next one, "bonus-1", "bonus-2" and so on; an id set by the
// caller is kept, as with the referral goals. The id is copied before the move empties the reward.
// The caller holds the mutex.
std::string RewardArea::Add(Api::BonusReward reward) {
    if (reward.reward_id().empty()) {
        reward.set_reward_id("bonus-" + std::to_string(++held_->next));
    }
    const std::string id = reward.reward_id();
    *held_->pending.add_bonus_rewards() = std::move(reward);
    return id;
}

std::string RewardArea::AddBonusReward(const Api::BonusReward& reward) {
    std::lock_guard lock(state_.mutex);
    return Add(reward);
}

// For callers that hold the mutex already, such as ReferralArea::AddQualifiedInvites.
std::string RewardArea::AddBonusRewardLocked(const Api::BonusReward& reward) {
    return Add(reward);
}

std::vector<std::string> RewardArea::AddExperience(int xp) {
    std::lock_guard lock(state_.mutex);
    return AddExperienceLocked(xp);
}

// Queues one reward for each level AddXp returns, so a large gain can queue several: level 7 pays
// 700 coins and 5 credits. The ids come back in the same order, and the list is empty if no level
// was reached.
std::vector<std::string> RewardArea::AddExperienceLocked(int xp) {
    std::vector<std::string> ids;
    for (const int level : state_.player.AddXp(xp)) {
        Api::BonusReward reward;
        reward.set_type(Api::level_up_reward);
        reward.mutable_level_up_reward_data()->set_level(level);
        reward.mutable_level_up_reward_data()->set_xp(BackendPlayer::XpPerLevel);
        AddItem(*reward.mutable_payout(), Api::Coins, 100 * level);
        AddItem(*reward.mutable_payout(), Api::BingoCredits, 5);
        ids.push_back(Add(std::move(reward)));
    }
    return ids;
}

std::string RewardArea::AddDeepLinkReward(const Payout& payout, const std::string& title) {
    Api::BonusReward reward;
    reward.set_type(Api::deep_link);
    reward.mutable_deeplink_reward_data()->set_title(title);
    AddPayout(*reward.mutable_payout(), payout);
    // AddBonusReward takes the mutex, so this method must be called without it.
    return AddBonusReward(reward);
}

// Queues two rewards and returns the gift's id first, then the credits' id. Both go in under one
// lock, so nobody else who locks sees one part without the other.
std::pair<std::string, std::string> RewardArea::AddWheelGiftReward(int giftCardDollars, int credits) {
    std::lock_guard lock(state_.mutex);
    Api::BonusReward creditsPart;
    creditsPart.set_type(Api::wheel_game);
    AddItem(*creditsPart.mutable_payout(), Api::BingoCredits, credits);
    // The credits part is added first because the gift has to carry its id.
    const std::string creditsId = Add(std::move(creditsPart));
    Api::BonusReward gift;
    gift.set_type(Api::partial_wheel_game_gift);
    gift.mutable_partial_wheel_game_reward_data()->set_second_part_reward_id(creditsId);
    gift.mutable_partial_wheel_game_reward_data()->set_gift_card(giftCardDollars);
    AddItem(*gift.mutable_payout(), Api::Coins, giftCardDollars);
    return {Add(std::move(gift)), creditsId};
}

std::string RewardArea::AddWheelGameReward(const Payout& payout) {
    Api::BonusReward reward;
    reward.set_type(Api::wheel_game);
    AddPayout(*reward.mutable_payout(), payout);
    return AddBonusReward(reward);
}

std::string RewardArea::AddWebstoreReward(const Payout& payout, const std::string& storeItemId, float price) {
    std::lock_guard lock(state_.mutex);
    return AddWebstoreRewardLocked(payout, storeItemId, price);
}

// The item id goes both on the reward's data and on its single bundle.
std::string RewardArea::AddWebstoreRewardLocked(const Payout& payout, const std::string& storeItemId,
                                                float price) {
    Api::BonusReward reward;
    reward.set_type(Api::webstore);
    Api::WebStoreRewardData& data = *reward.mutable_web_store_reward_data();
    data.set_store_item_id(storeItemId);
    Api::WebStoreRewardBundleData& bundle = *data.add_bundles();
    bundle.set_store_item_id(storeItemId);
    bundle.set_currency("USD");
    bundle.set_price(price);
    AddPayout(*reward.mutable_payout(), payout);
    return Add(std::move(reward));
}

// Replaces the count instead of adding to it, so 0 cancels failures still to come.
void RewardArea::FailNextCollects(int count) {
    std::lock_guard lock(state_.mutex);
    held_->failures = count;
}

// Hands out the packs in place, so what the callback changes stays in the pending rewards. The
// callback must not add or remove rewards, since the loops are walking those lists.
void RewardArea::ForEachPendingPackLocked(const std::function<void(Api::PackReward&)>& each) {
    for (Api::BonusReward& reward : *held_->pending.mutable_bonus_rewards()) {
        for (Api::PackReward& pack : *reward.mutable_pack_rewards()) {
            each(pack);
        }
    }
    for (Api::RoundReward& reward : *held_->pending.mutable_round_rewards()) {
        for (Api::RoundRewardItem& line : *reward.mutable_round_reward_items()) {
            for (Api::PackReward& pack : *line.mutable_pack_rewards()) {
                each(pack);
            }
        }
    }
}

// Looks at wins not folded yet as well as at folded ones, and folds nothing itself.
bool RewardArea::RoundRewardPending() const {
    std::lock_guard lock(state_.mutex);
    return !state_.roundWins.empty() || held_->pending.round_rewards_size() > 0;
}

// RoundRewardPending locks and unlocks on its own, so it is called before the lock is taken here.
bool RewardArea::RoundEndRewardPending() const {
    if (RoundRewardPending()) {
        return true;
    }
    std::lock_guard lock(state_.mutex);
    const auto& bonuses = held_->pending.bonus_rewards();
    return std::any_of(bonuses.begin(), bonuses.end(), [](const Api::BonusReward& reward) {
        return reward.type() == Api::bonus_reward_event;
    });
}

Api::RewardsListResponse RewardArea::Pending() const {
    std::lock_guard lock(state_.mutex);
    TakeRoundWins();
    return held_->pending;
}

// Takes no lock, like the other registrations below, so it belongs in the setup before requests
// are served.
void RewardArea::CheckBonusCollect(BonusCheck check) {
    held_->bonusChecks.push_back(std::move(check));
}

// Holds one drawer only: a second call replaces the first, and an empty function brings back the
// packs of the round win.
void RewardArea::DrawRoundPacks(PackDrawer drawer) {
    held_->drawPacks = std::move(drawer);
}

void RewardArea::OnBonusCollected(std::function<void(const Api::BonusReward&)> hook) {
    held_->onBonusCollected.push_back(std::move(hook));
}

// Unlike the bonus hooks, these also run for round rewards.
void RewardArea::OnPacksCollected(PacksHook hook) {
    held_->onPacksCollected.push_back(std::move(hook));
}

std::vector<std::string> RewardArea::Collected() const {
    std::lock_guard lock(state_.mutex);
    return held_->collected;
}

}  // namespace Tovak::Backend
