/*
 * Runs a purchase from the buyer's tap to its reported end, along two paths. A coin purchase is
 * one server request, whose answer ends it. A real-money purchase goes to the platform, and its
 * receipt then passes through Queue, which journals it and hands it to a validator, and Validate,
 * whose outcome lands in OnValidated or OnValidationFailed. Pending and restored purchases join
 * that second path at Queue, told apart by two flags on the queued product. The purchase under way
 * lives in current_, guarded by the in-progress flags, and callbacks check a liveness token before
 * they touch the service.
 */
#include <fmt/format.h>

#include <utility>

#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/IInAppService.h"
#include "economy/contracts/IPurchaseService.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/store/ConsumableReceiptValidator.h"
#include "economy/store/PurchaseJournal.h"
#include "economy/store/PurchaseResult.h"
#include "economy/store/StoreQueuedProduct.h"
#include "economy/store/StoreService.h"
#include "framework/Config.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/logging/Log.h"
#include "net/IStoreApiService.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/VirtualCurrencyPurchaseRequest.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/StoreItem.pb.h"

// Purchases with coins and with real money, their validation, the purchases the platform or the journal
// hand back at a start, and restores.
namespace Tovak::Application {

namespace {

// Builds the result that listeners get from the items the validation left on the product. A
// purchase with the outcome ValidatedBefore has no items named by the server, so its result
// carries none either.
std::shared_ptr<PurchaseResult> ResultOf(const StoreQueuedProduct& product) {
    auto result = std::make_shared<PurchaseResult>();
    result->ProceedPurchases(product.Product.id, product.Items, product.Receipt.TransactionID);
    return result;
}

}  // namespace

// Purchase and RestorePurchases both ask this before they start, so a validation under way holds
// off either. Once Dispose has dropped the validators it answers true, which makes both refuse.
bool StoreService::IsAnyValidatorValidating() const {
    // A disposed store has no validators and starts nothing.
    return !consumableValidator_ || !subscriptionValidator_ || consumableValidator_->IsValidating() ||
           subscriptionValidator_->IsValidating();
}

// The loading screen is optional, so without one this does nothing. The text is set before the
// screen is switched on, so that it does not appear with an older text.
void StoreService::ShowLoading(bool active) {
    if (!loadingScreen_) {
        return;
    }
    if (active) {
        loadingScreen_->SetLoadingText(std::string(LoadingText));
    }
    loadingScreen_->SetLoadingScreenActive(active);
}

// Ends the purchase flags only. The restore flag has its own life and is cleared where a restore
// ends.
void StoreService::ClearPurchaseFlags() {
    isPurchaseInProgress_ = false;
    isInAppPurchaseInProgress_ = false;
}

// Raises the count in the loaded store list, so that it is right before the server is asked again:
// a count of 2 becomes 3 here, and the next ApplyStoreItems replaces it with the server's number.
// An id the list does not hold is ignored.
void StoreService::AddPurchaseCount(const std::string& id) {
    const auto found = storeItemSettings_.find(id);
    if (found != storeItemSettings_.end()) {
        found->second->set_purchase_count(found->second->purchase_count() + 1);
    }
}

// The entrance for both kinds of purchase. The checks run in order and the first that matches
// gives the logged reason. A refusal reaches the caller's callback as false with a null result,
// and purchaseCompleted_ is not raised, since no purchase began.
void StoreService::Purchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item, bool isSoftCurrency,
                            PurchaseCallback resultCallback) {
    // Read with a fallback because the id is logged before the null check below.
    const std::string id = item ? item->Id() : std::string();
    Framework::Log::Debug(fmt::format("StoreService::Purchase(): id = {0}, isSoftCurrency = {1}", id,
                                      isSoftCurrency ? "True" : "False"));
    const char* refusal = nullptr;
    if (item == nullptr) {
        refusal = "There is no item to purchase";
    } else if (isPurchaseInProgress_) {
        refusal = "Please wait, purchase is in progress";
    } else if (isRestorePurchaseInProgress_) {
        refusal = "Please wait, Purchases are restoring.";
    } else if (IsAnyValidatorValidating()) {
        refusal = "Please wait, Purchases Validation is in progress.";
    }
    if (refusal != nullptr) {
        Framework::Log::Error(refusal);
        // A refused call starts no purchase, but its caller hears of it.
        if (resultCallback) {
            resultCallback(false, nullptr);
        }
        return;
    }
    if (isSoftCurrency) {
        SoftPurchase(std::move(item), std::move(resultCallback));
    } else {
        RealMoneyPurchase(std::move(item), std::move(resultCallback));
    }
}

