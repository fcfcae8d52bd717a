#pragma once

#include "platform/signin/IAppleSignInSdk.h"

namespace Tovak::SignIn {

// A scripted Sign in with Apple, available by default: a sign-in gives the set result (a failure "Not
// scripted" until set) in the next frame. Sign-ins are counted.
class FakeAppleSignInSdk final : public IAppleSignInSdk {
public:
    void SetAvailable(bool available) { available_ = available; }
    void SetResult(AppleSignInResult result) { result_ = std::move(result); }
    int SignInCount() const { return signIns_; }

    bool IsAvailable() const override { return available_; }
    void SignIn(Core::LivenessToken owner, ResultCallback onResult) override;

private:
    bool available_ = true;
    AppleSignInResult result_{"", "", "Not scripted"};
    int signIns_ = 0;
};

}  // namespace Tovak::SignIn
