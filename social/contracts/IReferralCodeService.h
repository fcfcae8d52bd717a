#pragma once

#include "platform/core/Event.h"

namespace Tovak::Application {

// The referral codes.
class IReferralCodeService {
public:
    virtual ~IReferralCodeService() = default;

    // Raised when a referral-code answer has been handled.
    virtual Core::Event<bool>& SendCodeResponseHandled() = 0;
};

}  // namespace Tovak::Application
