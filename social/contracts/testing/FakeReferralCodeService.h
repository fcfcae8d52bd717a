/*
 * Logs the referral code calls as text in one list, in the order they are made.
 */
#pragma once

#include <string>
#include <vector>

#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Application {

// Records "TrySendCode(<code>)" and "HandleInvalidRefCode"; a test raises the answers' event.
class FakeReferralCodeService final : public IReferralCodeService {
public:
    Core::Event<bool>& SendCodeResponseHandled() override { return sendCodeResponseHandled; }
    // Only records the code; no outcome follows until the test raises sendCodeResponseHandled.
    void TrySendCode(const std::string& code) override { calls.push_back("TrySendCode(" + code + ")"); }
    // Finishes at once with a unit, so a flow chained to it runs on.
    Rx::Observable<Rx::Unit> HandleInvalidRefCode() override {
        calls.emplace_back("HandleInvalidRefCode");
        return Rx::Observable<>::ReturnUnit();
    }

    Core::Event<bool> sendCodeResponseHandled;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
