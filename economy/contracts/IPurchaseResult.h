#pragma once

#include <vector>

#include "framework/contracts/InventoryItem.h"

namespace Tovak::Application {

// What a finished purchase granted.
class IPurchaseResult {
public:
    virtual ~IPurchaseResult() = default;

    virtual const std::vector<Framework::InventoryItem>& Items() const = 0;
};

}  // namespace Tovak::Application
