#pragma once

#include <memory>
#include <string>

#include "platform/rx/Observable.h"

namespace Tovak::Engine {
class Texture;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The social network's SDK as the services call it.
class IFacebookService {
public:
    virtual ~IFacebookService() = default;
    virtual bool IsFacebookAvailableOnAPlatform() const = 0;
    // Whether the player granted the friends list.
    virtual bool HasFriendsPermission() const = 0;
    // Set before a restart that must ask Facebook again, for the next log-in.
    virtual bool IsForceFacebookLogInScheduled() const = 0;
    virtual void SetIsForceFacebookLogInScheduled(bool scheduled) = 0;
    virtual void LogOut() = 0;
    // One request to the graph interface for the path ("/" + user id + "/picture?type=large" for a profile
    // picture); emits the picture once, or fails.
    virtual Rx::Observable<std::shared_ptr<Engine::Texture>> LoadImage(std::string graphPath) = 0;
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
