#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/AService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "net/IApplicationApiService.h"
#include "net/SessionSettings.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Api {
class AuthorizationRequest;
class AuthorizationResponse;
class AuthorizationResponseV2;
}  // namespace Tovak::Api

namespace Tovak::Framework {
class IAppsFlyerService;
class IApplicationService;
class IClosableManagerViewModel;
class ICrashlyticsService;
class IGoogleSignInService;
class ILoadingScreenService;
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {

// The services the session calls while it logs in and reloads; any may be null until its owner lands.
struct SessionCollaborators {
    std::shared_ptr<Framework::IPlayerService> playerService;
    std::shared_ptr<Framework::IAppsFlyerService> attribution;
    std::shared_ptr<Framework::ICrashlyticsService> crashReporter;
    std::shared_ptr<Framework::IGoogleSignInService> googleSignIn;
    std::shared_ptr<Framework::IApplicationService> application;
    std::shared_ptr<Framework::ILoadingScreenService> loadingScreen;
    std::shared_ptr<Framework::IClosableManagerViewModel> closableManager;
};

// The REST session (see IApplicationApiService). The token record and the device secret are kept through
// the key-value storage, which seals them; neither ever reaches a log line. A log-in counts itself when it is
// called and is released on every end, before a failure reaches the caller; checks made meanwhile wait for
// it. An HTTP 418 on the authorization request switches to the fallback endpoint for the rest of the run and
// tries once more there. The reply is applied only once it is known to be usable, so an unusable or blocked
// answer changes nothing.
class ApplicationApiService final : public Framework::AService,
                                    public IApplicationApiService,
                                    public std::enable_shared_from_this<ApplicationApiService> {
public:
    ApplicationApiService(std::shared_ptr<Framework::IHttpApiRequestService> http,
                          std::shared_ptr<Framework::IKeyValueStorage> storage, SessionSettings settings,
                          const Core::IClock& clock, SessionCollaborators collaborators = {});
    ~ApplicationApiService() override;

    // Loads the device configuration, the device secret and the token record.
    void Initialize() override;

    Core::Event<>& OnAPIAuthorized() override { return onApiAuthorized_; }
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&>& InventoryUpdated() override {
        return inventoryUpdated_;
    }
    std::optional<LogInMethod> LoggedInWith() const override;
    bool IsTutorialFinished() const override { return isTutorialFinished_; }
    int TutorialCheckpoint() const override { return tutorialCheckpoint_; }
    bool WasAppReviewed() const override { return wasAppReviewed_; }
    bool StarterPackPurchased() const override { return starterPackPurchased_; }
    Framework::IAsyncEvent<>& DoOnLogInSuccess() override { return doOnLogInSuccess_; }
    Rx::ReadOnlyReactiveProperty<bool> IsLogInInProgress() const override {
        return isLogInInProgress_.AsReadOnly();
    }

    Rx::Observable<std::shared_ptr<google::protobuf::Message>> SendGuardedRequest(
        std::string path, std::shared_ptr<const google::protobuf::Message> body,
        Framework::HttpApiMethod method, const google::protobuf::Message& replyPrototype) override;
    Rx::Observable<Rx::Unit> LogIn(std::optional<LogInMethod> method, std::string referralCode) override;
    void LogOut() override;
    void ClearTokenData() override;
    std::optional<std::string> Token() const override;
    Rx::Observable<Rx::Unit> NotifyConnectionLostAndReload() override;
    Rx::Observable<DeviceConfigData> FetchDeviceConfig() override;

    // The token check: waits for a running log-in, fails with LoggedOutException without a token, and logs
    // in silently once when the token has expired.
    Rx::Observable<Rx::Unit> ValidateToken();
    // The log-in request for the method (guest credentials made here for a device log-in).
    Api::AuthorizationRequest CreateAuthRequest(const std::string& referralCode, LogInMethod method);
    const std::optional<DeviceConfigData>& DeviceConfig() const { return deviceConfig_; }

private:
    void BeginLogIn();
    void EndLogIn();
    Rx::Observable<Rx::Unit> ProviderStep(LogInMethod method, bool silent);
    Rx::Observable<std::shared_ptr<Api::AuthorizationResponseV2>> LogInInternal(
        std::optional<LogInMethod> method, const std::string& referralCode);
    void ApplyReply(std::optional<LogInMethod> method, const std::string& referralCode,
                    const Api::AuthorizationResponseV2& reply);
    // Reports the player's retention day once per day.
    void SendRetention();
    void UpdateToken(std::optional<LogInMethod> method, const Api::AuthorizationResponse& response);
    void SaveToken();
    void StoreDeviceConfig();

    std::shared_ptr<Framework::IHttpApiRequestService> http_;
    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    SessionSettings settings_;
    const Core::IClock& clock_;
    SessionCollaborators collaborators_;

    Core::Event<> onApiAuthorized_;
    Core::Event<const Api::PlayerInventory&, const Api::PlayerUnlockables&> inventoryUpdated_;
    Framework::AsyncEvent<> doOnLogInSuccess_;
    Rx::ReactiveProperty<bool> isLogInInProgress_{false};
    int logInCounter_ = 0;

    std::optional<TokenData> token_;
    std::string defaultProfileImageKey_;
    std::optional<DeviceConfigData> deviceConfig_;
    std::optional<std::string> deviceSecret_;
    bool isTutorialFinished_ = false;
    int tutorialCheckpoint_ = 0;
    bool wasAppReviewed_ = false;
    bool starterPackPurchased_ = false;
};

}  // namespace Tovak::Net
