#pragma once

#include <string>

#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// The Google sign-in. The ID token is a credential: it goes to the log-in request only, never to a log.
class IGoogleSignInService {
public:
    virtual ~IGoogleSignInService() = default;
    virtual std::string UserId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual std::string Email() const = 0;
    virtual std::string ImageUrl() const = 0;
    virtual std::string IdToken() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // Whether the platform offers the sign-in.
    virtual bool IsAvailable() const = 0;
    // Emits once and completes on success; fails with the sign-in's error otherwise.
    virtual Rx::Observable<Rx::Unit> SignIn(bool silent) = 0;
    virtual void SignOut() = 0;
};

}  // namespace Tovak::Framework
