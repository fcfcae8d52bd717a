/*
 * Plays the part of a store on the local machine: it sells from a price table, signs its own
 * receipts and keeps unconfirmed purchases in a file. InitiatePurchase leads to Buy, either
 * through the purchase sheet or through a posted call, and Buy saves the purchase before reporting
 * it. It stays in pending_ and in the file until ConfirmPendingPurchase removes it; otherwise the
 * next run loads it and reports it after Initialized. Failures and start-up reports are posted to
 * the main thread with the token of alive_, so a caller gets them after its call has returned.
 */
#include "platform/purchasing/LocalPurchasingSdk.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/purchasing/PurchaseSheetView.h"

namespace Tovak::Purchasing {

namespace {

// Each byte becomes two lower-case digits, with a leading zero where needed (10 gives "0a"), so
// the text is always twice as long as the count: 24 bytes give 48 characters.
std::string RandomHex(int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) {
        text += fmt::format("{:02x}", Core::Random::Shared().Next(256));
    }
    return text;
}

// Google Play's form: "GPA." and four groups of digits.
std::string NewTransactionId() {
    Core::Random& random = Core::Random::Shared();
    // Zero padding keeps the length fixed: a group drawn as 42 is written "0042".
    return fmt::format("GPA.{:04}-{:04}-{:04}-{:05}", random.Next(10000), random.Next(10000), random.Next(10000),
                       random.Next(100000));
}

}  // namespace

LocalPurchasingSdk::LocalPurchasingSdk(Engine::World& world, std::filesystem::path dataFolder,
                                       std::map<std::string, LocalPrice, std::less<>> prices, Sheet sheet)
    : world_(world), dataFolder_(std::move(dataFolder)), prices_(std::move(prices)), sheet_(sheet) {
    // Loading describes products from prices_ and signs receipts with signer_, so it runs in the
    // body, when every member has been built.
    pending_ = LoadPending();
}

LocalPurchasingSdk::~LocalPurchasingSdk() {
    // The sheet goes with the store, and tells nobody.
    alive_.Kill();
    // Destroying the sheet ends it as not bought, which calls the callback made in
    // InitiatePurchase. With the token already dead that callback returns at once; in the other
    // order it would touch this store and post a cancellation.
    if (showing_) {
        showing_->Object().Destroy();
    }
}

void LocalPurchasingSdk::Initialize(std::vector<ProductDefinition> products) {
    // The definitions are stored at once, but Products and FindProduct give nothing until the
    // posted step sets initialized_.
    definitions_ = std::move(products);
    Core::PostToMainThread(alive_.Token(), [this] {
        // An empty price table fails the start and leaves initialized_ false, so later purchases
        // end in PurchasingUnavailable.
        if (prices_.empty()) {
            InitializeFailed().RaiseSafe(InitializationFailureReason::NoProductsAvailable,
                                         "The local store has no prices");
            return;
        }
        // Set before the event is raised, so that a handler of Initialized can already list
        // products or start a purchase.
        initialized_ = true;
        Initialized().RaiseSafe();
        // What an earlier run reported and nobody confirmed comes again, as the stores do.
        const std::vector<Product> pending = pending_;
        // The loop runs over a copy because a handler may confirm the purchase straight away, and
        // that erases from pending_.
        for (const Product& product : pending) {
            ProcessPurchase().RaiseSafe(product);
        }
    });
}

// Joins a definition with its price entry. Without an entry only the id and type are filled and
// the product stays unavailable; the transaction and receipt are left for the caller to add.
Product LocalPurchasingSdk::Described(const ProductDefinition& definition) const {
    Product product;
    product.id = definition.id;
    product.type = definition.type;
    const auto price = prices_.find(definition.id);
    if (price != prices_.end()) {
        product.availableToPurchase = true;
        product.title = price->second.title;
        product.isoCurrencyCode = price->second.isoCurrencyCode;
        product.localizedPrice = price->second.localizedPrice;
        product.localizedPriceString = price->second.localizedPriceString;
    }
    return product;
}

std::vector<Product> LocalPurchasingSdk::Products() const {
    std::vector<Product> products;
    if (!initialized_) {
        return products;
    }
    for (const ProductDefinition& definition : definitions_) {
        products.push_back(Described(definition));
    }
    return products;
}

