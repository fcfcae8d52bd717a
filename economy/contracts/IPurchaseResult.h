#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/InventoryItem.h"

namespace Tovak::Application {

// What a finished purchase granted, as the server named it.
class IPurchaseResult {
public:
    virtual ~IPurchaseResult() = default;

    // The product id.
    virtual const std::string& Id() const = 0;
    // The platform's transaction; none for a purchase with coins.
    virtual const std::optional<std::string>& TransactionId() const = 0;
    virtual const std::vector<Framework::InventoryItem>& Items() const = 0;
};

}  // namespace Tovak::Application
