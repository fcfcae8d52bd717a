/*
 * Loads and serves what the store sells and starts the platform store. GetCatalogItems fills the
 * catalogue and then the store's own list, which carries purchase counts and limit types; the
 * lookups read these in memory and send no request. InitializeStore needs the catalogue, since it
 * registers the real-money items with the platform, and afterwards feeds unfinished purchases into
 * validation. OpenPopup starts the platform first if needed, then refreshes the store's list
 * before it announces the opening. Asynchronous callbacks hold a liveness token and do nothing
 * once the service is gone.
 */
#include "economy/store/StoreService.h"

#include <utility>

#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/IInAppService.h"
#include "economy/contracts/store/StoreConfig.h"
#include "economy/store/ConsumableReceiptValidator.h"
#include "economy/store/PurchaseJournal.h"
#include "economy/store/ReceiptValidator.h"
#include "economy/store/StoreItem.h"
#include "framework/contracts/GenericErrorPopupId.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "framework/logging/Log.h"
#include "framework/rx/ObservableUtils.h"
#include "net/IStoreApiService.h"
#include "platform/core/TimeSpan.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/api/StoreResponse.pb.h"
#include "protocol/api/StoreTimedLimitsResponse.pb.h"
#include "protocol/common/PurchaseValidationItem.pb.h"