std::optional<Product> LocalPurchasingSdk::FindProduct(std::string_view id) const {
    if (!initialized_) {
        return std::nullopt;
    }
    const auto found = std::find_if(definitions_.begin(), definitions_.end(),
                                    [id](const ProductDefinition& definition) { return definition.id == id; });
    if (found == definitions_.end()) {
        return std::nullopt;
    }
    return Described(*found);
}

void LocalPurchasingSdk::InitiatePurchase(std::string_view productId) {
    // The id is copied because the view's text may be gone by the time the sheet ends or the
    // posted purchase runs.
    const std::string id(productId);
    if (!initialized_) {
        Fail(id, PurchaseFailureReason::PurchasingUnavailable, "The local store is not initialized");
        return;
    }
    const std::optional<Product> product = FindProduct(id);
    // A registered product without a price is turned away here just like an unregistered one.
    if (!product || !product->availableToPurchase) {
        Fail(id, PurchaseFailureReason::ProductUnavailable, "The local store does not sell " + id);
        return;
    }
    // Only one sheet can be up at a time. With BuyAtOnce showing_ is never set, so this check
    // doesn't limit such purchases.
    if (showing_) {
        Fail(id, PurchaseFailureReason::ExistingPurchasePending, "A purchase is already on screen");
        return;
    }
    if (sheet_ == Sheet::BuyAtOnce) {
        // Buy raises ProcessPurchase directly, so it is posted here to keep the report out of the
        // caller's own call.
        Core::PostToMainThread(alive_.Token(), [this, id] { Buy(id); });
        return;
    }
    auto onEnd = [this, token = alive_.Token(), id](bool bought) {
        // The sheet belongs to the scene and may end after this store is gone. The token is a copy
        // held by the callback, so it can be checked before anything is reached through this.
        if (!token.IsAlive()) {
            return;
        }
        // Cleared before the outcome is handled, so a handler of ProcessPurchase that starts
        // another purchase isn't refused as having one on screen.
        showing_ = nullptr;
        if (bought) {
            Buy(id);
        } else {
            Fail(id, PurchaseFailureReason::UserCancelled, "The player cancelled the purchase");
        }
    };
    showing_ = &PurchaseSheetView::Show(world_.ActiveScene(), product->title, product->localizedPriceString,
                                        std::move(onEnd));
}

void LocalPurchasingSdk::Buy(const std::string& productId) {
    // The product is looked up again because Initialize may have replaced the definitions while
    // the sheet was open.
    std::optional<Product> product = FindProduct(productId);
    if (!product) {
        Fail(productId, PurchaseFailureReason::ProductUnavailable, "The local store does not sell " + productId);
        return;
    }
    product->transactionId = NewTransactionId();
    nlohmann::ordered_json data;
    // The order id inside the signed data and the transaction id of the receipt are the same text,
    // so either one identifies the purchase.
    data["orderId"] = product->transactionId;
    data["packageName"] = PackageName;
    data["productId"] = product->id;
    data["purchaseTime"] = world_.Loop().Clock().UtcNow().ToUnixTimeMilliseconds();
    data["purchaseState"] = 0;
    data["purchaseToken"] = RandomHex(24);
    product->receipt = Receipt(product->transactionId, data.dump());
    // Written down before it is reported, so that a crash in between cannot lose it.
    pending_.push_back(*product);
    SavePending();
    // Handlers get the local copy, not the element in pending_. A handler that confirms during the
    // report erases that element, and a reference to it would dangle.
    ProcessPurchase().RaiseSafe(*product);
}

// The layers are nested as text: the purchase data is a string inside the payload, and the payload
// is a string inside the receipt. The signature covers the exact characters of json, so that text
// must be passed on as it is; parsing and dumping it again could change the order or spacing and
// break the signature.
std::string LocalPurchasingSdk::Receipt(const std::string& transactionId, const std::string& json) const {
    nlohmann::ordered_json payload;
    payload["json"] = json;
    payload["signature"] = signer_.Sign(json);
    payload["skuDetails"] = "";
    payload["isPurchaseHistorySupported"] = true;
    nlohmann::ordered_json receipt;
    receipt["Store"] = StoreName(StoreKind::GooglePlay);
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = payload.dump();
    return receipt.dump();
}

