/*
 * Connects the platform store's events to the handlers that callers pass in. InitializeStore
 * registers the catalogue, and the SDK's answer opens the way for Purchase. Purchase and Restore
 * each store their handlers, raise an in-progress flag and call the SDK; the outcome comes back
 * later through OnProcessPurchase, OnPurchaseFailed or OnTransactionsRestored, which lower the
 * flag before calling a handler. One set of handler fields serves all of these flows, so starting
 * one replaces or clears what another left there. A delivered purchase is finished only by a later
 * call to ConfirmPendingPurchase.
 */
#include "economy/store/InAppService.h"

#include <fmt/format.h>

#include <utility>

#include "economy/contracts/store/PurchaseReceipt.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/store/StoreAnalytics.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/FrameLoop.h"
#include "protocol/StorePrice.h"
#include "protocol/common/StoreItem.pb.h"

namespace Tovak::Application {

using Purchasing::PurchaseFailureReason;

namespace {

// Every type but Subscription reads as "Consumable", which fits the two kinds that InitializeStore
// registers.
std::string TypeName(Purchasing::ProductType type) {
    return type == Purchasing::ProductType::Subscription ? "Subscription" : "Consumable";
}

}  // namespace

InAppService::InAppService(std::shared_ptr<Purchasing::IPurchasingSdk> sdk) : sdk_(std::move(sdk)) {
    // The two initialisation reports are handled at once, inside the SDK's own call; only the
    // three purchase reports below are posted.
    connections_.push_back(sdk_->Initialized().Connect([this] { OnInitialized(); }));
    connections_.push_back(sdk_->InitializeFailed().Connect(
        [this](Purchasing::InitializationFailureReason reason, const std::string& message) {
            OnInitializeFailed(reason, message);
        }));
    // The reports that change the purchase state are handled one frame after they arrive.
    connections_.push_back(sdk_->ProcessPurchase().Connect([this](const Purchasing::Product& product) {
        // The lambda copies the product, because the reference is only good for the length of the
        // event call and the work runs later. The posting also means that a report raised inside
        // InitiatePurchase is handled after Purchase has returned.
        Core::PostToMainThread(alive_.Token(), [this, product] { OnProcessPurchase(product); });
    }));
    connections_.push_back(
        sdk_->PurchaseFailed().Connect([this](const Purchasing::Product& product, PurchaseFailureReason reason) {
            Framework::Log::Warn("OnPurchaseFailed: " + product.id);
            Core::PostToMainThread(alive_.Token(), [this, product, reason] { OnPurchaseFailed(product, reason); });
        }));
    connections_.push_back(sdk_->TransactionsRestored().Connect([this](bool success, const std::string& text) {
        Core::PostToMainThread(alive_.Token(), [this, success, text] { OnTransactionsRestored(success, text); });
    }));
}

// Killing the token first marks the service dead for the posted work tied to it, which captures a
// plain this. The members then go in reverse order of declaration, so connections_ is destroyed
// while sdk_ still exists.
InAppService::~InAppService() { alive_.Kill(); }

std::vector<Purchasing::SubscriptionInfo> InAppService::GetSubscriptions() const {
    std::vector<Purchasing::SubscriptionInfo> subscriptions;
    // The map holds one entry per product id, so the list has no duplicates and comes in the order
    // of the ids.
    for (const auto& [id, info] : subscriptions_) {
        subscriptions.push_back(info);
    }
    return subscriptions;
}

std::optional<Purchasing::Product> InAppService::GetProduct(const std::string& id) const {
    return sdk_->FindProduct(id);
}

// Gives "0.00" both for an id outside the catalogue and for an item whose price is not in real
// money, so a caller can't tell the two apart from the text. The analytics calls in this class
// rely on getting a text for any id.
std::string InAppService::GetRealMoneyPrice(const std::string& id) const {
    const auto found = catalogItems_.find(id);
    if (found == catalogItems_.end() || found->second->price().item_id() != Api::RealMoney) {
        return "0.00";
    }
    return Api::StorePrice::ToDecimalText(found->second->price().amount());
}

// Dropping the purchase handler here means that a later report is not passed to the caller of a
// purchase already settled. The handler for pending purchases stays, so it goes on receiving
// reports until Purchase or Restore clears it.
void InAppService::ConfirmPendingPurchase(const Purchasing::Product& product) {
    sdk_->ConfirmPendingPurchase(product);
    purchaseCallback_ = nullptr;
}

bool InAppService::IsRestorePurchasesSupported() const {
    return sdk_->Store() == Purchasing::StoreKind::AppleAppStore;
}

// Must come before Purchase, which refuses while isStoreInitialized_ is false. Calling it again
// replaces the catalogue and both handlers and closes the store until the SDK answers, but keeps
// the subscriptions already collected.
void InAppService::InitializeStore(std::map<std::string, std::shared_ptr<const Api::StoreItem>> catalogItems,
                                   std::function<void(bool)> resultCallback, PurchaseHandler pendingResultCallback) {
    Framework::Log::Info("InitializeStore");
    initResultCallback_ = std::move(resultCallback);
    pendingPurchaseCallback_ = std::move(pendingResultCallback);
    isStoreInitialized_ = false;
    // The catalogue and handlers are in place before the SDK is asked to initialise, so even an
    // answer given inside that call finds them.
    catalogItems_ = std::move(catalogItems);
    std::vector<Purchasing::ProductDefinition> products;
    for (const auto& [id, item] : catalogItems_) {
        // The kind of product is decided by its id alone, not by the catalogue item.
        products.push_back({id, StoreConfig::IsSubscriptionPurchase(id) ? Purchasing::ProductType::Subscription
                                                                         : Purchasing::ProductType::Consumable});
    }
    sdk_->Initialize(std::move(products));
}

void InAppService::OnInitialized() {
    std::string text = "STORE: Available items:\n";
    for (const Purchasing::Product& product : sdk_->Products()) {
        // An unavailable product is left out of the listing and its subscription is not
        // registered, but it does not make the initialisation fail. This is also why the listing
        // below can print a fixed "True" for availability.
        if (!product.availableToPurchase) {
            Framework::Log::Warn("Product '" + product.id + "' is unavailable.");
            continue;
        }
        text += fmt::format("{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}\n", product.id, product.id,
                            TypeName(product.type), "True", product.title, product.description,
                            product.isoCurrencyCode, product.localizedPrice, product.localizedPriceString,
                            product.transactionId);
        if (product.type == Purchasing::ProductType::Subscription) {
            RegisterSubscription(product);
        }
    }
    Framework::Log::Info(text);
    // Set before the handler runs, so the handler may call Purchase straight away.
    isStoreInitialized_ = true;
    if (initResultCallback_) {
        initResultCallback_(true);
    }
}

void InAppService::OnInitializeFailed(Purchasing::InitializationFailureReason reason, const std::string& message) {
    // The last text covers every reason other than the two tested; it only goes to the log, and
    // the caller just gets false.
    const char* why = reason == Purchasing::InitializationFailureReason::PurchasingUnavailable ? "Billing disabled!"
                      : reason == Purchasing::InitializationFailureReason::NoProductsAvailable
                          ? "No products available for purchase!"
                          : "Is your App correctly uploaded on the relevant publisher console?";
    Framework::Log::Error(fmt::format("InAppService::OnInitializeFailed({0}): {1} {2}", static_cast<int>(reason),
                                      message, why));
    isStoreInitialized_ = false;
    if (initResultCallback_) {
        initResultCallback_(false);
    }
}

// Called both for the products found at initialisation and for each reported subscription
// purchase, so the same product may come several times. A product without a receipt, or one the
// SDK gives no subscription data for, leaves the map as it was.
void InAppService::RegisterSubscription(const Purchasing::Product& product) {
    if (!product.HasReceipt()) {
        return;
    }
    const std::optional<Purchasing::SubscriptionInfo> info = sdk_->GetSubscriptionInfo(product);
    if (!info) {
        return;
    }
    const auto found = subscriptions_.find(product.id);
    // The latest expiry wins. With 1 March stored, a receipt ending 1 February is ignored and one
    // ending 1 April replaces it; an equal date keeps the stored entry.
    if (found == subscriptions_.end() || found->second.expireDate < info->expireDate) {
        subscriptions_[product.id] = *info;
    }
}

// False means that nothing was started: the error handler is not called and the handlers of a
// running operation are untouched. True only means that the request went to the platform; the
// result comes through one of the two handlers.
bool InAppService::Purchase(const std::string& id, PurchaseHandler purchaseCallback,
                            std::function<void(PurchaseFailureReason)> errorCallback) {
    Framework::Log::Debug("Purchase(): " + id);
    if (purchaseInProgress_) {
        Framework::Log::Error("Please wait, purchase is in progress.");
        return false;
    }
    if (restoreInProgress_) {
        Framework::Log::Error("Please wait, Restore Purchases are in progress.");
        return false;
    }
    if (!isStoreInitialized_) {
        Framework::Log::Error("Purchasing is not initialized.");
        return false;
    }
    const std::optional<Purchasing::Product> product = sdk_->FindProduct(id);
    if (!product || !product->availableToPurchase) {
        Framework::Log::Error("No product with id='" + id + "'");
        return false;
    }
    // The flag and handlers are set before the SDK call, so that its report meets the new state.
    // Clearing the pending handler sends the reports that follow to this purchase's handler alone.
    purchaseInProgress_ = true;
    restoreCallback_ = nullptr;
    pendingPurchaseCallback_ = nullptr;
    errorCallback_ = std::move(errorCallback);
    purchaseCallback_ = std::move(purchaseCallback);
    sdk_->InitiatePurchase(id);
    StoreAnalytics::SendPlatformTransactionStart(id, GetRealMoneyPrice(id));
    return true;
}

// Receives new purchases, restored ones and those left pending from an earlier run alike; which
// handlers are set decides who gets them.
void InAppService::OnProcessPurchase(const Purchasing::Product& product) {
    const PurchaseReceipt receipt = PurchaseReceipt::Read(product.receipt);
    Framework::Log::Info("InAppService::ProcessPurchase(): " + product.id +
                         ", transactionID = " + product.transactionId);
    // Sent before the handlers run, since one that calls Purchase clears pendingPurchaseCallback_
    // and would change the pending mark.
    StoreAnalytics::SendPlatformTransactionConfirmed(product, GetRealMoneyPrice(product.id),
                                                     pendingPurchaseCallback_ != nullptr);
    if (product.type == Purchasing::ProductType::Subscription) {
        RegisterSubscription(product);
        Framework::Log::Info("Subscription:\n" + product.id);
    }
    // Lowered before the handlers are called, otherwise a handler that starts the next purchase
    // would be refused.
    purchaseInProgress_ = false;
    // Copies: a handler may start the next purchase, which replaces them.
    const PurchaseHandler purchase = purchaseCallback_;
    const PurchaseHandler pending = pendingPurchaseCallback_;
    // Without a handler nobody would confirm the purchase, so it is left unconfirmed.
    if (!purchase && !pending) {
        Framework::Log::Warn("No one waits for the purchase of '" + product.id + "': it stays pending on the platform");
        return;
    }
    if (purchase) {
        purchase(product, receipt);
    }
    // Both handlers can be set only when InitializeStore ran after a Purchase or Restore whose
    // handler is still stored; both then get the same product.
    if (pending) {
        pending(product, receipt);
    }
}

// A cancel is logged as information and any other reason as an error, but analytics and the error
// handler get both. For example, UserCancelled still reaches the handler and shows no popup.
void InAppService::OnPurchaseFailed(const Purchasing::Product& product, PurchaseFailureReason reason) {
    if (reason == PurchaseFailureReason::UserCancelled) {
        Framework::Log::Info("Reason: 'UserCancelled'");
    } else {
        Framework::Log::Error(fmt::format("Reason: '{0}', ErrorCode: '{1}', Description: '{2}'",
                                          Purchasing::ReasonName(reason), sdk_->LastStoreSpecificPurchaseErrorCode(),
                                          sdk_->LastPurchaseFailureDescription()));
    }
    StoreAnalytics::SendPlatformTransactionFailed(product.id, std::string(Purchasing::ReasonName(reason)),
                                                  pendingPurchaseCallback_ != nullptr);
    purchaseInProgress_ = false;
    if (errorCallback_) {
        // The copy keeps the running handler alive if it calls Purchase or Restore, which replace
        // errorCallback_.
        const auto error = errorCallback_;
        error(reason);
    }
    // The player who cancelled knows; a duplicate transaction is already bought.
    if (reason != PurchaseFailureReason::DuplicateTransaction && reason != PurchaseFailureReason::UserCancelled &&
        GenericPopUpViewModel) {
        GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::StorePurchaseItemError, {})
            .Subscribe()
            .AddTo(alive_.Token());
    }
}

