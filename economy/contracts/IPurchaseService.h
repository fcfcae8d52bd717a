#pragma once

#include <memory>

#include "economy/contracts/IStoreItem.h"
#include "platform/core/Event.h"

namespace Tovak::Application {

// The hub through which the store tells that a purchase was collected, for the reward hub to fetch what
// it added.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    virtual Core::Event<std::shared_ptr<const IStoreItem<IStoreCustomData>>>& OnSuccessfulPurchaseCollected() = 0;
    virtual void TriggerSuccessfulPurchaseCollected(std::shared_ptr<const IStoreItem<IStoreCustomData>> item) = 0;
};

}  // namespace Tovak::Application
