/*
 * Builds a protobuf reward from the item's id and one of its two amounts; the expiry date is not
 * carried over.
 */
#include "framework/contracts/InventoryItem.h"

#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Framework {

Api::RewardItem InventoryItem::ToRewardItem(bool useIncrement) const {
    Api::RewardItem reward;
    reward.set_item_id(ItemId);
    reward.set_amount(useIncrement ? AmountIncremented : Amount);
    return reward;
}

}  // namespace Tovak::Framework
