#pragma once

#include <functional>
#include <string>

#include "platform/core/Liveness.h"

namespace Tovak::SignIn {

// The identity token and user of an Apple sign-in, or the error text.
struct AppleSignInResult {
    std::string identityToken;
    std::string userId;
    std::string error;

    bool Succeeded() const { return error.empty(); }
    bool operator==(const AppleSignInResult&) const = default;
};

// Sign in with Apple. The answer comes on the main thread, never during the call, and is dropped when the
// owner is gone by then.
class IAppleSignInSdk {
public:
    using ResultCallback = std::function<void(const AppleSignInResult&)>;

    virtual ~IAppleSignInSdk() = default;

    virtual bool IsAvailable() const = 0;
    virtual void SignIn(Core::LivenessToken owner, ResultCallback onResult) = 0;
};

}  // namespace Tovak::SignIn
