/*
 * Answers two questions about a cell's prize by reading the message in place: one scans its reward
 * entries, the other accepts null and then tests an id.
 */
#include "protocol/CellPrizeExtensions.h"

#include <algorithm>

#include "protocol/common.pb.h"

namespace Tovak::Api {

int CellPrizeExtensions::GetRewardsCount(const CellPrize& prize, ItemId itemId) {
    return static_cast<int>(
        std::count_if(prize.reward_items().begin(), prize.reward_items().end(),
                      [itemId](const RewardItem& item) { return item.item_id() == itemId; }));
}

bool CellPrizeExtensions::HasCollection(const CellPrize* prize) {
    return prize != nullptr && !prize->collection_item_id().empty();
}

}  // namespace Tovak::Api
