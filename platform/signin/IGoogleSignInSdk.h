#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Liveness.h"

namespace Tovak::SignIn {

// The signed-in user's profile.
struct GoogleUser {
    std::string name;
    std::string email;
    std::string pictureUrl;

    bool operator==(const GoogleUser&) const = default;
};

// The user of a sign-in or a resumed session, or the error text.
struct GoogleUserResult {
    std::optional<GoogleUser> user;
    std::string error;

    bool Succeeded() const { return user.has_value(); }
    bool operator==(const GoogleUserResult&) const = default;
};

// The token response of a resumed session (its ID token), or the error text.
struct GoogleTokenResult {
    std::string idToken;
    std::string error;

    bool Succeeded() const { return error.empty(); }
    bool operator==(const GoogleTokenResult&) const = default;
};

// The platform account's OAuth sign-in package. Answers come on the main thread, never during the call,
// and are dropped when the owner is gone by then.
class IGoogleSignInSdk {
public:
    using UserCallback = std::function<void(const GoogleUserResult&)>;
    using TokenCallback = std::function<void(const GoogleTokenResult&)>;
    // Empty when the signature holds, else the error text.
    using ValidationCallback = std::function<void(const std::string& error)>;

    virtual ~IGoogleSignInSdk() = default;

    virtual bool IsAvailable() const = 0;
    // Resumes the saved session: the user, then the token response.
    virtual void ResumeSession(Core::LivenessToken owner, UserCallback onUser, TokenCallback onToken) = 0;
    // Checks the ID token's signature for the package's client id.
    virtual void ValidateIdToken(std::string_view idToken, Core::LivenessToken owner,
                                 ValidationCallback onResult) = 0;
    // The interactive sign-in, without cached credentials.
    virtual void SignIn(Core::LivenessToken owner, UserCallback onResult) = 0;
    // The ID token of the saved authorisation's token response; empty without one.
    virtual std::string IdToken() const = 0;
    // Forgets the user and signs out, revoking the access token when asked.
    virtual void SignOut(bool revokeAccessToken) = 0;
};

}  // namespace Tovak::SignIn
