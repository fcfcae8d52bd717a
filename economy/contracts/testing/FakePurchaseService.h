/*
 * Passes each collected purchase to the event's listeners and keeps it in a list for the test to
 * inspect.
 */
#pragma once

#include <memory>
#include <vector>

#include "economy/contracts/IPurchaseService.h"

namespace Tovak::Application {

// Raises the event as the hub does, and records the items.
class FakePurchaseService final : public IPurchaseService {
public:
    Core::Event<std::shared_ptr<const IStoreItem<IStoreCustomData>>>& OnSuccessfulPurchaseCollected() override {
        return collected;
    }
    void TriggerSuccessfulPurchaseCollected(std::shared_ptr<const IStoreItem<IStoreCustomData>> item) override {
        // Stored first, while item still holds its pointer: the next line moves it away. Listeners
        // can therefore already find the purchase in the list.
        triggered.push_back(item);
        collected.RaiseSafe(std::move(item));
    }

    Core::Event<std::shared_ptr<const IStoreItem<IStoreCustomData>>> collected;
    std::vector<std::shared_ptr<const IStoreItem<IStoreCustomData>>> triggered;
};

}  // namespace Tovak::Application
