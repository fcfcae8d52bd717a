/*
 * Presents a store whose products can be looked up while its status getters stay at fixed answers.
 * The lookups read the catalogue that Initialize builds; the status getters are constants and do
 * not follow it, so they read the same before and after. Besides the catalogue, the only state
 * that calls change is the item to scroll to, which is kept for whoever asks next.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/AService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
// A forward declaration is enough for the shared pointers below; code that reads a product's
// fields has to include the protobuf header itself.
class StoreItem;
}  // namespace Tovak::Api

namespace Tovak::Mock {

// The store of compositions without a store server: a fixed catalogue of 32 products built at
// initialisation, read through the store-item reader on every lookup. It never sells anything: a purchase
// answers false, and the catalogue never reports itself loaded, so what waits for it (the sale banner)
// stays hidden. OpenPopup raises OnOpen for the store pop-up; no other event is raised.
class MockStoreService final : public Framework::AService,
                               public Application::IStoreService,
                               public Application::IStoreViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockStoreService"};
    using Interfaces = Di::Interfaces<Application::IStoreService, Application::IStoreViewModel>;

    void Initialize() override;

    // Builds the catalogue again; the callback is not called.
    void InitializeStore(std::function<void(bool)> resultCallback) override;
    // Never delivers and never ends.
    Rx::Observable<Rx::Unit> GetCatalogItems() override;

    // Offered for subscription only: no purchase is ever left pending here.
    Core::Event<std::shared_ptr<const Application::IPurchaseResult>>& PendingPurchaseCompleted() override {
        return pendingPurchaseCompleted_;
    }
    // Purchase does not raise this either; its outcome goes to the callback alone.
    PurchaseResultHandler& PurchaseCompleted() override { return purchaseCompleted_; }
    Core::Event<Framework::StoreType, bool>& OnOpen() override { return onOpen_; }
    // Not raised even when Initialize has run, so a subscriber must not rely on it to learn that
    // the catalogue can be read.
    Core::Event<>& OnInitialized() override { return onInitialized_; }
    Core::Event<>& OnCatalogInitialized() override { return onCatalogInitialized_; }
    // Remains false although the list is filled; code that checks it first will not go on to the
    // lookups.
    bool IsCatalogInitialized() const override { return false; }
    bool IsPurchaseInProgress() const override { return false; }
    bool IsInAppPurchaseInProgress() const override { return false; }
    bool IsRestorePurchaseInProgress() const override { return false; }
    const std::string& CatalogName() const override { return catalogName_; }
    bool IsRestorePurchasesSupported() const override { return false; }
    // Null until an item is set. Reading does not clear it, so the same item is returned until
    // SetItemScrollTo replaces it or passes null.
    std::shared_ptr<const Application::IStoreItem<Application::IStoreItemData>> ItemScrollTo()
        const override {
        return itemScrollTo_;
    }
    void SetItemScrollTo(
        std::shared_ptr<const Application::IStoreItem<Application::IStoreItemData>> item) override {
        itemScrollTo_ = std::move(item);
    }
    void OpenPopup(Framework::StoreType storeType, bool activateRewardedVideoOffer,
                   std::function<void(bool)> resultCallback) override;
    void Purchase(std::shared_ptr<const Application::IStoreItem<Application::IStoreCustomData>> item,
                  bool isSoftCurrency, PurchaseCallback resultCallback) override;
    bool HasOfferIndividualPurchaseLimit(const std::string&) const override { return false; }
    bool HasOfferGlobalPurchaseLimit(const std::string&) const override { return false; }
    // True for any id, even one that is not in the catalogue.
    bool IsBundleAvailable(const std::string&) const override { return true; }
    bool GetSale() const override { return true; }
    // Offers is the one store type without a sale, while GetSale reports a sale for the store as a
    // whole.
    bool GetSaleByStoreType(Framework::StoreType storeType) const override {
        return storeType != Framework::StoreType::Offers;
    }
    void RestorePurchases() override;
    Rx::Observable<Rx::Unit> GetStoreOffersLimits() override { return Rx::Observable<>::ReturnUnit(); }
    // Null means that no limit record exists, which agrees with the two limit tests above
    // answering false; callers must check before dereferencing.
    const Api::StoreTimedLimit* GetStoreOfferItemLimit(const std::string&) const override { return nullptr; }
    std::shared_ptr<Application::IStoreItem<Application::IStoreStarterPackOfferData>> GetStoreOfferItem(
        const std::string& id) const override;
    std::shared_ptr<Application::IStoreItem<Application::IStoreOfferItemData>> GetStoreBundleItem(
        const std::string& id) const override;
    std::vector<std::shared_ptr<Application::IStoreItem<Application::IStoreOfferItemData>>>
    GetStoreBundleItems() const override;
    std::shared_ptr<Application::IStoreItem<Application::IStoreItemData>> GetStoreItem(
        const std::string& id, Api::ItemId currency) const override;
    // No platform store prices the canned products.
    std::optional<std::string> GetLocalizedPrice(const std::string&) const override { return std::nullopt; }

    // Not part of either interface, so it needs the concrete type. The reference follows the
    // member: after InitializeStore it shows the new list, and iterators taken earlier are
    // invalid.
    const std::vector<std::shared_ptr<const Api::StoreItem>>& Catalog() const { return catalog_; }

private:
    std::shared_ptr<const Api::StoreItem> Find(const std::string& id) const;

    // Empty until Initialize. Readers share ownership of the items, so those stay alive when the
    // list is rebuilt.
    std::vector<std::shared_ptr<const Api::StoreItem>> catalog_;
    std::string catalogName_ = "Tier 3";
    std::shared_ptr<const Application::IStoreItem<Application::IStoreItemData>> itemScrollTo_;
    Core::Event<std::shared_ptr<const Application::IPurchaseResult>> pendingPurchaseCompleted_;
    PurchaseResultHandler purchaseCompleted_;
    // The one event this class raises, from OpenPopup.
    Core::Event<Framework::StoreType, bool> onOpen_;
    Core::Event<> onInitialized_;
    Core::Event<> onCatalogInitialized_;
};

}  // namespace Tovak::Mock