// Closes the purchase in current_. It is moved out before anyone is told, so a listener that
// starts another purchase from the event fills an empty slot, and the callback called afterwards
// is still the one of the purchase that ended. Listeners of purchaseCompleted_ hear first, the
// caller second. Clear the in-progress flags before calling this, or such a listener is refused.
void StoreService::EndPurchase(bool success, std::shared_ptr<const IPurchaseResult> result) {
    std::optional<CurrentPurchase> ended = std::exchange(current_, std::nullopt);
    purchaseCompleted_.RaiseSafe(success, result);
    if (ended && ended->callback) {
        ended->callback(success, result);
    }
}

void StoreService::SoftPurchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item,
                                PurchaseCallback resultCallback) {
    std::int32_t price = 0;
    // Reading the price can throw. Nothing has been recorded yet at this point, so the caller's
    // callback is told directly and there is no state to undo.
    try {
        price = item->CoinsPrice();
    } catch (const std::exception& error) {
        Framework::Log::Error(error.what());
        if (resultCallback) {
            resultCallback(false, nullptr);
        }
        return;
    }
    // Set before the balance check, so that a lack of coins ends through EndPurchase and reaches
    // both the event and the caller. No request is sent in that case.
    current_ = CurrentPurchase{item, std::move(resultCallback)};
    if (!inventory_->IsEnoughCoins(price)) {
        isPurchaseInProgress_ = false;
        EndPurchase(false, nullptr);
        return;
    }
    isPurchaseInProgress_ = true;
    // Stays true in the log context until the next opening of the store sets it back to false.
    Logging::GlobalContext::Set("store_purchase", true);
    // Drops what an earlier purchase left, because the payout of this one is known only from the
    // server's answer and is set there.
    analytics_.ClearPayoutAnalytics();
    Api::VirtualCurrencyPurchaseRequest request;
    request.set_purchase_item_id(item->Id());
    request.set_virtual_currency_type(Api::Coins);
    // The same value the balance was checked against: for a price of 300 the player must have
    // enough for 300, and 300 is what the request names.
    request.set_price(price);
    Framework::Log::Info("StoreService::Purchase(Backend Validator)");
    const Core::LivenessToken alive = alive_.Token();
    // Sent once: a purchase with coins is never sent again once it may have reached the server.
    storeApi_->RequestStorePurchaseItem(request)
        .Take(1)
        .Subscribe(
            [this, alive, item, price](const std::shared_ptr<Api::PurchaseValidationResponse>& answer) {
                if (!alive.IsAlive()) {
                    return;
                }
                // The items come from the server's answer, not from the catalogue entry. The
                // transaction id is empty, as no platform transaction stands behind a purchase
                // with coins.
                auto result = std::make_shared<PurchaseResult>();
                result->ProceedPurchases(
                    item->Id(), {answer->processed_items().begin(), answer->processed_items().end()}, std::nullopt);
                analytics_.SetPayoutAnalytics(result->GetPayout());
                AddPurchaseCount(item->Id());
                analytics_.SendSoftPurchaseAnalytics(item->Id(), price);
                // Cleared before EndPurchase, so that a listener may start the next purchase at
                // once. The triggers below run after the listeners and the caller have heard of
                // the success.
                isPurchaseInProgress_ = false;
                EndPurchase(true, result);
                if (crmTriggers_) {
                    crmTriggers_->TriggerCrmPopup(Api::store_item_purchased);
                }
                if (purchases_) {
                    purchases_->TriggerSuccessfulPurchaseCollected(item);
                }
            },
            [this, alive, item](std::exception_ptr error) {
                if (!alive.IsAlive()) {
                    return;
                }
                const std::string text = ReceiptValidator::TextOf(error);
                Framework::Log::Error("Purchase error: " + text);
                isPurchaseInProgress_ = false;
                EndPurchase(false, nullptr);
                StoreAnalytics::SendTransactionValidationError(item->Id(), text);
                if (GenericPopUpViewModel) {
                    Show(GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::StorePurchaseItemError,
                                                               {}));
                }
                // The server may have taken the coins all the same: show what it holds.
                inventory_->UpdateInventory(false).Subscribe().AddTo(alive);
            },
            [] {})
        .AddTo(*DisposeWithService);
}

