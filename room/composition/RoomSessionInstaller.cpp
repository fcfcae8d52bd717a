/*
 * Registers the services that outlast a single room scene, each as one instance made by a factory
 * on request. ShowService takes the games list through IShowApiService, so asking for the show
 * first also builds the ShowApiService. The leagues' hub stands apart from these two, and the
 * clips' cache is bound by the same function the room scenes fall back on.
 */
#include "room/composition/RoomSessionInstaller.h"

#include <memory>

#include "app/contracts/IHostLoadingScreenService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageViewModel.h"
#include "lobby/contracts/popups/ILobbyPopUps.h"
#include "net/IApplicationApiService.h"
#include "platform/di/Container.h"
#include "room/LeaderboardService.h"
#include "room/composition/RoomSceneRows.h"
#include "room/show/ShowApiService.h"
#include "room/show/ShowService.h"

namespace Tovak::Application {

void RoomSessionInstaller::InstallBindings(Di::Container& container) {
    container
        .Bind<IShowApiService, IShowApiViewModel, ShowApiService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            auto service = std::make_shared<ShowApiService>(from.Resolve<Framework::IApplicationService>());
            // Init completes the two-step construction and has to come before the return, because
            // the container hands the instance to its users from then on.
            service->Init(from.Resolve<Net::IApplicationApiService>(),
                          from.Resolve<Framework::IHttpApiRequestService>());
            return service;
        })
        .AsSingle();
    container.Bind<IShowService, IShowViewModel, ShowService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            ShowServiceDependencies dependencies;
            // Resolved inside the factory, so the order of the two bindings does not matter.
            // ShowApiService must not resolve the show in turn, or building either would need the
            // other first.
            dependencies.ShowApi = from.Resolve<IShowApiService>();
            dependencies.Images = from.Resolve<Framework::IImageViewModel>();
            dependencies.WaitingIndicator = from.Resolve<Framework::ITransparentLoadingScreenViewModel>();
            dependencies.LobbyPopUps = from.Resolve<ILobbyPopUps>();
            dependencies.Application = from.Resolve<Framework::IApplicationService>();
            dependencies.HostLoadingScreen = from.Resolve<IHostLoadingScreenService>();
            return std::make_shared<ShowService>(std::move(dependencies));
        })
        .AsSingle();
    container.Bind<ILeaderboardService, LeaderboardService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            auto service = std::make_shared<LeaderboardService>(
                from.Resolve<Net::IApplicationApiService>(), from.Resolve<Framework::IInventoryViewModel>(),
                from.Resolve<Framework::IOverlayPopUpViewModel>(),
                from.Resolve<Framework::IKeyValueStorage>());
            // The constructor takes four services; the container then injects the finished object
            // before anyone else receives it.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
    // Binding the cache at session level is what makes the HasBinding check in BindVideoBreak
    // succeed, so breaks and overlay share one instance.
    RoomSceneRows::BindVideoClipCache(container);
}

}  // namespace Tovak::Application
