#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/store/StoreAnalytics.h"
#include "framework/AService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Api {
class PurchaseValidationItem;
class StoreItem;
class StoreResponse;
class StoreTimedLimit;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IAudioService;
class IFileStorage;
class IInventoryViewModel;
class IPlayerService;
class ITransparentLoadingScreenService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IStoreApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ConsumableReceiptValidator;
class ICrmTriggerService;
class IInAppService;
class IPurchaseService;
class PurchaseJournal;
class SubscriptionReceiptValidator;
struct PurchaseReceipt;
struct StoreQueuedProduct;

// The session's store: the server's catalogue and the store's own list, the platform store's start, the
// store screen's opening, purchases with coins (validated by the server) and with real money (bought on the
// platform, validated by the server), restores, and the questions of the store screen. The client grants
// nothing itself: the server's answer names what a purchase gave. Every reported real-money purchase is
// journalled before its validation and confirmed to the platform only once the server has settled it; one
// the server has not answered completes at a later start. Main thread only.
class StoreService final : public Framework::AService, public IStoreService, public IStoreViewModel {
public:
    using Interfaces = Di::Interfaces<IStoreService, IStoreViewModel>;
    using Dependencies =
        Di::Dependencies<IInAppService, Framework::IPlayerService, Framework::IInventoryViewModel,
                         Framework::IAudioService, Framework::ITransparentLoadingScreenService, ICrmTriggerService,
                         IPurchaseService, Net::IStoreApiService, Framework::IFileStorage>;

    static constexpr std::string_view LoadingText = "Please Wait...";
    static constexpr std::string_view KeptTitle = "Attention";
    static constexpr std::string_view KeptText =
        "Your purchase could not be confirmed yet. It will be completed the next time you start the game.";
    static constexpr std::string_view KeptButton = "OK";
    // The catalogue's time-out, attempts and the pause between them.
    static constexpr double CatalogSeconds = 6;
    static constexpr int CatalogAttempts = 3;
    static constexpr double CatalogRetrySeconds = 1;
    // Frames after the platform store's start before the journal's purchases are looked at: the platform's
    // own reports of them, with their receipts as it holds them now, come first.
    static constexpr int JournalFrames = 2;

    StoreService(std::shared_ptr<IInAppService> inApp, std::shared_ptr<Framework::IPlayerService> player,
                 std::shared_ptr<Framework::IInventoryViewModel> inventory,
                 std::shared_ptr<Framework::IAudioService> audio,
                 std::shared_ptr<Framework::ITransparentLoadingScreenService> loadingScreen,
                 std::shared_ptr<ICrmTriggerService> crmTriggers, std::shared_ptr<IPurchaseService> purchases,
                 std::shared_ptr<Net::IStoreApiService> storeApi, std::shared_ptr<Framework::IFileStorage> files);
    ~StoreService() override;

    void Dispose() override;

    // IStoreService
    void InitializeStore(std::function<void(bool)> resultCallback) override;
    Rx::Observable<Rx::Unit> GetCatalogItems() override;

    // IStoreViewModel
    Core::Event<std::shared_ptr<const IPurchaseResult>>& PendingPurchaseCompleted() override {
        return pendingPurchaseCompleted_;
    }
    PurchaseResultHandler& PurchaseCompleted() override { return purchaseCompleted_; }
    Core::Event<Framework::StoreType, bool>& OnOpen() override { return onOpen_; }
    Core::Event<>& OnInitialized() override { return onInitialized_; }
    Core::Event<>& OnCatalogInitialized() override { return onCatalogInitialized_; }
    bool IsCatalogInitialized() const override { return catalogItems_.has_value(); }
    bool IsPurchaseInProgress() const override { return isPurchaseInProgress_; }
    bool IsInAppPurchaseInProgress() const override { return isInAppPurchaseInProgress_; }
    bool IsRestorePurchaseInProgress() const override { return isRestorePurchaseInProgress_; }
    const std::string& CatalogName() const override { return catalogName_; }
    bool IsRestorePurchasesSupported() const override;
    std::shared_ptr<const IStoreItem<IStoreItemData>> ItemScrollTo() const override { return itemScrollTo_; }
    void SetItemScrollTo(std::shared_ptr<const IStoreItem<IStoreItemData>> item) override {
        itemScrollTo_ = std::move(item);
    }
    void OpenPopup(Framework::StoreType storeType, bool activateRewardedVideoOffer,
                   std::function<void(bool)> resultCallback) override;
    void Purchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, bool isSoftCurrency,
                  PurchaseCallback resultCallback) override;
    bool HasOfferIndividualPurchaseLimit(const std::string& id) const override;
    bool HasOfferGlobalPurchaseLimit(const std::string& id) const override;
    bool IsBundleAvailable(const std::string& id) const override;
    bool GetSale() const override;
    bool GetSaleByStoreType(Framework::StoreType storeType) const override;
    void RestorePurchases() override;
    Rx::Observable<Rx::Unit> GetStoreOffersLimits() override;
    const Api::StoreTimedLimit* GetStoreOfferItemLimit(const std::string& id) const override;
    std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>> GetStoreOfferItem(const std::string& id) const override;
    std::shared_ptr<IStoreItem<IStoreOfferItemData>> GetStoreBundleItem(const std::string& id) const override;
    std::vector<std::shared_ptr<IStoreItem<IStoreOfferItemData>>> GetStoreBundleItems() const override;
    std::shared_ptr<IStoreItem<IStoreItemData>> GetStoreItem(const std::string& id, Api::ItemId currency) const override;
    std::optional<std::string> GetLocalizedPrice(const std::string& productId) const override;

    const StoreAnalytics& Analytics() const { return analytics_; }

