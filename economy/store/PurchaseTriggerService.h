/*
 * Passes a collected purchase from whoever triggers it to the subscribers of a single event, and
 * keeps no item itself.
 */
#pragma once

#include <memory>

#include "economy/contracts/IPurchaseService.h"
#include "framework/AService.h"

namespace Tovak::Application {

// The hub through which the store tells that a purchase was collected.
class PurchaseTriggerService final : public Framework::AService, public IPurchaseService {
public:
    using Interfaces = Di::Interfaces<IPurchaseService>;
    using Dependencies = Di::Dependencies<>;

    Core::Event<std::shared_ptr<const IStoreItem<IStoreCustomData>>>& OnSuccessfulPurchaseCollected() override {
        return collected_;
    }
    // The item is shared and const, so subscribers may keep it but can't change it through this
    // pointer.
    void TriggerSuccessfulPurchaseCollected(std::shared_ptr<const IStoreItem<IStoreCustomData>> item) override {
        collected_.RaiseSafe(std::move(item));
    }

private:
    Core::Event<std::shared_ptr<const IStoreItem<IStoreCustomData>>> collected_;
};

}  // namespace Tovak::Application
