#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/ItemIdExtensions.h"

namespace Tovak::Api {

class RewardItem;
class UnlockableContentItem;

// Queries over a list of rewards: a payout as the wire carries it (a repeated field) or as the views hold it
// (a vector). Each walks the list once, in order, and changes nothing.
class RewardItemListExtensions {
public:
    // The sum of the entries of the item, in 32-bit signed arithmetic (wrapping, as the wire's integers
    // do); 0 when none.
    template <class Items>
    static std::int32_t TotalAmount(const Items& items, ItemId item) {
        std::uint32_t total = 0;
        for (const auto& entry : items) {
            if (entry.item_id() == item) {
                total += static_cast<std::uint32_t>(entry.amount());
            }
        }
        return static_cast<std::int32_t>(total);
    }
    // An eggs pack or a pre-hatched egg; wild eggs do not count.
    template <class Items>
    static bool HasAnyEgg(const Items& items) {
        return Any(items, [](ItemId id) {
            return ItemIdExtensions::IsEggsPack(id) || ItemIdExtensions::IsPrehatchedEgg(id);
        });
    }
    template <class Items>
    static bool HasAnyPrehatchedEgg(const Items& items) {
        return Any(items, &ItemIdExtensions::IsPrehatchedEgg);
    }
    template <class Items>
    static bool HasAnyWildEgg(const Items& items) {
        return Any(items, &ItemIdExtensions::IsWildEgg);
    }
    template <class Items>
    static bool HasUnlockableFrame(const Items& items) {
        return Any(items, &ItemIdExtensions::IsUnlockableFrame);
    }
    // The first id of the order that an entry carries; `None` (0) when none does.
    template <class Items>
    static ItemId GetHighestRarity(const Items& items, std::span<const ItemId> order) {
        for (const ItemId rarity : order) {
            for (const auto& entry : items) {
                if (entry.item_id() == rarity) {
                    return rarity;
                }
            }
        }
        return static_cast<ItemId>(0);
    }
    // EggsGold, then EggsSilver, then EggsPlain.
    template <class Items>
    static ItemId GetRewardHighestRarityEgg(const Items& items) {
        return GetHighestRarity(items, EggRarities());
    }
    // MomentsPackAce, then MomentsPackGold, then MomentsPackCommon: the ace pack ranks first although its id
    // is the lower one.
    template <class Items>
    static ItemId GetRewardHighestRarityMomentsPack(const Items& items) {
        return GetHighestRarity(items, MomentsPackRarities());
    }
    // Without unlockables, the items themselves; otherwise a copy of them followed by one entry of amount 1
    // for each still locked gift, avatar frame or chat nameplate, in the unlockables' order (never `Frame`).
    static std::vector<RewardItem> AddUnlockableRewardsIfAny(
        const std::vector<RewardItem>& items, const std::vector<UnlockableContentItem>& unlockables);

    static std::span<const ItemId> EggRarities();
    static std::span<const ItemId> MomentsPackRarities();

private:
    template <class Items, class Test>
    static bool Any(const Items& items, Test test) {
        for (const auto& entry : items) {
            if (test(entry.item_id())) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Tovak::Api
