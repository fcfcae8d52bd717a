/*
 * Flattens a level-up reward into one analytics record and sends that same record under up to two
 * hooks. Send walks the pack rewards for their ids, then reads the payout list through two helpers
 * that treat repeated items differently: FirstAmount stops at the first match, SumOf adds up all
 * matches. An item missing from the payout is reported as 0.
 */
#include "app/inventory/LevelUpReport.h"

#include <string>

#include "framework/analytics/AnalyticsEvent.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {

namespace {

// The amount of the payout's first entry of the item; 0 when there is none.
std::int32_t FirstAmount(const Api::BonusReward& reward, Api::ItemId item) {
    for (const Api::RewardItem& entry : reward.payout()) {
        if (entry.item_id() == item) {
            return entry.amount();
        }
    }
    return 0;
}

// Eggs go through this sum because it counts repeated entries: a payout with EggsPlain 2 and
// EggsPlain 3 gives 5, where FirstAmount would give 2.
std::int32_t SumOf(const Api::BonusReward& reward, Api::ItemId item) {
    std::int32_t sum = 0;
    for (const Api::RewardItem& entry : reward.payout()) {
        if (entry.item_id() == item) {
            sum += entry.amount();
        }
    }
    return sum;
}

}  // namespace

void LevelUpReport::Send(std::int32_t level, const Api::BonusReward& reward, Api::ItemId unlockedItem) {
    // Analytics values hold no lists: the pack ids travel as one comma-separated text.
    std::string packIds;
    for (const Api::PackReward& pack : reward.pack_rewards()) {
        // The comma goes before each id but the first, so ids a and b give "a,b" and a reward
        // without packs gives an empty text.
        packIds += (packIds.empty() ? "" : ",") + pack.pack_id();
    }
    // The three auto-daub items share one figure, weighted 1, 24 and 168: amounts 2, 1 and 1 give
    // 2 + 24 + 168 = 194.
    const Framework::AnalyticsData data{
        {"coins_amount", FirstAmount(reward, Api::Coins)},
        {"credits_amount", FirstAmount(reward, Api::BingoCredits)},
        {"slot_bucks_amount", FirstAmount(reward, Api::DiveVoded)},
        {"coin_booster_amount", FirstAmount(reward, Api::CoinBooster)},
        {"double_booster_amount", FirstAmount(reward, Api::DoubleDaubBooster)},
        {"instant_win_booster_amount", FirstAmount(reward, Api::InstantWinBooster)},
        {"single_daub_booster_amount", FirstAmount(reward, Api::SingleDaubBooster)},
        {"triple_booster_amount", FirstAmount(reward, Api::TripleDaubBooster)},
        {"auto_daub_booster_amount", FirstAmount(reward, Api::AutoDaubBooster) +
                                         24 * FirstAmount(reward, Api::AutoDaubBooster24) +
                                         168 * FirstAmount(reward, Api::AutoDaubBooster168)},
        {"unlocked_item", Api::ItemIdExtensions::ToText(unlockedItem)},
        {"pack_ids", packIds},
        {"packs_amount", reward.pack_rewards_size()},
        {"plain_eggs_amount", SumOf(reward, Api::EggsPlain)},
        {"silver_eggs_amount", SumOf(reward, Api::EggsSilver)},
        {"gold_eggs_amount", SumOf(reward, Api::EggsGold)},
    };
    // A level whose name matches no hook skips this event and sends only the general one below.
    if (const auto milestone = Framework::ParseAnalyticsHook("level_up_" + std::to_string(level))) {
        Framework::AnalyticsEvent::Send(*milestone, data);
    }
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::level_up, data);
}

}  // namespace Tovak::Application
