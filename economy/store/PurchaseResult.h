#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IPurchaseResult.h"

namespace Tovak::Api {
class PurchaseValidationItem;
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// What the server said a purchase granted.
class PurchaseResult final : public IPurchaseResult {
public:
    const std::string& Id() const override { return id_; }
    const std::optional<std::string>& TransactionId() const override { return transactionId_; }
    const std::vector<Framework::InventoryItem>& Items() const override { return items_; }

    // The validated items that are auto-daub time, boosters or gifts, as inventory items; an entry whose
    // id names no item, or of any other kind, is left out.
    void ProceedPurchases(std::string id, const std::vector<Api::PurchaseValidationItem>& items,
                          std::optional<std::string> transactionId);
    // One reward per item, of the amount the purchase added.
    std::vector<Api::RewardItem> GetPayout() const;

private:
    std::string id_;
    std::optional<std::string> transactionId_;
    std::vector<Framework::InventoryItem> items_;
};

}  // namespace Tovak::Application
