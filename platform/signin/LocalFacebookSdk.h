#pragma once

#include "platform/signin/IFacebookSdk.h"

namespace Tovak::SignIn {

// The desktop has no social-network app: not available (the first one made says so once), so the log-in
// screen hides the button. Init
// completes (in the next frame) so that start-up goes on; log-in, refresh and Graph requests fail in the
// next frame with "Facebook sign-in is not available on this platform"; there is never a token.
class LocalFacebookSdk final : public IFacebookSdk {
public:
    LocalFacebookSdk();
    bool IsAvailable() const override { return false; }
    bool IsInitialized() const override { return initialized_; }
    void Init(Core::LivenessToken owner, InitCallback onInitComplete) override;
    void ActivateApp() override {}
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Core::LivenessToken owner,
                                  ResultCallback onResult) override;
    bool IsLoggedIn() const override { return false; }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override { return std::nullopt; }
    void RefreshCurrentAccessToken(Core::LivenessToken owner, ResultCallback onResult) override;
    void LogOut() override {}
    void GraphGet(std::string_view path, Core::LivenessToken owner, ResultCallback onResult) override;

private:
    static void Fail(Core::LivenessToken owner, ResultCallback onResult);

    bool initialized_ = false;
    Core::Liveness alive_;
};

}  // namespace Tovak::SignIn
