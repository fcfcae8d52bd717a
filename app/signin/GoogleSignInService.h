#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ADisposableService.h"
#include "framework/contracts/IGoogleSignInService.h"
#include "platform/signin/IGoogleSignInSdk.h"

namespace Tovak::Application {

// The platform account's sign-in: a saved session resumed at start, the interactive sign-in, the ID token
// and the profile. The ID token and the e-mail address never reach a log. Main thread only.
class GoogleSignInService final : public Framework::ADisposableService,
                                  public Framework::IGoogleSignInService,
                                  public std::enable_shared_from_this<GoogleSignInService> {
public:
    explicit GoogleSignInService(std::shared_ptr<Tovak::SignIn::IGoogleSignInSdk> sdk);

    // Resumes a saved session.
    void Initialize() override;

    // Always empty: no account id is asked for.
    std::string UserId() const override { return {}; }
    // The user's name through the user-name rule; empty without a user.
    std::string DisplayName() const override;
    std::string Email() const override { return user_ ? user_->email : std::string(); }
    std::string ImageUrl() const override { return user_ ? user_->pictureUrl : std::string(); }
    std::string IdToken() const override { return sdk_->IdToken(); }
    bool IsLoggedIn() const override { return user_.has_value(); }
    bool IsAvailable() const override { return sdk_->IsAvailable(); }
    // The interactive sign-in runs either way (the argument is not used).
    Rx::Observable<Rx::Unit> SignIn(bool silent) override;
    void SignOut() override;

private:
    void KeepUser(const Tovak::SignIn::GoogleUser& user);

    std::shared_ptr<Tovak::SignIn::IGoogleSignInSdk> sdk_;
    std::optional<Tovak::SignIn::GoogleUser> user_;
};

}  // namespace Tovak::Application
