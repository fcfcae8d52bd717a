#pragma once

#include <string>
#include <vector>

#include "platform/signin/IGoogleSignInSdk.h"

namespace Tovak::SignIn {

// A scripted sign-in package, available by default. Every answer comes in the next frame with the set
// results (failures "Not scripted" until set); a successful resume or sign-in also keeps the set ID
// token. Every call is recorded.
class FakeGoogleSignInSdk final : public IGoogleSignInSdk {
public:
    void SetAvailable(bool available) { available_ = available; }
    void SetResumeResult(GoogleUserResult user, GoogleTokenResult token);
    void SetSignInResult(GoogleUserResult result) { signInResult_ = std::move(result); }
    void SetValidationError(std::string error) { validationError_ = std::move(error); }

    int ResumeCount() const { return resumes_; }
    int SignInCount() const { return signIns_; }
    // The revocation flag of each sign-out, in order.
    const std::vector<bool>& SignOuts() const { return signOuts_; }
    const std::vector<std::string>& ValidatedTokens() const { return validated_; }

    bool IsAvailable() const override { return available_; }
    void ResumeSession(Core::LivenessToken owner, UserCallback onUser, TokenCallback onToken) override;
    void ValidateIdToken(std::string_view idToken, Core::LivenessToken owner,
                         ValidationCallback onResult) override;
    void SignIn(Core::LivenessToken owner, UserCallback onResult) override;
    std::string IdToken() const override { return idToken_; }
    void SignOut(bool revokeAccessToken) override;

private:
    bool available_ = true;
    GoogleUserResult resumeUser_{std::nullopt, "Not scripted"};
    GoogleTokenResult resumeToken_{"", "Not scripted"};
    GoogleUserResult signInResult_{std::nullopt, "Not scripted"};
    std::string validationError_;
    std::string idToken_;
    int resumes_ = 0;
    int signIns_ = 0;
    std::vector<bool> signOuts_;
    std::vector<std::string> validated_;
    Core::Liveness alive_;
};

}  // namespace Tovak::SignIn
