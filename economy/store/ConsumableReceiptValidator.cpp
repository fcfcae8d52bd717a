/*
 * Sends a queued store purchase to the server for validation and passes the answer to the base
 * validator. The platform methods build the request from the product's receipt, and Await
 * subscribes to the reply with a time limit. A good answer goes through Granted or Proven, which
 * store the server's result on the product before calling Validated; an error or a timeout ends in
 * Failed. Consumables carry price, currency and room and get items back, while subscriptions carry
 * receipt data alone and get a subscription back.
 */
#include "economy/store/ConsumableReceiptValidator.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "economy/contracts/IInAppService.h"
#include "framework/logging/Log.h"
#include "net/IStoreApiService.h"
#include "platform/core/TimeSpan.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/StorePrice.h"
#include "protocol/api/AndroidPurchaseRequest.pb.h"
#include "protocol/api/IOSPurchaseRequest.pb.h"
#include "protocol/api/PurchaseValidationResponse.pb.h"
#include "protocol/api/SubscriptionReceiptValidationRequest.pb.h"
#include "protocol/api/SubscriptionReceiptValidationResponse.pb.h"

namespace Tovak::Application {

namespace {

// The room the player is in ("lobby" outside one); empty when never set.
std::string RoomName() {
    const std::optional<Logging::PropertyValue> room = Logging::GlobalContext::Get("room_name");
    return room ? Logging::PropertyText(*room) : std::string();
}

// The platform's local price in hundredths, from its exact decimal text (4.99 gives 499).
std::int32_t PurchasePrice(const Purchasing::Product& product) {
    // The conversion works on the text, so no binary rounding can shift the price by a hundredth.
    const std::optional<std::int32_t> hundredths = Api::StorePrice::ToHundredths(product.localizedPrice);
    if (!hundredths) {
        Framework::Log::Error("The local price of '" + product.id + "' is not a decimal: '" + product.localizedPrice +
                              "'");
        // An unreadable price doesn't stop the validation: the request still goes out, with 0 as
        // its price.
        return 0;
    }
    return *hundredths;
}

// Awaits the reply for at most the answer time, then ends the validation with it.
template <class TReply, class FAnswer>
void Await(Rx::CompositeDisposable& requests, Core::LivenessToken token, Rx::Observable<std::shared_ptr<TReply>> reply,
           FAnswer onAnswer, std::function<void(std::exception_ptr)> onError) {
    // The limit counts unscaled time, so a slowed or paused game clock doesn't stretch it. A
    // timeout arrives through the error handler like a failed request, and Take(1) ends the
    // subscription at the first answer, so a second one can't finish the same purchase again.
    requests.Add(reply.Timeout(Core::TimeSpan::FromSeconds(ReceiptValidator::AnswerSeconds), Core::TimeKind::Unscaled)
                     .Take(1)
                     .Subscribe(
                         [token, onAnswer](const std::shared_ptr<TReply>& answer) {
                             // The callbacks passed in capture the validator as a raw pointer.
                             // Checking the token first keeps a late answer from reaching a
                             // validator that no longer lives; the error path needs the same
                             // check.
                             if (token.IsAlive()) {
                                 onAnswer(*answer);
                             }
                         },
                         [token, onError](std::exception_ptr error) {
                             if (token.IsAlive()) {
                                 onError(error);
                             }
                         },
                         [] {}));
}

}  // namespace

ConsumableReceiptValidator::ConsumableReceiptValidator(std::shared_ptr<IInAppService> inApp,
                                                       std::shared_ptr<PurchaseJournal> journal,
                                                       std::shared_ptr<Net::IStoreApiService> storeApi)
    : ReceiptValidator(std::move(inApp), std::move(journal)), storeApi_(std::move(storeApi)) {}

void ConsumableReceiptValidator::Granted(const std::shared_ptr<StoreQueuedProduct>& product,
                                         const Api::PurchaseValidationResponse& answer) {
    Framework::Log::Info(fmt::format("Purchase is validated: {0}, items: {1}", product->Product.id,
                                     answer.processed_items_size()));
    // Assign replaces what the list held, so validating the same product again doesn't double its
    // items. It has to come before Validated, which takes the product with its items filled in.
    product->Items.assign(answer.processed_items().begin(), answer.processed_items().end());
    Validated(product);
}

void ConsumableReceiptValidator::ValidateAndroidReceipt(const std::shared_ptr<StoreQueuedProduct>& product) {
    ReceiptValidator::ValidateAndroidReceipt(product);
    // The receipt's payload wraps two things the server wants apart, the purchase JSON and its
    // signature, so it is taken to pieces here.
    const std::optional<GooglePayload> payload = GooglePayload::Read(product->Receipt.Payload);
    if (!payload) {
        // An unreadable payload fails the purchase on the spot, and no request is sent. The error
        // is wrapped in an exception_ptr so that it takes the same path as a failed request.
        Failed(product, std::make_exception_ptr(std::runtime_error("The receipt's payload is not Google Play's")));
        return;
    }
    Api::AndroidPurchaseRequest request;
    request.set_transaction_id(product->Receipt.TransactionID);
    request.set_currency_code(product->Product.isoCurrencyCode);
    request.set_purchase_price(PurchasePrice(product->Product));
    request.set_room_name(RoomName());
    // Google Play's signature covers this exact text. The JSON must go on as it was read, because
    // reformatting it, even in its spacing, would make the signature check fail.
    request.set_receipt_json(payload->json);
    request.set_signature(payload->signature);
    // The callbacks hold the product by shared pointer, which keeps it alive until the answer or
    // the error comes.
    Await(
        Requests(), Token(), storeApi_->RequestPurchaseValidation(request),
        [this, product](const Api::PurchaseValidationResponse& answer) { Granted(product, answer); },
        [this, product](std::exception_ptr error) { Failed(product, error); });
}

void ConsumableReceiptValidator::ValidateIOSReceipt(const std::shared_ptr<StoreQueuedProduct>& product) {
    ReceiptValidator::ValidateIOSReceipt(product);
    Api::IOSPurchaseRequest request;
    request.set_transaction_id(product->Receipt.TransactionID);
    request.set_currency_code(product->Product.isoCurrencyCode);
    request.set_purchase_price(PurchasePrice(product->Product));
    request.set_room_name(RoomName());
    // The App Store payload is sent whole as the receipt data. Nothing is parsed on the client, so
    // unlike the Android path this one has no early failure.
    request.set_receipt_data(product->Receipt.Payload);
    Await(
        Requests(), Token(), storeApi_->RequestPurchaseValidation(request),
        [this, product](const Api::PurchaseValidationResponse& answer) { Granted(product, answer); },
        [this, product](std::exception_ptr error) { Failed(product, error); });
}

SubscriptionReceiptValidator::SubscriptionReceiptValidator(std::shared_ptr<IInAppService> inApp,
                                                           std::shared_ptr<PurchaseJournal> journal,
                                                           std::shared_ptr<Net::IStoreApiService> storeApi)
    : ReceiptValidator(std::move(inApp), std::move(journal)), storeApi_(std::move(storeApi)) {}

void SubscriptionReceiptValidator::Proven(const std::shared_ptr<StoreQueuedProduct>& product,
                                          const Api::SubscriptionReceiptValidationResponse& answer) {
    Framework::Log::Info("Purchase is validated: " + product->Product.id);
    // The answer is only lent to the callback, so the subscription is copied into an object the
    // product owns. The product's item list is left as it is.
    product->Subscription = std::make_shared<Api::Subscription>(answer.subscription());
    Validated(product);
}

void SubscriptionReceiptValidator::ValidateAndroidReceipt(const std::shared_ptr<StoreQueuedProduct>& product) {
    ReceiptValidator::ValidateAndroidReceipt(product);
    Api::SubscriptionReceiptValidationRequest request;
    // The payload goes to the server unopened, so a malformed one isn't noticed here, whereas the
    // consumable path reads it first and fails locally.
    request.mutable_google_receipt()->set_payload(product->Receipt.Payload);
    request.mutable_google_receipt()->set_transaction_id(product->Receipt.TransactionID);
    Await(
        Requests(), Token(), storeApi_->RequestPurchaseValidation(request),
        [this, product](const Api::SubscriptionReceiptValidationResponse& answer) { Proven(product, answer); },
        [this, product](std::exception_ptr error) { Failed(product, error); });
}

void SubscriptionReceiptValidator::ValidateIOSReceipt(const std::shared_ptr<StoreQueuedProduct>& product) {
    ReceiptValidator::ValidateIOSReceipt(product);
    Api::SubscriptionReceiptValidationRequest request;
    // The transaction is named by its id alone; the receipt's payload isn't part of this request.
    request.mutable_ios_receipt()->set_transaction_id(product->Receipt.TransactionID);
    // The App Store gives renewals new transaction ids that lead back to the original one. When
    // the receipt has no original id the field stays unset, rather than being set to an empty
    // text.
    if (!product->Receipt.OriginalTransactionID.empty()) {
        request.mutable_ios_receipt()->set_original_transaction_id(product->Receipt.OriginalTransactionID);
    }
    Await(
        Requests(), Token(), storeApi_->RequestPurchaseValidation(request),
        [this, product](const Api::SubscriptionReceiptValidationResponse& answer) { Proven(product, answer); },
        [this, product](std::exception_ptr error) { Failed(product, error); });
}

}  // namespace Tovak::Application
