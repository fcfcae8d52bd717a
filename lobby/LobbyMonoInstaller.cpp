/*
 * Binds the lobby's service for one loaded scene and then lets the settings add their view
 * factories. InstallBindings only registers a factory method; the container runs it later, and it
 * collects the dependencies from the requesting container, builds the service and injects into it.
 * Platform matters such as pause, exit and the network check are passed in as functions, so the
 * service needs no direct hold on those objects. One instance serves all the contracts of the
 * binding, except that requests for the closable contract are refused.
 */
#include "lobby/LobbyMonoInstaller.h"

#include <memory>
#include <utility>

#include "app/contracts/IDeepLinkService.h"
#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/ITopHudViewModel.h"
#include "collections/contracts/IEggsViewModel.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IDailyBonusService.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IClosable.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/utils/Utils.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "lobby/LobbyService.h"
#include "lobby/contracts/ITokenLobbyService.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "net/IApplicationApiService.h"
#include "net/IEventStatusService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "partners/contracts/popups/IPartnersPopUps.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowService.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {

// The scene is kept by reference, so it must still exist when InstallBindings runs; the settings
// are owned by the installer.
LobbyMonoInstaller::LobbyMonoInstaller(Engine::Scene& scene, LobbyMonoInstallerSettings settings)
    : scene_(scene), settings_(std::move(settings)) {}

void LobbyMonoInstaller::InstallBindings(Di::Container& container) {
    // The clock's address is read now and captured alone, so the factory method does not depend on
    // this installer still existing. The clock itself must outlive the service.
    const Core::IClock* clock = &scene_.World().Loop().Clock();
    // A single binding covers five contracts, so with AsSingle they share one service. NonLazy has
    // it created even if nothing asks for it.
    container.Bind<ILobbyViewModel, Framework::IClosable, LobbyService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([clock](const Di::InjectContext& request) {
            // Dependencies come from the container that makes the request, not from the one
            // captured at install time.
            Di::Container& from = *request.container;
            LobbyServiceDependencies d;
            // Entries taken with Resolve are required. The few taken with TryResolve further down
            // may be absent, and each has to cope with a null result.
            d.LoadingScreen = from.Resolve<Framework::ILoadingScreenService>();
            d.HostLoadingScreen = from.Resolve<IHostLoadingScreenService>();
            d.ShowApi = from.Resolve<IShowApiService>();
            d.DailyBonus = from.Resolve<IDailyBonusService>();
            d.Show = from.Resolve<IShowService>();
            d.ShowViewModel = from.Resolve<IShowViewModel>();
            d.Store = from.Resolve<IStoreViewModel>();
            d.Tutorial = from.Resolve<ITutorialViewModel>();
            d.Rewards = from.Resolve<IRewardViewModel>();
            d.PlayerViewModel = from.Resolve<IPlayerViewModel>();
            d.OverlayPopUps = from.Resolve<Framework::IOverlayPopUpViewModel>();
            d.LobbyPopUps = from.Resolve<ILobbyPopUps>();
            d.EconomyPopUps = from.Resolve<IEconomyPopUps>();
            d.SocialPopUps = from.Resolve<ISocialPopUps>();
            d.PartnersPopUps = from.Resolve<IPartnersPopUps>();
            d.SpecialOffers = from.Resolve<ISpecialOfferViewModel>();
            d.Crm = from.Resolve<ICrmViewModel>();
            d.DeepLinks = from.Resolve<IDeepLinkService>();
            d.Events = from.Resolve<IEventService>();
            d.PostTutorial = from.Resolve<IPostTutorialService>();
            d.TokenLobby = from.Resolve<ITokenLobbyService>();
            d.Moments = from.Resolve<IMomentsViewModel>();
            d.Player = from.Resolve<Framework::IPlayerService>();
            d.Inventory = from.Resolve<Framework::IInventoryViewModel>();
            d.TopHud = from.Resolve<ITopHudViewModel>();
            d.Application = from.Resolve<Framework::IApplicationService>();
            d.Eggs = from.Resolve<IEggsViewModel>();
            d.FriendInvites = from.Resolve<IFriendInviteViewModel>();
            d.EventStatus = from.Resolve<Net::IEventStatusService>();
            d.GoldenBall = from.Resolve<IGoldenBallDropViewModel>();
            d.PullTab = from.Resolve<IPullTabPartyViewModel>();
            d.ApplicationApi = from.Resolve<Net::IApplicationApiService>();
            // Storage is optional, so the service must accept a null pointer here.
            d.Preferences = from.TryResolve<Framework::IKeyValueStorage>();
            std::shared_ptr<Engine::Application> application = from.TryResolve<Engine::Application>();
            // Without an application object, both the pause subscription and the exit function are
            // left unset.
            if (application != nullptr) {
                // The lambda holds a shared pointer, so the application lives as long as the
                // function does. The connection is returned so that the caller can manage its own
                // subscription.
                d.SubscribeToApplicationPause = [application](std::function<void(bool)> handler) {
                    return application->PauseChanged().Connect(std::move(handler));
                };
                d.ExitApplication = [application] { Framework::Utils::ExitApplication(*application); };
            }
            std::shared_ptr<Engine::Device> device = from.TryResolve<Engine::Device>();
            // With no device bound the network counts as reachable, so a missing device does not
            // look like a lost connection. The null test comes first and guards the dereference.
            d.IsInternetReachable = [device] {
                return device == nullptr || Framework::Utils::IsInternetReachable(*device);
            };
            d.Clock = clock;
            auto service = std::make_shared<LobbyService>(std::move(d));
            // The method constructs the service itself, so injection is requested explicitly,
            // before the service is handed out.
            from.Inject(*service);
            return service;
        })
        .AsSingle()
        .NonLazy()
        // The back-key manager takes the service's own handle, never the service.
        .When([](const Di::InjectContext& request) {
            // The condition is false for IClosable and true for the other contracts. A request for
            // IClosable therefore passes this binding by, although the contract is listed in it.
            return request.contract != Di::TypeOf<Framework::IClosable>();
        });
    // The factories are optional. They are bound last and receive the whole settings, so they can
    // reach the templates and containers the screen supplied.
    if (settings_.bindViewFactories) {
        settings_.bindViewFactories(container, settings_);
    }
}

}  // namespace Tovak::Application