private:
    using Catalog = std::map<std::string, std::shared_ptr<Api::StoreItem>>;

    // The purchase under way through Purchase.
    struct CurrentPurchase {
        std::shared_ptr<const IStoreItem<IStoreCustomData>> item;
        PurchaseCallback callback;
    };

    // The catalogue items, duplicates after the first of an id dropped with one error line.
    static std::pair<Catalog, std::vector<std::string>> Keyed(const Api::StoreResponse& response);
    // The store's own list: 6 s, three attempts 1 s apart, then "GetStoreItems error:"; completes either way.
    Rx::Observable<Rx::Unit> LoadStoreItems();
    void ApplyStoreItems(const Api::StoreResponse& response);
    std::shared_ptr<const Api::StoreItem> CatalogItem(const std::string& id, bool offerLookup) const;
    // With the loading screen shown in between.
    void OpenStore(Framework::StoreType storeType, bool activateRewardedVideoOffer,
                   std::function<void(bool)> resultCallback);

    void SoftPurchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, PurchaseCallback resultCallback);
    void RealMoneyPurchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, PurchaseCallback resultCallback);
    // Journals the platform's report and queues it in its validator.
    std::shared_ptr<StoreQueuedProduct> Queue(const Purchasing::Product& product, const PurchaseReceipt& receipt,
                                              bool pending, bool restored);
    void Validate(const std::shared_ptr<StoreQueuedProduct>& product);
    // The subscriptions held when the platform store starts, validated before OnInitialized is raised.
    void ValidateAtInitialization(std::function<void(bool)> resultCallback);
    void ValidateJournal();
    void OnPendingReport(const Purchasing::Product& product, const PurchaseReceipt& receipt);
    void OnValidated(const std::shared_ptr<StoreQueuedProduct>& product);
    void OnValidationFailed(const std::shared_ptr<StoreQueuedProduct>& product);
    void EndPurchase(bool success, std::shared_ptr<const IPurchaseResult> result);
    void OnRestoreComplete(bool success);
    void ShowValidationError(const std::string& itemId, const std::string& transactionId);
    void ShowKept();
    void ShowLoading(bool active);
    void ClearPurchaseFlags();
    bool IsAnyValidatorValidating() const;
    void AddPurchaseCount(const std::string& id);
    void Show(Rx::Observable<Rx::Unit> popUp, std::function<void()> onClosed = {});

    std::shared_ptr<IInAppService> inApp_;
    std::shared_ptr<Framework::IPlayerService> player_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    std::shared_ptr<Framework::IAudioService> audio_;
    std::shared_ptr<Framework::ITransparentLoadingScreenService> loadingScreen_;
    std::shared_ptr<ICrmTriggerService> crmTriggers_;
    std::shared_ptr<IPurchaseService> purchases_;
    std::shared_ptr<Net::IStoreApiService> storeApi_;
    std::shared_ptr<PurchaseJournal> journal_;
    std::unique_ptr<ConsumableReceiptValidator> consumableValidator_;
    std::unique_ptr<SubscriptionReceiptValidator> subscriptionValidator_;
    StoreAnalytics analytics_;

    bool isPurchaseInProgress_ = false;
    bool isInAppPurchaseInProgress_ = false;
    bool isRestorePurchaseInProgress_ = false;
    std::shared_ptr<const IStoreItem<IStoreItemData>> itemScrollTo_;
    std::string catalogName_;
    std::optional<Catalog> catalogItems_;
    std::vector<std::string> catalogOrder_;
    Catalog storeItemSettings_;
    std::optional<std::map<std::string, std::shared_ptr<Api::StoreTimedLimit>>> purchaseLimits_;
    std::optional<CurrentPurchase> current_;

    Core::Event<std::shared_ptr<const IPurchaseResult>> pendingPurchaseCompleted_;
    PurchaseResultHandler purchaseCompleted_;
    Core::Event<Framework::StoreType, bool> onOpen_;
    Core::Event<> onInitialized_;
    Core::Event<> onCatalogInitialized_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
