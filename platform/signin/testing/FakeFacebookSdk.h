#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/signin/IFacebookSdk.h"

namespace Tovak::SignIn {

// A scripted social-network SDK, available by default. Every answer comes in the next frame: Init
// completes; a log-in gives the set log-in result and, when it succeeded, logs in with the set token; a
// refresh gives the set refresh result; a Graph request gives the result set for its path (an error
// "Graph path not scripted" otherwise). Every call is recorded.
class FakeFacebookSdk final : public IFacebookSdk {
public:
    void SetAvailable(bool available) { available_ = available; }
    void SetLogInResult(FacebookResult result) { logInResult_ = std::move(result); }
    void SetRefreshResult(FacebookResult result) { refreshResult_ = std::move(result); }
    void SetGraphResult(std::string path, FacebookResult result);
    // The token a successful log-in gives; a test may also log in directly with SetLoggedIn.
    void SetAccessToken(FacebookAccessToken token) { token_ = std::move(token); }
    void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }

    int InitCount() const { return initCount_; }
    int ActivationCount() const { return activations_; }
    int LogOutCount() const { return logOuts_; }
    int RefreshCount() const { return refreshes_; }
    // The permissions of each log-in, in order.
    const std::vector<std::vector<std::string>>& LogIns() const { return logIns_; }
    const std::vector<std::string>& GraphPaths() const { return graphPaths_; }

    bool IsAvailable() const override { return available_; }
    bool IsInitialized() const override { return initialized_; }
    void Init(Core::LivenessToken owner, InitCallback onInitComplete) override;
    void ActivateApp() override { ++activations_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Core::LivenessToken owner,
                                  ResultCallback onResult) override;
    bool IsLoggedIn() const override { return initialized_ && loggedIn_; }
    std::optional<FacebookAccessToken> CurrentAccessToken() const override;
    void RefreshCurrentAccessToken(Core::LivenessToken owner, ResultCallback onResult) override;
    void LogOut() override;
    void GraphGet(std::string_view path, Core::LivenessToken owner, ResultCallback onResult) override;

private:
    void Answer(Core::LivenessToken owner, ResultCallback onResult, FacebookResult result, bool logsIn);

    bool available_ = true;
    bool initialized_ = false;
    bool loggedIn_ = false;
    FacebookResult logInResult_;
    FacebookResult refreshResult_;
    std::map<std::string, FacebookResult, std::less<>> graphResults_;
    FacebookAccessToken token_;
    int initCount_ = 0;
    int activations_ = 0;
    int logOuts_ = 0;
    int refreshes_ = 0;
    std::vector<std::vector<std::string>> logIns_;
    std::vector<std::string> graphPaths_;
    Core::Liveness alive_;
};

}  // namespace Tovak::SignIn
