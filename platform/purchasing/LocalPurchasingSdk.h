#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/engine/scene/Ref.h"
#include "platform/purchasing/IPurchasingSdk.h"
#include "platform/purchasing/ReceiptSigner.h"

namespace Tovak::Engine {
class World;
}

namespace Tovak::Purchasing {

class PurchaseSheetView;

// A product's entry in the local store's price table.
struct LocalPrice {
    std::string title;
    // Exact decimal text ("4.99").
    std::string localizedPrice;
    std::string isoCurrencyCode;
    // As shown ("$4.99").
    std::string localizedPriceString;
};

// A stand-in for Google Play that works offline: no money changes hands. Products are priced from the table
// it is given; others are unavailable. A purchase shows the purchase sheet over everything (or, made with
// Sheet::BuyAtOnce for headless runs, buys at once), then reports a Google Play form receipt whose purchase
// data is signed with a key made when the store is made (PublicKey gives it, for the back end that checks
// it). A reported purchase is written to "pending-purchases.json" in the data folder before it is reported
// and removed when confirmed; at the next start the ones left are signed again with that run's key and
// reported after Initialized. Nothing renews and nothing is restored.
class LocalPurchasingSdk final : public PurchasingEvents {
public:
    enum class Sheet { Shown, BuyAtOnce };

    static constexpr std::string_view PendingFile = "pending-purchases.json";
    static constexpr std::string_view PackageName = "vandrel.local";

    LocalPurchasingSdk(Engine::World& world, std::filesystem::path dataFolder,
                       std::map<std::string, LocalPrice, std::less<>> prices, Sheet sheet = Sheet::Shown);
    ~LocalPurchasingSdk() override;
    LocalPurchasingSdk(const LocalPurchasingSdk&) = delete;
    LocalPurchasingSdk& operator=(const LocalPurchasingSdk&) = delete;

    StoreKind Store() const override { return StoreKind::GooglePlay; }
    void Initialize(std::vector<ProductDefinition> products) override;
    std::vector<Product> Products() const override;
    std::optional<Product> FindProduct(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions() override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(const Product&) const override { return std::nullopt; }
    std::string LastStoreSpecificPurchaseErrorCode() const override { return lastErrorCode_; }
    std::string LastPurchaseFailureDescription() const override { return lastFailure_; }

    // Base64 of the DER form of the key that signs this run's receipts.
    const std::string& PublicKey() const { return signer_.PublicKey(); }
    // The sheet on screen, or null.
    PurchaseSheetView* Showing() const { return showing_.Get(); }

private:
    Product Described(const ProductDefinition& definition) const;
    void Buy(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason, std::string description);
    // The receipt of a purchase, its data signed with this run's key.
    std::string Receipt(const std::string& transactionId, const std::string& json) const;
    std::vector<Product> LoadPending() const;
    void SavePending() const;

    Engine::World& world_;
    std::filesystem::path dataFolder_;
    std::map<std::string, LocalPrice, std::less<>> prices_;
    Sheet sheet_;
    ReceiptSigner signer_;
    bool initialized_ = false;
    std::vector<ProductDefinition> definitions_;
    // Reported and not yet confirmed, in the order they were reported.
    std::vector<Product> pending_;
    std::string lastErrorCode_;
    std::string lastFailure_;
    Engine::Ref<PurchaseSheetView> showing_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Purchasing