// The catalogue, the store's own list and its limits, the item lookups, the platform store's start and the
// store screen's opening. Purchases and restores are in StorePurchases.cpp.
namespace Tovak::Application {

using Framework::StoreType;

// The validators and the analytics are built from the members, not from the parameters, which have
// been moved from by then. Members are initialized in the order of their declaration, so inApp_,
// player_, storeApi_ and journal_ must be declared before the members that use them.
StoreService::StoreService(std::shared_ptr<IInAppService> inApp, std::shared_ptr<Framework::IPlayerService> player,
                           std::shared_ptr<Framework::IInventoryViewModel> inventory,
                           std::shared_ptr<Framework::IAudioService> audio,
                           std::shared_ptr<Framework::ITransparentLoadingScreenService> loadingScreen,
                           std::shared_ptr<ICrmTriggerService> crmTriggers, std::shared_ptr<IPurchaseService> purchases,
                           std::shared_ptr<Net::IStoreApiService> storeApi, std::shared_ptr<Framework::IFileStorage> files)
    : inApp_(std::move(inApp)),
      player_(std::move(player)),
      inventory_(std::move(inventory)),
      audio_(std::move(audio)),
      loadingScreen_(std::move(loadingScreen)),
      crmTriggers_(std::move(crmTriggers)),
      purchases_(std::move(purchases)),
      storeApi_(std::move(storeApi)),
      journal_(std::make_shared<PurchaseJournal>(std::move(files))),
      consumableValidator_(std::make_unique<ConsumableReceiptValidator>(inApp_, journal_, storeApi_)),
      subscriptionValidator_(std::make_unique<SubscriptionReceiptValidator>(inApp_, journal_, storeApi_)),
      analytics_(inApp_, player_) {}

// Callbacks capture this as a plain pointer, so the token is killed here to stop those that arrive
// after the service is destroyed.
StoreService::~StoreService() { alive_.Kill(); }

void StoreService::Dispose() {
    // Validations under way are abandoned: what they carried stays pending on the platform and in the
    // journal, and completes at a later start.
    alive_.Kill();
    // Dropped only after the token is dead, so that no guarded callback reaches a missing
    // validator. From here on IsAnyValidatorValidating answers true and new purchases are refused.
    consumableValidator_.reset();
    subscriptionValidator_.reset();
    AService::Dispose();
}

bool StoreService::IsRestorePurchasesSupported() const { return inApp_->IsRestorePurchasesSupported(); }

// Turns a response into a map by id and a list of ids in the server's order, which the map does
// not promise to keep. The first entry of an id wins. For items b, a, b the map holds two entries
// and the order is b, a; two against three in the response logs the error.
std::pair<StoreService::Catalog, std::vector<std::string>> StoreService::Keyed(const Api::StoreResponse& response) {
    Catalog items;
    std::vector<std::string> order;
    for (const Api::StoreItem& item : response.items()) {
        if (items.count(item.item_id()) == 0) {
            items.emplace(item.item_id(), std::make_shared<Api::StoreItem>(item));
            order.push_back(item.item_id());
        }
    }
    if (items.size() != static_cast<std::size_t>(response.items_size())) {
        Framework::Log::Error("[Store Service]: Duplicates found in config and were removed.");
    }
    return {std::move(items), std::move(order)};
}

// Loads the catalogue and then the store's own list as one chain. It ends normally even when every
// attempt fails, so whoever waits for it goes on, and the catalogue may then still be unset. Code
// that uses catalogItems_ therefore tests it first.
Rx::Observable<Rx::Unit> StoreService::GetCatalogItems() {
    const Core::LivenessToken alive = alive_.Token();
    auto attempt = storeApi_->RequestStoreCatalogItems().Take(1).SelectMany(
        [this, alive](const std::shared_ptr<Api::StoreResponse>& response) {
            if (!alive.IsAlive()) {
                return Rx::Observable<>::ReturnUnit();
            }
            auto [items, order] = Keyed(*response);
            // Map and order come from the same response and are replaced together, so each id in
            // catalogOrder_ is found in catalogItems_. They are stored before the second request,
            // so a failing store list does not cost the catalogue.
            catalogItems_ = std::move(items);
            catalogOrder_ = std::move(order);
            return LoadStoreItems();
        });
    // The time-out spans both requests. Errors are logged ahead of the retry, so each failed
    // attempt shows up in the log, while the handler at the end sees only the last one.
    return Framework::Timeout(attempt, Core::TimeSpan::FromSeconds(CatalogSeconds), "StoreService.GetCatalogItems")
        .DoOnError([](std::exception_ptr error) { Framework::Log::Error(error); })
        .Retry(CatalogAttempts, Core::TimeSpan::FromSeconds(CatalogRetrySeconds), Core::TimeKind::Unscaled)
        .Catch([](std::exception_ptr error) {
            Framework::Log::Error("GetCatalogItems error: " + ReceiptValidator::TextOf(error));
            return Rx::Observable<>::ReturnUnit();
        });
}

// Loads the store's own list, after the catalogue and again at each opening of the store. A
// lasting failure is logged and turned into a normal end, so the previous list stays in use and
// the store can still open with it.
Rx::Observable<Rx::Unit> StoreService::LoadStoreItems() {
    const Core::LivenessToken alive = alive_.Token();
    auto request = storeApi_->RequestStoreData().Take(1).Select(
        [this, alive](const std::shared_ptr<Api::StoreResponse>& response) {
            if (alive.IsAlive()) {
                ApplyStoreItems(*response);
            }
            return Rx::Unit{};
        });
    // Its own time-out and attempts, also inside the catalogue's load, whose time-out bounds them there.
    return Framework::Timeout(request, Core::TimeSpan::FromSeconds(CatalogSeconds),
                              "StoreService.GetStoreItems")
        .DoOnError([](std::exception_ptr error) { Framework::Log::Error(error); })
        .Retry(CatalogAttempts, Core::TimeSpan::FromSeconds(CatalogRetrySeconds), Core::TimeKind::Unscaled)
        .Catch([](std::exception_ptr error) {
            Framework::Log::Error("GetStoreItems error: " + ReceiptValidator::TextOf(error));
            return Rx::Observable<>::ReturnUnit();
        });
}

// Replaces the whole list, including counts that AddPurchaseCount raised since the last load. The
// order is dropped, as this list is only looked up by id. The event comes last, so its listeners
// already read the new list.
void StoreService::ApplyStoreItems(const Api::StoreResponse& response) {
    storeItemSettings_ = Keyed(response).first;
    Framework::Log::Info("GetStoreItems: catalogId=" + response.playfab_catalog_id());
    Logging::GlobalContext::Set("catalog_id", response.playfab_catalog_id());
    onCatalogInitialized_.RaiseSafe();
}

Rx::Observable<Rx::Unit> StoreService::GetStoreOffersLimits() {
    const Core::LivenessToken alive = alive_.Token();
    // The counters are replaced only by an answer that reads: a failed request keeps the previous ones, so
    // that a passing fault hides no offer the player may buy.
    return Rx::Observable<>::Defer([this, alive] {
        return storeApi_->RequestStoreOffersLimits("catalogId")
            .Take(1)
            .Select([this, alive](const std::shared_ptr<Api::StoreTimedLimitsResponse>& response) {
                if (!alive.IsAlive()) {
                    return Rx::Unit{};
                }
                // Collected in a local map and moved into place only when complete. A repeated id
                // throws, which the handler below logs, and the earlier counters stay. This is
                // stricter than Keyed, which drops the repeated entry and goes on.
                std::map<std::string, std::shared_ptr<Api::StoreTimedLimit>> limits;
                for (const Api::StoreTimedLimit& limit : response->limits()) {
                    if (!limits.emplace(limit.item_id(), std::make_shared<Api::StoreTimedLimit>(limit)).second) {
                        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                                    limit.item_id());
                    }
                }
                purchaseLimits_ = std::move(limits);
                return Rx::Unit{};
            })
            .Catch([](std::exception_ptr error) {
                Framework::Log::Error("GetStoreOfferLimits error: " + ReceiptValidator::TextOf(error));
                return Rx::Observable<>::ReturnUnit();
            });
    });
}

