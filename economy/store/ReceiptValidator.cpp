/*
 * Validates queued purchases one at a time. AddPurchase fills the queue, ValidatePurchases starts
 * a timer, and each tick runs Step, which takes the next product once the previous one is
 * answered. The answer comes in through Validated or Failed, and both end in Finish, which settles
 * the purchase with the platform and the journal and calls a handler. The timer stops when the
 * queue is empty and nothing is under way.
 */
#include "economy/store/ReceiptValidator.h"

#include <algorithm>
#include <utility>

#include "economy/contracts/IInAppService.h"
#include "economy/store/PurchaseJournal.h"
#include "economy/store/StoreAnalytics.h"
#include "framework/api/HttpApiErrorException.h"
#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

ReceiptValidator::ReceiptValidator(std::shared_ptr<IInAppService> inApp, std::shared_ptr<PurchaseJournal> journal)
    : inApp_(std::move(inApp)), journal_(std::move(journal)) {}

// The token is killed first, so a tick that still arrives does not call Step on a dying object;
// then the timer and the requests are dropped.
ReceiptValidator::~ReceiptValidator() {
    alive_.Kill();
    sequence_.Dispose();
    requests_.Dispose();
}

// Looks at the product being validated as well as the queue, because ValidateNext takes it out of
// the queue before the answer is known.
bool ReceiptValidator::Holds(const std::string& transactionId) const {
    return (current_ && current_->Product.transactionId == transactionId) ||
           std::any_of(queue_.begin(), queue_.end(),
                       [&transactionId](const auto& queued) { return queued->Product.transactionId == transactionId; });
}

// Only queues the product; ValidatePurchases has to be called to start the work, unless a sequence
// is already running, which picks it up.
void ReceiptValidator::AddPurchase(std::shared_ptr<StoreQueuedProduct> product) {
    if (Holds(product->Product.transactionId)) {
        Framework::Log::Warn("purchasedItem '" + product->Product.id + "' is already in the queue, ignore.");
        return;
    }
    Framework::Log::Info("add purchasedItem '" + product->Product.id + "' in queue.");
    queue_.push_back(std::move(product));
}

void ReceiptValidator::ValidatePurchases(Handler resultCallback, Handler errorCallback) {
    // The running sequence keeps the handlers it was started with; those passed here are dropped.
    if (sequenceRunning_) {
        Framework::Log::Info("Validation Sequence is in progress, continue.");
        return;
    }
    if (queue_.empty()) {
        Framework::Log::Info("There is nothing to validate, return.");
        return;
    }
    resultCallback_ = std::move(resultCallback);
    errorCallback_ = std::move(errorCallback);
    sequenceRunning_ = true;
    Framework::Log::Info("InAppService::DoValidate(" + std::string(ProviderName) + "): " +
                         std::to_string(queue_.size()) + " / " + (validationInProgress_ ? "True" : "False"));
    waitBeganInProgress_ = validationInProgress_;
    sequence_ = Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(StepSeconds), Core::TimeKind::Unscaled)
                    .Subscribe([this, token = alive_.Token()](std::int64_t) {
                        if (token.IsAlive()) {
                            Step();
                        }
                    });
}

// A new validation starts only if none was under way at the end of the previous step. With two
// products, step 1 starts the first; if its answer comes before step 2, that step only notes it,
// and step 3 starts the second. When the queue is empty, step 2 ends the sequence instead.
void ReceiptValidator::Step() {
    if (!waitBeganInProgress_ && !validationInProgress_ && !queue_.empty()) {
        ValidateNext();
    }
    if (!validationInProgress_ && queue_.empty()) {
        EndSequence();
        return;
    }
    waitBeganInProgress_ = validationInProgress_;
}

void ReceiptValidator::EndSequence() {
    Framework::Log::Info("Validation loop is finished, dispose validator.");
    sequenceRunning_ = false;
    sequence_.Dispose();
}

void ReceiptValidator::ValidateNext() {
    std::shared_ptr<StoreQueuedProduct> product = queue_.front();
    queue_.pop_front();
    current_ = product;
    // Set before the request goes out, because an answer given at once clears it again in Finish.
    validationInProgress_ = true;
    Framework::Log::Info("validation is initiated: " + product->Product.id);
    if (inApp_->Store() == Purchasing::StoreKind::AppleAppStore) {
        ValidateIOSReceipt(product);
    } else {
        ValidateAndroidReceipt(product);
    }
}

