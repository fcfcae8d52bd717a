/*
 * Turns the server's validated items into inventory items and those into a reward list.
 * ProceedPurchases must run first; until then GetPayout is empty.
 */
#include "economy/store/PurchaseResult.h"

#include <utility>

#include "platform/core/DateTime.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/PurchaseValidationItem.pb.h"
#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Application {

// Each call replaces the previous result, so one object holds one purchase.
void PurchaseResult::ProceedPurchases(std::string id, const std::vector<Api::PurchaseValidationItem>& items,
                                      std::optional<std::string> transactionId) {
    id_ = std::move(id);
    transactionId_ = std::move(transactionId);
    items_.clear();
    for (const Api::PurchaseValidationItem& validated : items) {
        const std::optional<Api::ItemId> item = Api::ItemIdExtensions::TryParse(validated.item_id());
        if (!item || !(Api::ItemIdExtensions::IsAutoDaub(*item) || Api::ItemIdExtensions::IsBooster(*item) ||
                       Api::ItemIdExtensions::IsGift(*item))) {
            continue;
        }
        Framework::InventoryItem inventory(*item, validated.remaining_uses());
        // The total left and the amount added are kept apart: with 5 uses remaining after 3 were
        // added, the item is built with 5 and GetPayout gives 3.
        inventory.AmountIncremented = validated.uses_incremented_by();
        // An empty expiration leaves the date at its default instead of parsing nothing.
        if (!validated.expiration().empty()) {
            inventory.ExpirationDate = Core::DateTime::TryParseLenient(validated.expiration());
        }
        items_.push_back(inventory);
    }
}

std::vector<Api::RewardItem> PurchaseResult::GetPayout() const {
    std::vector<Api::RewardItem> payout;
    for (const Framework::InventoryItem& item : items_) {
        Api::RewardItem& reward = payout.emplace_back();
        reward.set_item_id(item.ItemId);
        reward.set_amount(item.AmountIncremented);
    }
    return payout;
}

}  // namespace Tovak::Application