// Null means either that no limits have been loaded or that this id has none. The pointer belongs
// to purchaseLimits_ and is valid only until the next successful GetStoreOffersLimits replaces the
// map, so it must not be stored.
const Api::StoreTimedLimit* StoreService::GetStoreOfferItemLimit(const std::string& id) const {
    if (!purchaseLimits_) {
        return nullptr;
    }
    const auto found = purchaseLimits_->find(id);
    return found == purchaseLimits_->end() ? nullptr : found->second.get();
}

// The kind of limit comes from the store's own list, while the counters of GetStoreOfferItemLimit
// come from the separate limits request. One can be known without the other. An id missing from
// the list counts as having no limit.
bool StoreService::HasOfferIndividualPurchaseLimit(const std::string& id) const {
    const auto found = storeItemSettings_.find(id);
    return found != storeItemSettings_.end() &&
           (found->second->purchase_limit_type() == Api::individual_lifetime ||
            found->second->purchase_limit_type() == Api::individual_timed);
}

bool StoreService::HasOfferGlobalPurchaseLimit(const std::string& id) const {
    const auto found = storeItemSettings_.find(id);
    return found != storeItemSettings_.end() && found->second->purchase_limit_type() == Api::global_timed;
}

// Asks the store's own list, not the catalogue: an item can be in the catalogue and still not be
// offered. Until the list is first loaded the answer is false for any id.
bool StoreService::IsBundleAvailable(const std::string& id) const { return storeItemSettings_.count(id) != 0; }

// True as soon as one of the listed types has a sale. Offers are not among them, and
// GetSaleByStoreType answers false for those in any case.
bool StoreService::GetSale() const {
    for (const StoreType type : {StoreType::BingoCredits, StoreType::PowerUps, StoreType::Packs, StoreType::AutoDaubs,
                                 StoreType::Coins, StoreType::DiveVoded}) {
        if (GetSaleByStoreType(type)) {
            return true;
        }
    }
    return false;
}

// Looks for one discounted item among the ids configured for the type. Each is wrapped with the
// currency of that type, and HasSale is asked of the wrapper. Ids the catalogue does not hold are
// passed over, and without a catalogue there is no sale.
bool StoreService::GetSaleByStoreType(StoreType storeType) const {
    if (storeType == StoreType::Offers || !catalogItems_) {
        return false;
    }
    for (const std::string& id : StoreConfig::GetStoreItemsByType(storeType)) {
        const auto found = catalogItems_->find(id);
        if (found != catalogItems_->end() &&
            StoreItemOfItemData(found->second, StoreConfig::GetVirtualCurrency(storeType)).HasSale()) {
            return true;
        }
    }
    return false;
}

