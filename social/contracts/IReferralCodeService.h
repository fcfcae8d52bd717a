#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace Tovak::Application {

// The referral and bonus codes.
class IReferralCodeService {
public:
    virtual ~IReferralCodeService() = default;

    // Raised when a referral-code answer has been handled: true when the code was accepted.
    virtual Core::Event<bool>& SendCodeResponseHandled() = 0;
    // Sends the code; the outcome comes through SendCodeResponseHandled.
    virtual void TrySendCode(const std::string& code) = 0;
    // The warning for a code the client refuses itself; yields when it has closed.
    virtual Rx::Observable<Rx::Unit> HandleInvalidRefCode() = 0;
};

}  // namespace Tovak::Application