// Only logs and reports the start; the validation counts as in progress until Validated or Failed
// is called for this product.
void ReceiptValidator::ValidateAndroidReceipt(const std::shared_ptr<StoreQueuedProduct>& product) {
    Framework::Log::Info("ValidateAndroidReceipt(" + std::string(ProviderName) +
                         "): " + product->Receipt.ToString());
    StoreAnalytics::SendValidatorTransactionStart(product->Product.id, inApp_->GetRealMoneyPrice(product->Product.id),
                                                  product->Receipt.TransactionID, product->IsPendingPurchase);
}

void ReceiptValidator::ValidateIOSReceipt(const std::shared_ptr<StoreQueuedProduct>& product) {
    Framework::Log::Warn("ValidateIOSReceipt(" + std::string(ProviderName) + "): " + product->Receipt.ToString());
    StoreAnalytics::SendValidatorTransactionStart(product->Product.id, inApp_->GetRealMoneyPrice(product->Product.id),
                                                  product->Receipt.TransactionID, product->IsPendingPurchase);
}

// Rethrows the error to sort it by type. For example, status 400 with the code repeated_request
// gives ValidatedBefore, 422 with another code gives Refused, and 503 or a lost connection gives
// Kept.
ValidationOutcome ReceiptValidator::OutcomeOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Framework::HttpApiErrorException& refusal) {
        // Only the server's own judgement of the receipt is final: a bad request answered with its error
        // body. Any other status (a session not let in, a path or size a proxy refuses, a conflict, a request
        // it cannot take now), or an answer without the body, says nothing of the receipt.
        const std::int64_t status = refusal.StatusCode();
        if ((status != 400 && status != 422) || !refusal.ApiServerError()) {
            return ValidationOutcome::Kept;
        }
        return refusal.ApiServerError()->code == Api::repeated_request ? ValidationOutcome::ValidatedBefore
                                                                       : ValidationOutcome::Refused;
    } catch (...) {
        return ValidationOutcome::Kept;
    }
}

std::string ReceiptValidator::TextOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "Unknown error";
    }
}

void ReceiptValidator::Validated(const std::shared_ptr<StoreQueuedProduct>& product) {
    Finish(product, ValidationOutcome::Validated);
}

// A repeated request counts as success and leaves ValidationError unset; the other outcomes store
// the text before Finish, so the error handler can read it.
void ReceiptValidator::Failed(const std::shared_ptr<StoreQueuedProduct>& product, std::exception_ptr error) {
    const ValidationOutcome outcome = OutcomeOf(error);
    if (outcome == ValidationOutcome::ValidatedBefore) {
        // An earlier attempt whose answer was lost went through: the purchase is the player's.
        Framework::Log::Warn("Purchase was validated before: " + product->Product.id);
        Finish(product, outcome);
        return;
    }
    product->ValidationError = TextOf(error);
    Framework::Log::Error("Purchase Validation error: " + product->ValidationError);
    Finish(product, outcome);
}

// The single end of each validation. A refused purchase is confirmed and removed just like a
// granted one, as asking again would not change the answer; a kept one stays pending on the
// platform and in the journal.
void ReceiptValidator::Finish(const std::shared_ptr<StoreQueuedProduct>& product, ValidationOutcome outcome) {
    product->Outcome = outcome;
    if (outcome != ValidationOutcome::Kept) {
        // Settled with the server: the platform may forget it, and so may the journal.
        inApp_->ConfirmPendingPurchase(product->Product);
        // Removed only after the confirmation: if the app stops between the two, the entry is
        // still there to be validated again.
        if (journal_) {
            journal_->Remove(product->Product.transactionId);
        }
    }
    // The state is cleared before the handler runs, so the handler can queue the same transaction
    // again after a Kept outcome without Holds rejecting it.
    validationInProgress_ = false;
    current_ = nullptr;
    const bool validated =
        outcome == ValidationOutcome::Validated || outcome == ValidationOutcome::ValidatedBefore;
    const Handler& handler = validated ? resultCallback_ : errorCallback_;
    if (handler) {
        // The call goes through a copy, so replacing the stored handler meanwhile does not destroy
        // the one that is running.
        const Handler call = handler;
        call(product);
    }
}

}  // namespace Tovak::Application
