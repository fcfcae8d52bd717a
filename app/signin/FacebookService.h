#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/signin/FacebookSettings.h"
#include "framework/ADisposableService.h"
#include "framework/contracts/IFacebookService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Framework {
class IKeyValueStorage;
}  // namespace Tovak::Framework

namespace Tovak::Native {
class IUrlOpener;
}  // namespace Tovak::Native

namespace Tovak::SignIn {
class IFacebookSdk;
struct FacebookResult;
}  // namespace Tovak::SignIn

namespace Tovak::Application {

// The social network's SDK for the session, the log-in screen and the views: activation, log-in with read
// permissions, token refresh, the profile and permission requests, pictures and sharing. Every SDK answer
// goes through one adapter: a cancelled one fails with OperationCanceledException, any other failure with
// FacebookErrorException. The access token and the e-mail address never reach a log. Main thread only.
class FacebookService final : public Framework::ADisposableService,
                              public Framework::IFacebookService,
                              public Framework::IFacebookViewModel,
                              public std::enable_shared_from_this<FacebookService> {
public:
    static constexpr std::string_view DeviceUserIdKey = "DeviceFacebookUserId";

    FacebookService(std::shared_ptr<SignIn::IFacebookSdk> sdk,
                    std::shared_ptr<Framework::IKeyValueStorage> storage,
                    std::shared_ptr<Native::IUrlOpener> urlOpener, FacebookSettings settings,
                    Core::FrameLoop& loop);

    // Loads the device's first linked user.
    void Initialize() override;
    // Releases the resume subscription.
    void Dispose() override;

    bool IsLoggedIn() const override;
    // What the platform's SDK says: a desktop build without the social network's SDK has none.
    bool IsFacebookAvailableOnAPlatform() const override;
    bool IsForceFacebookLogInScheduled() const override { return forceLogInScheduled_; }
    void SetForceFacebookLogInScheduled(bool scheduled) override { forceLogInScheduled_ = scheduled; }
    bool HasFriendsPermission() const override { return hasFriendsPermission_; }
    std::optional<std::string> AccessToken() const override;
    std::string UserId() const override;
    std::string DeviceUserId() const override { return deviceUserId_; }
    std::string Name() const override { return name_; }
    std::optional<std::string> EmailAddress() const override { return emailAddress_; }
    Rx::Observable<Rx::Unit> ActivateFacebook() override;
    Rx::Observable<Rx::Unit> LogInWithReadPermissions() override;
    Rx::Observable<Rx::Unit> RefreshCurrentAccessToken() override;
    void LogOut() override;
    Rx::Observable<Rx::Unit> UpdateMyProfile() override;
    Rx::Observable<Rx::Unit> CheckPermissions() override;
    Rx::Observable<std::shared_ptr<Engine::Texture>> LoadImage(std::string graphPath) override;
    // Opens the messenger app's share address; 0.1 s later, unless 1 s has passed meanwhile (the messenger
    // app took over and the game was paused), the web sharer. Emits then whether either was opened.
    Rx::Observable<bool> ShareLink(std::string message, std::string link) override;

    std::string UserProfileUrl() const override;
    Rx::Observable<std::string> GetUserName(std::string userId) override;

    // The first name, a space and the first letter of the last name, through the user-name rule.
    static std::string BuildUserName(std::string_view firstName, std::string_view lastName);

private:
    Rx::Observable<SignIn::FacebookResult> GraphRequest(std::string path);
    void LinkDevice();

    std::shared_ptr<SignIn::IFacebookSdk> sdk_;
    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    std::shared_ptr<Native::IUrlOpener> urlOpener_;
    FacebookSettings settings_;
    Core::FrameLoop& loop_;

    bool forceLogInScheduled_ = false;
    bool hasFriendsPermission_ = false;
    std::string deviceUserId_;
    std::string name_;
    std::optional<std::string> emailAddress_;
    Core::EventConnection activateAppDisposable_;
    // The URL opener's reports of a share end with the service.
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
