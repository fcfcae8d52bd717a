#pragma once

#include "platform/signin/IGoogleSignInSdk.h"

namespace Tovak::SignIn {

// No platform account on the desktop: not available, which the first one made says once. There is no saved
// session, so a resume never answers; the signature check and the sign-in fail in the next frame with
// "Google sign-in is not available on this platform"; no ID token.
class LocalGoogleSignInSdk final : public IGoogleSignInSdk {
public:
    LocalGoogleSignInSdk();
    bool IsAvailable() const override { return false; }
    void ResumeSession(Core::LivenessToken owner, UserCallback onUser, TokenCallback onToken) override;
    void ValidateIdToken(std::string_view idToken, Core::LivenessToken owner,
                         ValidationCallback onResult) override;
    void SignIn(Core::LivenessToken owner, UserCallback onResult) override;
    std::string IdToken() const override { return {}; }
    void SignOut(bool) override {}
};

}  // namespace Tovak::SignIn
