#pragma once

#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Application {

// A test raises the answers' event.
class FakeReferralCodeService final : public IReferralCodeService {
public:
    Core::Event<bool>& SendCodeResponseHandled() override { return sendCodeResponseHandled; }

    Core::Event<bool> sendCodeResponseHandled;
};

}  // namespace Tovak::Application