void StoreService::RealMoneyPurchase(std::shared_ptr<const IStoreItem<IStoreCustomData>> item,
                                     PurchaseCallback resultCallback) {
    // The flags, the payout and current_ are all set before the platform is called, so that its
    // handlers find them in place however soon they run.
    ShowLoading(true);
    isPurchaseInProgress_ = true;
    isInAppPurchaseInProgress_ = true;
    analytics_.SetPayoutAnalytics(item->GetPayout());
    current_ = CurrentPurchase{item, std::move(resultCallback)};
    const Core::LivenessToken alive = alive_.Token();
    const bool started = inApp_->Purchase(
        item->Id(),
        [this, alive](const Purchasing::Product& product, const PurchaseReceipt& receipt) {
            if (alive.IsAlive()) {
                // Neither pending nor restored, so the outcome is handled as the purchase the
                // player is waiting for. The loading screen and the flags stay on through the
                // validation; OnValidated or OnValidationFailed takes them off.
                Validate(Queue(product, receipt, false, false));
            }
        },
        [this, alive](Purchasing::PurchaseFailureReason) {
            if (!alive.IsAlive()) {
                return;
            }
            Framework::Log::Warn("Purchase error");
            ShowLoading(false);
            ClearPurchaseFlags();
            EndPurchase(false, nullptr);
        });
    // The platform did not take the purchase at all. Its caller alone is told here;
    // purchaseCompleted_ is not raised, unlike when a started purchase fails.
    if (!started) {
        ShowLoading(false);
        ClearPurchaseFlags();
        std::optional<CurrentPurchase> refused = std::exchange(current_, std::nullopt);
        if (refused->callback) {
            refused->callback(false, nullptr);
        }
    }
}

// Records a paid purchase and gives it to the validator of its kind, without starting the
// validation: a caller may queue several and then call Validate once. It needs both validators,
// which Dispose drops, so platform callbacks must check their token before they come here. The two
// flags decide later which branch of OnValidated and OnValidationFailed the purchase takes.
std::shared_ptr<StoreQueuedProduct> StoreService::Queue(const Purchasing::Product& product,
                                                        const PurchaseReceipt& receipt, bool pending, bool restored) {
    auto queued = std::make_shared<StoreQueuedProduct>();
    queued->Product = product;
    queued->Receipt = receipt;
    queued->IsPendingPurchase = pending;
    queued->IsRestoredPurchase = restored;
    // Written down before anything is sent, so that nothing paid for is lost if the app stops now.
    journal_->Add(Framework::Config::PlayerId(), product);
    (queued->IsSubscription() ? static_cast<ReceiptValidator&>(*subscriptionValidator_)
                              : static_cast<ReceiptValidator&>(*consumableValidator_))
        .AddPurchase(queued);
    return queued;
}

