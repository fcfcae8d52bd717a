#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IStoreItem.h"
#include "framework/contracts/StoreType.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Api {
class StoreTimedLimit;
}  // namespace Tovak::Api

namespace Tovak::Application {

class IPurchaseResult;

// The store as screens and services see it: its items by product id, its purchase state, and buying.
class IStoreViewModel {
public:
    using PurchaseCallback = std::function<void(bool success, std::shared_ptr<const IPurchaseResult> result)>;
    using PurchaseResultHandler = Core::Event<bool, std::shared_ptr<const IPurchaseResult>>;

    virtual ~IStoreViewModel() = default;

    // A purchase left unfinished at an earlier run has been validated.
    virtual Core::Event<std::shared_ptr<const IPurchaseResult>>& PendingPurchaseCompleted() = 0;
    // Every purchase that started ends here once (a refused call does not start).
    virtual PurchaseResultHandler& PurchaseCompleted() = 0;
    // The store is to be shown on the tab, with or without the rewarded-video offer.
    virtual Core::Event<Framework::StoreType, bool>& OnOpen() = 0;
    virtual Core::Event<>& OnInitialized() = 0;
    virtual Core::Event<>& OnCatalogInitialized() = 0;
    virtual bool IsCatalogInitialized() const = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    virtual bool IsInAppPurchaseInProgress() const = 0;
    virtual bool IsRestorePurchaseInProgress() const = 0;
    virtual const std::string& CatalogName() const = 0;
    virtual bool IsRestorePurchasesSupported() const = 0;
    virtual std::shared_ptr<const IStoreItem<IStoreItemData>> ItemScrollTo() const = 0;
    virtual void SetItemScrollTo(std::shared_ptr<const IStoreItem<IStoreItemData>> item) = 0;
    // Opens the store on the tab; the callback (which may be empty) gets whether it opened.
    virtual void OpenPopup(Framework::StoreType storeType, bool activateRewardedVideoOffer,
                           std::function<void(bool)> resultCallback) = 0;
    // Buys the item, for coins or for real money. The callback gets the outcome once: also false at once
    // for a purchase refused while another runs or that the platform cannot start.
    virtual void Purchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, bool isSoftCurrency,
                          PurchaseCallback resultCallback) = 0;
    virtual bool HasOfferIndividualPurchaseLimit(const std::string& id) const = 0;
    virtual bool HasOfferGlobalPurchaseLimit(const std::string& id) const = 0;
    virtual bool IsBundleAvailable(const std::string& id) const = 0;
    virtual bool GetSale() const = 0;
    virtual bool GetSaleByStoreType(Framework::StoreType storeType) const = 0;
    virtual void RestorePurchases() = 0;
    virtual Rx::Observable<Rx::Unit> GetStoreOffersLimits() = 0;
    // Null when none is known.
    virtual const Api::StoreTimedLimit* GetStoreOfferItemLimit(const std::string& id) const = 0;
    // Each lookup makes a new record; null for an unknown id or before the catalogue has loaded.
    virtual std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>> GetStoreOfferItem(
        const std::string& id) const = 0;
    virtual std::shared_ptr<IStoreItem<IStoreOfferItemData>> GetStoreBundleItem(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<IStoreItem<IStoreOfferItemData>>> GetStoreBundleItems() const = 0;
    virtual std::shared_ptr<IStoreItem<IStoreItemData>> GetStoreItem(const std::string& id,
                                                                      Api::ItemId currency) const = 0;
    // The platform store's price text for the product ("$4.99", "0,99 €"); none when the platform does not
    // offer it. Real-money prices are shown only from here.
    virtual std::optional<std::string> GetLocalizedPrice(const std::string& productId) const = 0;
};

}  // namespace Tovak::Application