// The shared lookup behind the typed getters, which pass its null on to their callers. The flag
// changes only the log level: a missing offer is logged as an error, a missing store item as
// information.
std::shared_ptr<const Api::StoreItem> StoreService::CatalogItem(const std::string& id, bool offerLookup) const {
    if (!catalogItems_) {
        Framework::Log::Error("Catalog Items () is not initialized.");
        return nullptr;
    }
    const auto found = catalogItems_->find(id);
    if (found == catalogItems_->end()) {
        if (offerLookup) {
            Framework::Log::Error("Catalog Offer Item '" + id + "' is null.");
        } else {
            Framework::Log::Info("Catalog Store Item '" + id + "' is null.");
        }
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<IStoreItem<IStoreStarterPackOfferData>> StoreService::GetStoreOfferItem(const std::string& id) const {
    const std::shared_ptr<const Api::StoreItem> item = CatalogItem(id, true);
    return item ? std::make_shared<StoreItemOfOfferData>(item, Api::None) : nullptr;
}

std::shared_ptr<IStoreItem<IStoreOfferItemData>> StoreService::GetStoreBundleItem(const std::string& id) const {
    const std::shared_ptr<const Api::StoreItem> item = CatalogItem(id, true);
    return item ? std::make_shared<StoreItemOfBundleData>(item, Api::None) : nullptr;
}

// Walks catalogOrder_ rather than the map, so bundles come in the server's order. The lookup by at
// cannot miss, since both were filled from one response. Without a catalogue the result is empty.
std::vector<std::shared_ptr<IStoreItem<IStoreOfferItemData>>> StoreService::GetStoreBundleItems() const {
    std::vector<std::shared_ptr<IStoreItem<IStoreOfferItemData>>> bundles;
    if (!catalogItems_) {
        Framework::Log::Error("Catalog Items () is not initialized.");
        return bundles;
    }
    for (const std::string& id : catalogOrder_) {
        const std::shared_ptr<Api::StoreItem>& item = catalogItems_->at(id);
        if (item->has_bundle_flag()) {
            bundles.push_back(std::make_shared<StoreItemOfBundleData>(item, Api::None));
        }
    }
    return bundles;
}

std::shared_ptr<IStoreItem<IStoreItemData>> StoreService::GetStoreItem(const std::string& id,
                                                                       Api::ItemId currency) const {
    const std::shared_ptr<const Api::StoreItem> item = CatalogItem(id, false);
    return item ? std::make_shared<StoreItemOfItemData>(item, currency) : nullptr;
}

// Empty when the platform does not know the product, does not sell it now, or gives no price text.
// Callers thus never get an empty string as a price.
std::optional<std::string> StoreService::GetLocalizedPrice(const std::string& productId) const {
    const std::optional<Purchasing::Product> product = inApp_->GetProduct(productId);
    if (!product || !product->availableToPurchase || product->localizedPriceString.empty()) {
        return std::nullopt;
    }
    return product->localizedPriceString;
}

// Starts the platform store, or reports at once if it already runs. Without a catalogue it fails
// without calling the platform, as there would be nothing to register, so GetCatalogItems has to
// come first. The callback may be empty.
void StoreService::InitializeStore(std::function<void(bool)> resultCallback) {
    if (inApp_->IsStoreInitialized()) {
        // A later log-in of the run: the platform runs already; this player's journal still completes.
        ValidateJournal();
        if (resultCallback) {
            resultCallback(true);
        }
        return;
    }
    if (!catalogItems_) {
        Framework::Log::Error("Catalog Items () is not initialized, skip Store Initialization.");
        if (resultCallback) {
            resultCallback(false);
        }
        return;
    }
    // Only items priced in real money are registered with the platform. One priced in coins is
    // left out, as SoftPurchase buys it from the server directly.
    std::map<std::string, std::shared_ptr<const Api::StoreItem>> realMoney;
    for (const auto& [id, item] : *catalogItems_) {
        if (item->price().item_id() == Api::RealMoney) {
            realMoney.emplace(id, item);
        }
    }
    const Core::LivenessToken alive = alive_.Token();
    inApp_->InitializeStore(
        std::move(realMoney),
        [this, alive, resultCallback](bool success) {
            if (!alive.IsAlive()) {
                return;
            }
            // A failed start leaves the journal alone: its purchases stay recorded, and no
            // validation is begun without a running platform.
            if (!success) {
                if (resultCallback) {
                    resultCallback(false);
                }
                return;
            }
            // What the platform reports again comes in the frame after; the journal gives what it does not.
            Rx::Observable<>::TimerFrame(JournalFrames)
                .Subscribe([this, alive](std::int64_t) {
                    if (alive.IsAlive()) {
                        ValidateJournal();
                    }
                })
                .AddTo(alive);
            // Reported once what the validator holds is settled. A sequence already running keeps its own
            // handlers and would never report this start: the start is reported at once then.
            if (subscriptionValidator_->IsValidating() && !subscriptionValidator_->IsSequenceRunning()) {
                ValidateAtInitialization(resultCallback);
                return;
            }
            onInitialized_.RaiseSafe();
            if (resultCallback) {
                resultCallback(true);
            }
        },
        [this, alive](const Purchasing::Product& product, const PurchaseReceipt& receipt) {
            if (alive.IsAlive()) {
                OnPendingReport(product, receipt);
            }
        });
}

// Opens the store, starting the platform first if it does not run yet. In that case the request is
// carried through the start by the callback, and a failed start shows the error pop-up and passes
// false.
void StoreService::OpenPopup(StoreType storeType, bool activateRewardedVideoOffer,
                             std::function<void(bool)> resultCallback) {
    if (inApp_->IsStoreInitialized()) {
        OpenStore(storeType, activateRewardedVideoOffer, std::move(resultCallback));
        return;
    }
    Framework::Log::Warn("Cannot open Store Popup while Store is not initialised, re-initializing.");
    const Core::LivenessToken alive = alive_.Token();
    InitializeStore([this, alive, storeType, activateRewardedVideoOffer, resultCallback](bool success) {
        if (!alive.IsAlive()) {
            return;
        }
        if (success) {
            OpenStore(storeType, activateRewardedVideoOffer, resultCallback);
            return;
        }
        if (GenericPopUpViewModel) {
            Show(GenericPopUpViewModel->ShowErrorPopUp(Framework::GenericErrorPopupId::StoreOpenError, {}));
        }
        if (resultCallback) {
            resultCallback(false);
        }
    });
}

// Refreshes the store's list behind a waiting indicator, then announces the opening. Because
// LoadStoreItems turns its own failures into a normal end, the store also opens when the refresh
// failed, with the list loaded before.
void StoreService::OpenStore(StoreType storeType, bool activateRewardedVideoOffer,
                             std::function<void(bool)> resultCallback) {
    if (loadingScreen_) {
        loadingScreen_->SetWaitingActivityActive(true);
    }
    const Core::LivenessToken alive = alive_.Token();
    LoadStoreItems()
        .Subscribe(
            [this, alive, storeType, activateRewardedVideoOffer, resultCallback](Rx::Unit) {
                if (!alive.IsAlive()) {
                    return;
                }
                // Undoes the mark a coin purchase left in the log context, before the visit is
                // recorded and listeners run.
                Logging::GlobalContext::Set("store_purchase", false);
                StoreAnalytics::SendStoreVisit();
                // The indicator goes before onOpen_ is raised, so that it no longer covers what
                // the listeners show.
                if (loadingScreen_) {
                    loadingScreen_->SetWaitingActivityActive(false);
                }
                onOpen_.RaiseSafe(storeType, activateRewardedVideoOffer);
                if (crmTriggers_) {
                    crmTriggers_->TriggerCrmPopup(Api::store_opened);
                }
                if (resultCallback) {
                    resultCallback(true);
                }
            },
            [this, alive](std::exception_ptr error) {
                Framework::Log::Error(error);
                if (alive.IsAlive() && loadingScreen_) {
                    loadingScreen_->SetWaitingActivityActive(false);
                }
            },
            [] {})
        .AddTo(alive);
}

// Subscribes to a pop-up and runs onClosed, if there is one, when the pop-up delivers its value.
// An error is logged and does not run onClosed. The subscription is tied to the service's liveness
// token.
void StoreService::Show(Rx::Observable<Rx::Unit> popUp, std::function<void()> onClosed) {
    popUp.Subscribe(
             [onClosed](Rx::Unit) {
                 if (onClosed) {
                     onClosed();
                 }
             },
             [](std::exception_ptr error) { Framework::Log::Error(error); }, [] {})
        .AddTo(alive_.Token());
}

}  // namespace Tovak::Application
