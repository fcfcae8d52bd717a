#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/contracts/IDeepLinkService.h"
#include "framework/AService.h"
#include "platform/core/Event.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Api {
enum DeepLinkAction : int;
enum GameLocation : int;
}  // namespace Tovak::Api
namespace Tovak::Engine {
class Application;
class Device;
class World;
}  // namespace Tovak::Engine
namespace Tovak::Framework {
class IApplicationService;
class IAppsFlyerService;
class ILoadingScreenService;
}  // namespace Tovak::Framework
namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class ICrmViewModel;
class IHostLoadingScreenService;
class IRewardViewModel;
class IShowApiService;

// What the deep links stand on. The application and the world outlive the service; the expired-link
// pop-up is the overlay pop-ups' (when not given, an expired link is only logged).
struct DeepLinkCollaborators {
    std::shared_ptr<Net::IApplicationApiService> api;
    std::shared_ptr<Framework::IAppsFlyerService> attribution;
    std::shared_ptr<IRewardViewModel> rewards;
    std::shared_ptr<ICrmViewModel> crm;
    std::shared_ptr<IShowApiService> shows;
    std::shared_ptr<Framework::IApplicationService> application;
    std::shared_ptr<Framework::ILoadingScreenService> loadingScreen;
    std::shared_ptr<IHostLoadingScreenService> hostLoadingScreen;
    std::shared_ptr<Engine::Device> device;
    Engine::Application* engineApplication = nullptr;
    const Engine::World* world = nullptr;
    std::function<Rx::Observable<Rx::Unit>()> showDeepLinkExpiredPopUp;
};

// The app's own links, "vandrel://<link id>?<location>", from the system (at launch and while running), the
// attribution SDK and tapped pushes. Each link id is queued and reported to the server one after another;
// the answers may fetch the pending rewards (once a batch) and queue CRM pop-ups; the location returns to
// the lobby or enters the first show game. Main thread only.
class DeepLinkService final : public Framework::AService, public IDeepLinkService {
public:
    static constexpr std::string_view DeepLinkUrlPrefix = "vandrel://";
    static constexpr std::string_view GameSceneName = "Game";
    static constexpr std::string_view LobbySceneName = "Lobby";

    explicit DeepLinkService(DeepLinkCollaborators collaborators);

    // Listens to the system's and the attribution SDK's links and takes the ones that came before.
    void Initialize() override;
    void Dispose() override;

    Core::Event<>& ShowDeepLinkActions() override { return showDeepLinkActions_; }
    void ProcessDeepLinks() override;
    bool TryChangeLocationToGame() override;
    void ResetFlagGoToGame() override { _isNeedGoToGame = false; }
    void ActivateDeepLink(std::string link) override { OnDeepLinkActivated(std::move(link)); }
    void SetDeepLinksProcessingActive(bool active) override { _isProcessActiveNow = active; }

    // Link ids that belong to the web shop's own handling.
    static bool IsReservedDeepLinkId(std::string_view id);

private:
    void OnDeepLinkActivated(std::string link);
    void OnSystemLink(const std::string& url);
    void TakeAttributionLink();
    void ApplyLocation();
    Tasks::Task<> ReportLinks(Tasks::CancellationToken token);
    // Fails with the batch's first failure; the ids taken so far are not reported again.
    Tasks::Task<> ReportQueued(Tasks::CancellationToken token);
    void OnBatchFailed(std::exception_ptr error);
    void ChangeLocationToGame();
    std::string ActiveSceneName() const;
    // "loading_start" with the place being left: "round" in a game state, else "lobby".
    void SendLoadingStart() const;

    DeepLinkCollaborators c_;
    Core::Event<> showDeepLinkActions_;
    std::deque<std::string> _deepLinksUrlQueue;
    // An answer with an action, kept until the batch applies it.
    struct KeptAnswer {
        Api::DeepLinkAction action;
        std::string data;
    };
    std::deque<KeptAnswer> _deepLinkResponses;
    Api::GameLocation _nextSceneToOpen{};
    bool _isNeedGoToGame = false;
    bool _isProcessActiveNow = true;
    Core::EventConnection systemLinks_;
    Core::EventConnection attributionLinks_;
};

}  // namespace Tovak::Application
