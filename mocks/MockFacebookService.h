#pragma once

#include <optional>
#include <string>

#include "framework/ADisposableService.h"
#include "framework/contracts/IFacebookService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Facebook in the mock composition: not available on the platform and never logged in. The operations that
// would give a stream from the SDK fail with NotSupportedException instead of giving an empty stream.
class MockFacebookService final : public Framework::ADisposableService,
                                  public Framework::IFacebookService,
                                  public Framework::IFacebookViewModel {
public:
    using Interfaces = Di::Interfaces<Framework::IFacebookService, Framework::IFacebookViewModel>;

    bool IsLoggedIn() const override { return false; }
    bool IsFacebookAvailableOnAPlatform() const override { return false; }
    bool IsForceFacebookLogInScheduled() const override { return forceLogInScheduled_; }
    void SetForceFacebookLogInScheduled(bool scheduled) override { forceLogInScheduled_ = scheduled; }
    bool HasFriendsPermission() const override { return false; }
    std::optional<std::string> AccessToken() const override { return std::nullopt; }
    std::string UserId() const override { return {}; }
    std::string DeviceUserId() const override { return {}; }
    std::string Name() const override { return {}; }
    std::optional<std::string> EmailAddress() const override { return std::nullopt; }
    // A unit at once.
    Rx::Observable<Rx::Unit> ActivateFacebook() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> LogInWithReadPermissions() override;
    Rx::Observable<Rx::Unit> RefreshCurrentAccessToken() override;
    void LogOut() override {}
    Rx::Observable<Rx::Unit> UpdateMyProfile() override;
    Rx::Observable<Rx::Unit> CheckPermissions() override;
    Rx::Observable<std::shared_ptr<Engine::Texture>> LoadImage(std::string graphPath) override;
    // Shares nothing and tells nothing.
    Rx::Observable<bool> ShareLink(std::string, std::string) override {
        return Rx::Observable<>::Empty<bool>();
    }

    std::string UserProfileUrl() const override { return {}; }
    Rx::Observable<std::string> GetUserName(std::string userId) override;

private:
    bool forceLogInScheduled_ = false;
};

}  // namespace Tovak::Mock