// Starts the validator for the product's kind, or both when the product is null, which is how a
// batch queued beforehand is started. For a subscription only subscriptionValidator_ runs. The
// product just selects the validator; the handlers get whichever purchase ended.
void StoreService::Validate(const std::shared_ptr<StoreQueuedProduct>& product) {
    const Core::LivenessToken alive = alive_.Token();
    auto validated = [this, alive](const std::shared_ptr<StoreQueuedProduct>& done) {
        if (alive.IsAlive()) {
            OnValidated(done);
        }
    };
    auto failed = [this, alive](const std::shared_ptr<StoreQueuedProduct>& done) {
        if (alive.IsAlive()) {
            OnValidationFailed(done);
        }
    };
    // Each outcome is handled by what its purchase is, so that a purchase joining a running sequence is
    // handled as its own kind.
    if (product == nullptr || product->IsSubscription()) {
        subscriptionValidator_->ValidatePurchases(validated, failed);
    }
    if (product == nullptr || !product->IsSubscription()) {
        consumableValidator_->ValidatePurchases(validated, failed);
    }
}

// Used by InitializeStore when the subscription validator holds purchases but runs no sequence
// yet. The outcome also reports the platform's start: a success raises onInitialized_ and passes
// true, a failure passes false and does not raise the event.
void StoreService::ValidateAtInitialization(std::function<void(bool)> resultCallback) {
    const Core::LivenessToken alive = alive_.Token();
    subscriptionValidator_->ValidatePurchases(
        [this, alive, resultCallback](const std::shared_ptr<StoreQueuedProduct>& done) {
            if (!alive.IsAlive()) {
                return;
            }
            const std::shared_ptr<PurchaseResult> result = ResultOf(*done);
            if (!analytics_.IsPayoutAnalyticsSet()) {
                analytics_.SetPayoutAnalytics(result->GetPayout());
            }
            analytics_.SendTransactionConfirmed(done->Product.id, done->Receipt.TransactionID,
                                                done->Product.isoCurrencyCode, done->Product.localizedPrice,
                                                false);
            ShowLoading(false);
            ClearPurchaseFlags();
            if (crmTriggers_) {
                crmTriggers_->TriggerCrmPopup(Api::store_item_purchased);
            }
            onInitialized_.RaiseSafe();
            if (resultCallback) {
                resultCallback(true);
            }
        },
        [this, alive, resultCallback](const std::shared_ptr<StoreQueuedProduct>& done) {
            if (!alive.IsAlive()) {
                return;
            }
            Framework::Log::Warn("Validation error");
            ShowLoading(false);
            ClearPurchaseFlags();
            if (resultCallback) {
                resultCallback(false);
            }
            StoreAnalytics::SendTransactionValidationError(done->Product.id, done->ValidationError);
        });
}

// Takes a purchase the platform reports as unfinished. If the journal names another player as its
// buyer, it is neither queued nor validated: bought by player A and reported while B is logged in,
// it is left alone. A transaction the journal does not know is taken as the current player's, and
// Queue records it under that player.
void StoreService::OnPendingReport(const Purchasing::Product& product, const PurchaseReceipt& receipt) {
    Framework::Log::Info("Complete Pending Purchases: " + product.id);
    const std::optional<std::string> buyer = journal_->PlayerOf(product.transactionId);
    if (buyer && *buyer != Framework::Config::PlayerId()) {
        Framework::Log::Warn("The pending purchase '" + product.id + "' was bought by another player: it waits.");
        return;
    }
    Validate(Queue(product, receipt, true, false));
}

// Queues what the journal still holds for the current player and no validator has. All entries are
// queued first and validated by one call afterwards. If each entry was already held, nothing is
// started here.
void StoreService::ValidateJournal() {
    bool queued = false;
    for (const JournalEntry& entry : journal_->EntriesOf(Framework::Config::PlayerId())) {
        if (consumableValidator_->Holds(entry.TransactionId) || subscriptionValidator_->Holds(entry.TransactionId)) {
            continue;  // the platform reported it again
        }
        const Purchasing::Product product = entry.ToProduct();
        Framework::Log::Info("Complete Pending Purchases: " + product.id);
        // The journal keeps the receipt as part of the product, so it is read again from there.
        // Queued as pending, the purchase ends without touching the loading screen or the purchase
        // flags.
        Queue(product, PurchaseReceipt::Read(product.receipt), true, false);
        queued = true;
    }
    if (queued) {
        Validate(nullptr);
    }
}

