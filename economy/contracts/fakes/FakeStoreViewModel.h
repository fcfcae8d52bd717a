#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"

namespace Tovak::Application {

// A catalogue item a test makes with its values.
class FakeStoreItem final : public IStoreItem {
public:
    FakeStoreItem(std::string id, float price) : id_(std::move(id)), price_(price) {}
    const std::string& Id() const override { return id_; }
    bool HasUnlockable() const override { return false; }
    float Price() const override { return price_; }

private:
    std::string id_;
    float price_;
};

class FakePurchaseResult final : public IPurchaseResult {
public:
    const std::vector<Framework::InventoryItem>& Items() const override { return items; }
    std::vector<Framework::InventoryItem> items;
};

// Items a test puts in the catalogue; openings and purchases are recorded, and purchases held until the test
// ends them (Finish). An opening's callback is the test's to call.
class FakeStoreViewModel final : public IStoreViewModel {
public:
    struct OpenCall {
        StoreType type;
        bool activateRewardedVideoOffer;
        OpenCallback callback;
    };
    struct PurchaseCall {
        std::string productId;
        bool softCurrency;
        PurchaseCallback callback;
    };

    std::shared_ptr<const IStoreItem> GetStoreBundleItem(const std::string& productId) const override {
        const auto found = items.find(productId);
        return found == items.end() ? nullptr : found->second;
    }
    void OpenPopup(StoreType type, bool activateRewardedVideoOffer, OpenCallback callback) override {
        opened.push_back({type, activateRewardedVideoOffer, std::move(callback)});
    }
    void Purchase(std::shared_ptr<const IStoreItem> item, bool softCurrency,
                  PurchaseCallback callback) override {
        purchases.push_back({item ? item->Id() : std::string(), softCurrency, std::move(callback)});
    }
    // Ends the oldest purchase still held.
    void Finish(bool success,
                std::shared_ptr<const IPurchaseResult> result = std::make_shared<FakePurchaseResult>()) {
        PurchaseCall call = std::move(purchases.at(finished++));
        call.callback(success, std::move(result));
    }

    std::map<std::string, std::shared_ptr<const IStoreItem>> items;
    std::vector<OpenCall> opened;
    std::vector<PurchaseCall> purchases;
    std::size_t finished = 0;
};

}  // namespace Tovak::Application
