/*
 * Extends a reward list with locked unlockables and holds the rarity orders that the header's
 * templates search from front to back, where the first match wins.
 */
#include "protocol/RewardItemListExtensions.h"

#include <array>

#include "protocol/common.pb.h"

namespace Tovak::Api {

std::vector<RewardItem> RewardItemListExtensions::AddUnlockableRewardsIfAny(
    const std::vector<RewardItem>& items, const std::vector<UnlockableContentItem>& unlockables) {
    std::vector<RewardItem> result = items;
    for (const UnlockableContentItem& unlockable : unlockables) {
        const ItemId id = unlockable.item();
        // Both conditions must hold: an unlocked item, or one of another kind, adds nothing.
        // Repeated unlockables are each added.
        if (unlockable.is_locked() && (ItemIdExtensions::IsGift(id) || ItemIdExtensions::IsAvatarFrame(id) ||
                                       ItemIdExtensions::IsChatNameplate(id))) {
            RewardItem& added = result.emplace_back();
            added.set_amount(1);
            added.set_item_id(id);
        }
    }
    return result;
}

std::span<const ItemId> RewardItemListExtensions::EggRarities() {
    // Static storage is required, as the returned span only points at the array. Highest rarity
    // comes first.
    static constexpr std::array<ItemId, 3> order{EggsGold, EggsSilver, EggsPlain};
    return order;
}

std::span<const ItemId> RewardItemListExtensions::MomentsPackRarities() {
    static constexpr std::array<ItemId, 3> order{MomentsPackAce, MomentsPackGold, MomentsPackCommon};
    return order;
}

}  // namespace Tovak::Api
