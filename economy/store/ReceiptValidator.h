#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "economy/store/StoreQueuedProduct.h"
#include "platform/core/Liveness.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Application {

class IInAppService;
class PurchaseJournal;

class IReceiptValidator {
public:
    using Handler = std::function<void(const std::shared_ptr<StoreQueuedProduct>&)>;

    virtual ~IReceiptValidator() = default;

    // A validation runs or a purchase waits in the queue.
    virtual bool IsValidating() const = 0;
    virtual bool HasPurchasesToValidate() const = 0;
    virtual void AddPurchase(std::shared_ptr<StoreQueuedProduct> product) = 0;
    virtual void ValidatePurchases(Handler resultCallback, Handler errorCallback) = 0;
};

// A queue of reported purchases validated one at a time against the server, in a sequence that steps
// every half second of real time. A purchase is confirmed to the platform only once the server has
// settled it: validated (now, or before: an earlier attempt whose answer was lost), or its receipt refused
// for good; one without the server's verdict stays pending on the platform and in the journal, and comes
// back at the next start. The result handler gets the validated ones, the error handler the others, with
// their outcome and error text. Main thread only.
class ReceiptValidator : public IReceiptValidator {
public:
    static constexpr std::string_view ProviderName = "Backend Validator";
    // How long the server's answer is awaited, on top of the request's own time-out and retries.
    static constexpr double AnswerSeconds = 30;
    static constexpr double StepSeconds = 0.5;

    ReceiptValidator(std::shared_ptr<IInAppService> inApp, std::shared_ptr<PurchaseJournal> journal);
    ~ReceiptValidator() override;
    ReceiptValidator(const ReceiptValidator&) = delete;
    ReceiptValidator& operator=(const ReceiptValidator&) = delete;

    bool IsValidating() const override { return validationInProgress_ || !queue_.empty(); }
    bool HasPurchasesToValidate() const override { return !queue_.empty(); }
    // Once per transaction: one already queued or under validation is ignored.
    void AddPurchase(std::shared_ptr<StoreQueuedProduct> product) override;
    // Whether the transaction is queued or under validation.
    bool Holds(const std::string& transactionId) const;
    void ValidatePurchases(Handler resultCallback, Handler errorCallback) override;
    bool IsSequenceRunning() const { return sequenceRunning_; }

    // A failure's text: its message, or "Unknown error".
    static std::string TextOf(std::exception_ptr error);

protected:
    // The common start of both: the log line and the analytics of the validation's start.
    virtual void ValidateAndroidReceipt(const std::shared_ptr<StoreQueuedProduct>& product);
    virtual void ValidateIOSReceipt(const std::shared_ptr<StoreQueuedProduct>& product);

    // Ends the validation under way as validated.
    void Validated(const std::shared_ptr<StoreQueuedProduct>& product);
    // Ends it with the failure: validated before, refused for good, or kept for the next start.
    void Failed(const std::shared_ptr<StoreQueuedProduct>& product, std::exception_ptr error);
    // What a failure says of the receipt.
    static ValidationOutcome OutcomeOf(std::exception_ptr error);

    IInAppService& InApp() const { return *inApp_; }
    // The requests under way, abandoned with the validator.
    Rx::CompositeDisposable& Requests() { return requests_; }
    Core::LivenessToken Token() const { return alive_.Token(); }

private:
    void Step();
    void ValidateNext();
    void EndSequence();
    void Finish(const std::shared_ptr<StoreQueuedProduct>& product, ValidationOutcome outcome);

    std::shared_ptr<IInAppService> inApp_;
    std::shared_ptr<PurchaseJournal> journal_;
    std::deque<std::shared_ptr<StoreQueuedProduct>> queue_;
    std::shared_ptr<StoreQueuedProduct> current_;
    Handler resultCallback_;
    Handler errorCallback_;
    bool validationInProgress_ = false;
    bool sequenceRunning_ = false;
    bool waitBeganInProgress_ = false;
    Rx::Disposable sequence_;
    Rx::CompositeDisposable requests_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
