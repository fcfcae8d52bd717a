#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/contracts/IPurchaseResult.h"
#include "economy/contracts/IStoreItem.h"
#include "economy/contracts/IStoreViewModel.h"

namespace Tovak::Application {

// A catalogue item a test makes with its values.
class FakeStoreItem final : public IStoreItem {
public:
    FakeStoreItem(std::string id, float price, bool hasUnlockable = false)
        : id_(std::move(id)), price_(price), hasUnlockable_(hasUnlockable) {}
    const std::string& Id() const override { return id_; }
    bool HasUnlockable() const override { return hasUnlockable_; }
    float Price() const override { return price_; }

private:
    std::string id_;
    float price_;
    bool hasUnlockable_;
};

class FakePurchaseResult final : public IPurchaseResult {
public:
    const std::vector<Framework::InventoryItem>& Items() const override { return items; }
    std::vector<Framework::InventoryItem> items;
};

// Items a test puts in the catalogue; purchases are recorded and held until the test ends them (Finish).
class FakeStoreViewModel final : public IStoreViewModel {
public:
    struct PurchaseCall {
        std::string productId;
        bool softCurrency;
        PurchaseCallback callback;
    };

    std::shared_ptr<const IStoreItem> GetStoreBundleItem(const std::string& productId) const override {
        const auto found = items.find(productId);
        return found == items.end() ? nullptr : found->second;
    }
    void Purchase(std::shared_ptr<const IStoreItem> item, bool softCurrency,
                  PurchaseCallback callback) override {
        purchases.push_back({item ? item->Id() : std::string(), softCurrency, std::move(callback)});
    }
    void OpenPopup(Framework::StoreType storeType, bool showRewardedVideo,
                   std::function<void()> onClosed) override {
        openings.push_back({storeType, showRewardedVideo});
        closings.push_back(std::move(onClosed));
    }
    // Ends the oldest purchase still held.
    void Finish(bool success,
                std::shared_ptr<const IPurchaseResult> result = std::make_shared<FakePurchaseResult>()) {
        PurchaseCall call = std::move(purchases.at(finished++));
        call.callback(success, std::move(result));
    }

    std::map<std::string, std::shared_ptr<const IStoreItem>> items;
    std::vector<PurchaseCall> purchases;
    // The tab and rewarded-video flag of each opening of the store.
    std::vector<std::pair<Framework::StoreType, bool>> openings;
    // The callback of each opening, empty when none was given; the test runs it to close the store.
    std::vector<std::function<void()>> closings;
    std::size_t finished = 0;
};

}  // namespace Tovak::Application