// Handles a validated purchase in one of three ways. A pending one raises
// pendingPurchaseCompleted_ and stops, a restored one ends the restore, and any other is the
// purchase the player has just made and ends through EndPurchase. Pending is tested first, so a
// restored consumable, queued as pending, takes that branch.
void StoreService::OnValidated(const std::shared_ptr<StoreQueuedProduct>& product) {
    if (product->Outcome == ValidationOutcome::ValidatedBefore) {
        // Granted at an earlier attempt whose answer was lost: what it gave is in the server's inventory.
        inventory_->UpdateInventory(false).Subscribe().AddTo(alive_.Token());
    }
    const std::shared_ptr<PurchaseResult> result = ResultOf(*product);
    // A payout that is already set is kept, such as the one RealMoneyPurchase took from the item.
    // Otherwise it comes from the items the server granted.
    if (!analytics_.IsPayoutAnalyticsSet()) {
        analytics_.SetPayoutAnalytics(result->GetPayout());
    }
    if (product->IsPendingPurchase) {
        analytics_.SendTransactionConfirmed(product->Product.id, product->Receipt.TransactionID,
                                            product->Product.isoCurrencyCode, product->Product.localizedPrice, true);
        pendingPurchaseCompleted_.RaiseSafe(result);
        // Returns before the loading screen and the flags, which may belong to a purchase or
        // restore the player is waiting for.
        return;
    }
    analytics_.SendTransactionConfirmed(product->Product.id, product->Receipt.TransactionID,
                                        product->Product.isoCurrencyCode, product->Product.localizedPrice, false);
    if (product->IsRestoredPurchase) {
        ShowLoading(false);
        isRestorePurchaseInProgress_ = false;
        if (GenericPopUpViewModel) {
            Show(GenericPopUpViewModel->ShowInfoPopUp("Success", "All purchases were successfully restored!", "OK", {}));
        }
        return;
    }
    Framework::Log::Debug("Validation success");
    if (audio_) {
        audio_->PlaySound(Framework::AudioItem::ShopPurchase);
    }
    ShowLoading(false);
    ClearPurchaseFlags();
    if (crmTriggers_) {
        crmTriggers_->TriggerCrmPopup(Api::store_item_purchased);
    }
    AddPurchaseCount(product->Product.id);
    // Copied out now because EndPurchase empties current_, and the trigger after it still needs
    // the item.
    const std::shared_ptr<const IStoreItem<IStoreCustomData>> item = current_ ? current_->item : nullptr;
    EndPurchase(true, result);
    if (purchases_ && item) {
        purchases_->TriggerSuccessfulPurchaseCollected(item);
    }
}

// The counterpart of OnValidated, with the same split. A pending purchase fails without any
// pop-up, since the player is not waiting for it. Otherwise the outcome picks the message: a
// time-out gives Kept and the information pop-up, a receipt refused with 422 gives Refused and the
// error pop-up.
void StoreService::OnValidationFailed(const std::shared_ptr<StoreQueuedProduct>& product) {
    Framework::Log::Warn("Validation error");
    StoreAnalytics::SendTransactionValidationError(product->Product.id, product->ValidationError);
    const bool kept = product->Outcome == ValidationOutcome::Kept;
    if (product->IsPendingPurchase) {
        return;
    }
    ShowLoading(false);
    if (product->IsRestoredPurchase) {
        isRestorePurchaseInProgress_ = false;
    } else {
        ClearPurchaseFlags();
        EndPurchase(false, nullptr);
    }
    if (kept) {
        ShowKept();
    } else {
        ShowValidationError(product->Product.id, product->Receipt.TransactionID);
    }
}

void StoreService::ShowKept() {
    if (GenericPopUpViewModel) {
        Show(GenericPopUpViewModel->ShowInfoPopUp(std::string(KeptTitle), std::string(KeptText),
                                                  std::string(KeptButton), {}));
    }
}

