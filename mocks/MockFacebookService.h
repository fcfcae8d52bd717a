#pragma once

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

    bool IsFacebookAvailableOnAPlatform() const override { return false; }
    bool HasFriendsPermission() const override { return false; }
    bool IsForceFacebookLogInScheduled() const override { return forceLogInScheduled_; }
    void SetIsForceFacebookLogInScheduled(bool scheduled) override { forceLogInScheduled_ = scheduled; }
    void LogOut() override {}
    Rx::Observable<std::shared_ptr<Engine::Texture>> LoadImage(std::string graphPath) override;

    bool IsLoggedIn() const override { return false; }
    std::string UserId() const override { return {}; }
    std::string UserProfileUrl() const override { return {}; }
    Rx::Observable<std::string> GetUserName(std::string userId) override;

private:
    bool forceLogInScheduled_ = false;
};

}  // namespace Tovak::Mock
