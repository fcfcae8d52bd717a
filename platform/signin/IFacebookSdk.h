#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Liveness.h"

namespace Tovak::SignIn {

// The answer of a log-in, a token refresh or a Graph request: cancelled by the player, failed with an error
// text, or its result: the JSON text of the result's dictionary, and for a picture the image's bytes.
struct FacebookResult {
    bool cancelled = false;
    std::string error;
    std::string rawResult;
    std::vector<std::uint8_t> texture;

    bool Succeeded() const { return !cancelled && error.empty(); }
    bool operator==(const FacebookResult&) const = default;
};

// The current access token.
struct FacebookAccessToken {
    std::string tokenString;
    std::string userId;
    Core::DateTime expirationTime;

    bool operator==(const FacebookAccessToken&) const = default;
};

// The social network's SDK. Answers come on the main thread, never during the call, and are dropped when
// the owner is gone by then.
class IFacebookSdk {
public:
    using InitCallback = std::function<void()>;
    using ResultCallback = std::function<void(const FacebookResult&)>;

    virtual ~IFacebookSdk() = default;

    // Whether the platform has the social network; the log-in screen hides its button when it has not.
    virtual bool IsAvailable() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Init(Core::LivenessToken owner, InitCallback onInitComplete) = 0;
    // The app-activation event (at start and on every resume).
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          Core::LivenessToken owner, ResultCallback onResult) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<FacebookAccessToken> CurrentAccessToken() const = 0;
    virtual void RefreshCurrentAccessToken(Core::LivenessToken owner, ResultCallback onResult) = 0;
    virtual void LogOut() = 0;
    // A GET request of the Graph interface for the path ("/me?fields=first_name", "/42/picture?type=large").
    virtual void GraphGet(std::string_view path, Core::LivenessToken owner, ResultCallback onResult) = 0;
};

}  // namespace Tovak::SignIn