// The two ids are captured by value, because the pop-up answers long after this call has returned
// and its analytics event still needs them.
void StoreService::ShowValidationError(const std::string& itemId, const std::string& transactionId) {
    if (GenericPopUpViewModel) {
        Show(GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::StorePurchaseValidationError, {}),
             [itemId, transactionId] { StoreAnalytics::SendSupportButtonPressed(itemId, transactionId); });
    }
}

// Asks the platform for earlier purchases, under the same conditions as Purchase but without a
// callback to tell of a refusal. Products are only queued as they arrive; OnRestoreComplete starts
// the validation when the whole list is in.
void StoreService::RestorePurchases() {
    Framework::Log::Debug("StoreService::RestorePurchases()");
    if (isPurchaseInProgress_) {
        Framework::Log::Debug("Please wait, purchase is in progress.");
        return;
    }
    if (isRestorePurchaseInProgress_) {
        Framework::Log::Error("Please wait, Restore Purchases are in progress.");
        return;
    }
    if (IsAnyValidatorValidating()) {
        Framework::Log::Error("Please wait, Purchases Validation is in progress.");
        return;
    }
    ShowLoading(true);
    isRestorePurchaseInProgress_ = true;
    const Core::LivenessToken alive = alive_.Token();
    inApp_->Restore(
        [this, alive](const Purchasing::Product& product, const PurchaseReceipt& receipt) {
            if (!alive.IsAlive()) {
                return;
            }
            Framework::Log::Warn("Restored purchase: " + product.id);
            // A restored consumable is validated as a pending purchase, never left queued.
            const bool subscription = product.type == Purchasing::ProductType::Subscription;
            // A subscription is queued as pending false, restored true; any other type as pending
            // true, restored false.
            Queue(product, receipt, !subscription, subscription);
        },
        [this, alive](bool success) {
            if (alive.IsAlive()) {
                OnRestoreComplete(success);
            }
        });
}

// Ends the restore or hands it on to validation. With subscriptions queued, the loading screen and
// the restore flag stay on until the handlers of a restored purchase clear them. With consumables
// alone both end here, because those run as pending purchases, whose handlers never clear them.
void StoreService::OnRestoreComplete(bool success) {
    if (!success) {
        Framework::Log::Error("Error.");
        ShowLoading(false);
        isRestorePurchaseInProgress_ = false;
        if (GenericPopUpViewModel) {
            Show(GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::StoreRestorePurchasesError, {}));
        }
        return;
    }
    // Both answers are taken before either validation starts, as starting one may change what the
    // validators hold.
    const bool subscriptions = subscriptionValidator_->HasPurchasesToValidate();
    const bool consumables = consumableValidator_->HasPurchasesToValidate();
    Framework::Log::Debug(fmt::format("Restored subscriptions: {0} / {1}", subscriptions ? "True" : "False",
                                      consumables ? "True" : "False"));
    if (consumables) {
        consumableValidator_->ValidatePurchases(
            [this, alive = alive_.Token()](const std::shared_ptr<StoreQueuedProduct>& done) {
                if (alive.IsAlive()) {
                    OnValidated(done);
                }
            },
            [this, alive = alive_.Token()](const std::shared_ptr<StoreQueuedProduct>& done) {
                if (alive.IsAlive()) {
                    OnValidationFailed(done);
                }
            });
    }
    if (subscriptions) {
        Framework::Log::Info("Purchases restored, validate receipts.");
        Validate(nullptr);
        return;
    }
    ShowLoading(false);
    isRestorePurchaseInProgress_ = false;
    // Reached without subscriptions. If consumables were queued their validation goes on in the
    // background, so the message that there is nothing to restore is kept for the case where both
    // are missing.
    if (!consumables) {
        Framework::Log::Warn("Nothing to validate.");
        if (GenericPopUpViewModel) {
            Show(GenericPopUpViewModel->ShowInfoPopUp("Attention", "There is nothing to restore yet", "OK", {}));
        }
    }
}

}  // namespace Tovak::Application
