#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/contracts/AClosableSceneService.h"
#include "app/contracts/ILogInViewModel.h"
#include "app/login/AgeGateData.h"
#include "net/LogInMethod.h"
#include "platform/core/CallerName.h"
#include "platform/core/DateTime.h"
#include "platform/rx/Subject.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core
namespace Tovak::Engine {
class Application;
class Device;
class PreferencesStore;
}  // namespace Tovak::Engine
namespace Tovak::Framework {
class IFacebookService;
class IHttpApiRequestService;
class IInventoryViewModel;
class IKeyValueStorage;
class IUnlockablesService;
class IImageService;
class IJsonSerializer;
}  // namespace Tovak::Framework
namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IXsollaService;

// What the log-in scene's service stands on. The application and the clock outlive the service.
struct LogInCollaborators {
    std::shared_ptr<Framework::IFacebookService> facebook;
    std::shared_ptr<Net::IApplicationApiService> api;
    std::shared_ptr<Framework::IImageService> images;
    std::shared_ptr<Framework::IKeyValueStorage> storage;
    std::shared_ptr<Framework::IHttpApiRequestService> http;
    std::shared_ptr<Framework::IUnlockablesService> unlockables;
    std::shared_ptr<IXsollaService> webShop;
    std::shared_ptr<Framework::IJsonSerializer> json;
    std::shared_ptr<Framework::IInventoryViewModel> inventory;
    std::shared_ptr<Engine::Device> device;
    std::shared_ptr<Engine::PreferencesStore> preferences;
    Engine::Application* application = nullptr;
    const Core::IClock* clock = nullptr;
};

// The log-in scene's service. On start it prepares the images and the social SDK, then logs the player in
// on one of three roads (silently with the stored method, as a device guest, or through the log-in screen
// it drives over ILogInViewModel), turns failures into pop-ups and a rate-limited failure report, and once
// logged in prepares the session and tells the navigator. Everything runs on the main thread; every wait is
// cancelled with the service.
class LogInService final : public AClosableSceneService, public ILogInViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"LogInService"};
    static constexpr const char* FirstLoadingEventKey = "FirstLoadingEvent";
    static constexpr const char* FirstLogInEventKey = "FirstLogInEvent";
    static constexpr const char* FirstLogInKey = "FirstLogIn";

    explicit LogInService(LogInCollaborators collaborators);

    void Initialize() override;

    // The back key: the exit pop-up, whose confirmation quits.
    void Close() override;

    // ILogInViewModel
    Core::Event<>& SelectLogInMethod() override { return selectLogInMethod_; }
    Core::Event<int, bool>& ValidateAge() override { return validateAge_; }
    void SubmitAge(int age) override;
    void LogInAsGuest(std::string referralCode) override;
    void LogInByFacebook(std::string referralCode) override;
    void LogInByPhoneNumber(std::string referralCode) override;
    void LogInWithApple(std::string referralCode) override;
    void LogInWithGooglePlayGames(std::string referralCode) override;
    void PlayerNameConfirmed() override { _loggedInSubject.OnNext(Rx::Unit{}); }
    void LogInWithGoogle(std::string referralCode) override;
    Rx::Observable<Rx::Unit> ConfirmPlayerName() override { return _confirmPlayerNameSubject.AsObservable(); }
    Rx::Observable<Rx::Unit> LoggedIn() override { return _loggedInSubject.AsObservable(); }

private:
    Tasks::Task<> Run(Tasks::CancellationToken token);
    Tasks::Task<> Prepare(Tasks::CancellationToken token);
    Tasks::Task<> PerformLogInProcedure(Tasks::CancellationToken token);
    Tasks::Task<> LogInSilently(Tasks::CancellationToken token);
    Tasks::Task<> LogInSilentlyOnce(Tasks::CancellationToken token);
    Tasks::Task<> LogInBypass(Tasks::CancellationToken token);
    Tasks::Task<> ShowLogInScreen(Tasks::CancellationToken token);
    Tasks::Task<> ShowAgeGateLocked(Tasks::CancellationToken token);
    Tasks::Task<> Choose(Net::LogInMethod method, std::string referralCode, Tasks::CancellationToken token);
    // Completes once logged in, or once a refusal pop-up (invalid code, no internet) has closed; fails with
    // the log-in's failure.
    Tasks::Task<> LogInInternal(Net::LogInMethod method, std::string referralCode,
                                Tasks::CancellationToken token);
    // Hides the transparent loading screen and shows the failure's pop-up, if any; completes when it closed.
    Tasks::Task<> HandleLogInError(std::exception_ptr error, Tasks::CancellationToken token);
    void SendLoginFailAnalytics(std::exception_ptr error);
    void StartChoice(Net::LogInMethod method, std::string referralCode);
    void RaiseOnNextFrame(std::function<void()> raise);
    // The lock text: the fixed sentence and the time left.
    // The lock pop-up's text as it reads when called.
    std::function<std::string()> AgeGateLockText() const;
    bool InternetReachable() const;
    Core::DateTime Now() const;

    LogInCollaborators c_;

    Core::Event<> selectLogInMethod_;
    Core::Event<int, bool> validateAge_;
    Rx::Subject<Rx::Unit> _loggedInSubject;
    Rx::Subject<Rx::Unit> _confirmPlayerNameSubject;
    Core::DateTime _lastFailAnalyticsSentTime;
    std::optional<AgeGateData> _ageGateData;
};

}  // namespace Tovak::Application