// Restored purchases arrive one by one through OnProcessPurchase and go to purchaseCallback;
// completeCallback hears only how the restore as a whole ended. When the call is refused because
// something is in progress, neither handler is called.
void InAppService::Restore(PurchaseHandler purchaseCallback, std::function<void(bool)> completeCallback) {
    Framework::Log::Warn("InAppService::Restore()");
    if (purchaseInProgress_) {
        Framework::Log::Warn("Please wait, purchase is in progress.");
        return;
    }
    if (restoreInProgress_) {
        Framework::Log::Error("Please wait, Restore Purchases are in progress.");
        return;
    }
    restoreCallback_ = std::move(completeCallback);
    purchaseCallback_ = std::move(purchaseCallback);
    // Handlers left from an earlier purchase are dropped, so that they don't receive reports
    // belonging to the restore.
    errorCallback_ = nullptr;
    pendingPurchaseCallback_ = nullptr;
    restoreInProgress_ = true;
    sdk_->RestoreTransactions();
}

void InAppService::OnTransactionsRestored(bool success, const std::string& text) {
    Framework::Log::Warn(fmt::format("InAppService::OnTransactionsRestored(): {0} / {1}", success ? "True" : "False",
                                     text));
    StoreAnalytics::SendPurchasesRestored(success);
    // Lowered before the handler runs, so it may start a purchase or another restore.
    restoreInProgress_ = false;
    if (restoreCallback_) {
        const auto restored = restoreCallback_;
        restored(success);
    }
}

}  // namespace Tovak::Application
