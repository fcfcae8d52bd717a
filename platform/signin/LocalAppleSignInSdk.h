#pragma once

#include "platform/signin/IAppleSignInSdk.h"

namespace Tovak::SignIn {

// No Sign in with Apple on the desktop: not available (the first one made says so once); a sign-in fails in
// the next frame with "Apple sign-in is not available on this platform".
class LocalAppleSignInSdk final : public IAppleSignInSdk {
public:
    LocalAppleSignInSdk();
    bool IsAvailable() const override { return false; }
    void SignIn(Core::LivenessToken owner, ResultCallback onResult) override;
};

}  // namespace Tovak::SignIn