void LocalPurchasingSdk::ConfirmPendingPurchase(const Product& product) {
    // Purchases are matched by transaction and not by product, since the same consumable can be
    // pending more than once. Confirming one that is unknown or already confirmed changes nothing
    // and doesn't rewrite the file.
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&product](const Product& pending) {
        return pending.transactionId == product.transactionId;
    });
    if (found == pending_.end()) {
        return;
    }
    pending_.erase(found);
    SavePending();
}

void LocalPurchasingSdk::RestoreTransactions() {
    Core::PostToMainThread(alive_.Token(),
                           [this] { TransactionsRestored().RaiseSafe(true, "The local store restores nothing"); });
}

void LocalPurchasingSdk::Fail(const std::string& productId, PurchaseFailureReason reason,
                              std::string description) {
    Core::PostToMainThread(alive_.Token(), [this, productId, reason, description = std::move(description)] {
        // The code and description are set in the posted step, right before the event, so a
        // handler that asks for them gets those of the failure it is handling, even when several
        // were posted.
        lastErrorCode_ = std::string(ReasonName(reason));
        lastFailure_ = description;
        // Searches the definitions directly because FindProduct gives nothing before
        // initialization, when a failure must still name its product. An unregistered id is
        // reported with the id alone.
        const auto found = std::find_if(definitions_.begin(), definitions_.end(),
                                        [&](const ProductDefinition& definition) { return definition.id == productId; });
        Product product = found != definitions_.end() ? Described(*found) : Product::Named(productId);
        PurchaseFailed().RaiseSafe(product, reason);
    });
}

std::vector<Product> LocalPurchasingSdk::LoadPending() const {
    std::vector<Product> pending;
    std::ifstream file(dataFolder_ / PendingFile);
    // A file that can't be opened counts as nothing pending, which is the normal case on a first
    // run.
    if (!file) {
        return pending;
    }
    try {
        const nlohmann::json entries = nlohmann::json::parse(file);
        for (const nlohmann::json& entry : entries) {
            // The file holds no title or price, so these come from this run's table; a product
            // since dropped from it is still loaded, as unavailable. An entry without
            // "subscription" is read as a consumable.
            Product product = Described(ProductDefinition{
                entry.at("productId").get<std::string>(),
                entry.value("subscription", false) ? ProductType::Subscription : ProductType::Consumable});
            product.transactionId = entry.at("transactionId").get<std::string>();
            // This run's key signs it again: the key of the run that sold it is gone.
            product.receipt = Receipt(product.transactionId, entry.at("json").get<std::string>());
            pending.push_back(std::move(product));
        }
    } catch (const std::exception& error) {
        // An error ends the reading, but the entries read before it are kept and returned.
        Core::Console::Error(std::string("The local store's pending purchases do not read: ") + error.what());
    }
    return pending;
}

void LocalPurchasingSdk::SavePending() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const Product& product : pending_) {
        // The purchase data is taken back out of the receipt, through both layers of text, because
        // Product has no field for it. The signature is not saved, as the next run makes its own.
        const nlohmann::json receipt = nlohmann::json::parse(product.receipt);
        const nlohmann::json payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
        entries.push_back({{"productId", product.id},
                           {"subscription", product.type == ProductType::Subscription},
                           {"transactionId", product.transactionId},
                           {"json", payload.at("json")}});
    }
    std::error_code error;
    // The error is not looked at here: if the folder is missing, opening the file below fails and
    // is reported there.
    std::filesystem::create_directories(dataFolder_, error);
    const std::filesystem::path path = dataFolder_ / PendingFile;
    // The text goes to a second file that then replaces the real one, so a write that stops
    // halfway leaves the earlier list in place. It lies in the same folder so that the rename
    // stays within one file system.
    const std::filesystem::path temporary = dataFolder_ / (std::string(PendingFile) + ".tmp");
    {
        // The inner scope closes the stream, and so writes out what it still buffers, before the
        // file is renamed.
        std::ofstream file(temporary, std::ios::trunc);
        file << entries.dump();
        if (!file) {
            Core::Console::Error("The local store cannot write its pending purchases");
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Core::Console::Error("The local store cannot write its pending purchases: " + error.message());
    }
}

}  // namespace Tovak::Purchasing
