#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The social network's SDK as the services call it. The access token and the e-mail address are
// credentials and personal data: they go to the log-in request only, never to a log.
class IFacebookService {
public:
    virtual ~IFacebookService() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual bool IsFacebookAvailableOnAPlatform() const = 0;
    // Set when the friends permission must be asked again; the log-in screen clears it and logs in at once.
    virtual bool IsForceFacebookLogInScheduled() const = 0;
    virtual void SetForceFacebookLogInScheduled(bool scheduled) = 0;
    // The last permission check found "user_friends" granted.
    virtual bool HasFriendsPermission() const = 0;
    // The current access token's text when logged in, else none.
    virtual std::optional<std::string> AccessToken() const = 0;
    // The current access token's user id when logged in, else empty.
    virtual std::string UserId() const = 0;
    // The user first linked on this device (kept across runs).
    virtual std::string DeviceUserId() const = 0;
    // The display name and the e-mail of the last profile request; empty / none before one.
    virtual std::string Name() const = 0;
    virtual std::optional<std::string> EmailAddress() const = 0;
    // Initialises and activates the SDK; emits once. The log-in and the refresh emit once too.
    virtual Rx::Observable<Rx::Unit> ActivateFacebook() = 0;
    // The log-in dialog; emits once and completes, fails with a cancellation when the player cancels it.
    virtual Rx::Observable<Rx::Unit> LogInWithReadPermissions() = 0;
    // Refreshes a token that lives past now + 5 s, else logs in again.
    virtual Rx::Observable<Rx::Unit> RefreshCurrentAccessToken() = 0;
    virtual void LogOut() = 0;
    // The profile and the permission requests: each emits once and completes, never fails.
    virtual Rx::Observable<Rx::Unit> UpdateMyProfile() = 0;
    virtual Rx::Observable<Rx::Unit> CheckPermissions() = 0;
    // One request to the graph interface for the path ("/" + user id + "/picture?type=large" for a profile
    // picture); emits the picture once, or fails.
    virtual Rx::Observable<std::shared_ptr<Engine::Texture>> LoadImage(std::string graphPath) = 0;
    // Shares the link at once (the message is not used); emits once, when the share is settled, whether a
    // program took it (false when neither the messenger nor the web sharer could be opened), then completes.
    virtual Rx::Observable<bool> ShareLink(std::string message, std::string link) = 0;
};

// The social account as the views see it.
class IFacebookViewModel {
public:
    virtual ~IFacebookViewModel() = default;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string UserId() const = 0;
    // "facebook://" + the user id + "/picture?type=large" while logged in; empty otherwise.
    virtual std::string UserProfileUrl() const = 0;
    // The user's first and last name; empty when the reply has none.
    virtual Rx::Observable<std::string> GetUserName(std::string userId) = 0;
};

}  // namespace Tovak::Framework
