/*
 * Puts a single service object behind the interfaces that the tutorial scene asks for, so callers
 * that resolve different interfaces share one state. The factory lambda fills the dependencies
 * from the requesting container, builds the service and injects it. The extra rows then add their
 * own bindings to the same container.
 */
#include "onboarding/TutorialMonoInstaller.h"

#include <memory>

#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/ITopHudViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "net/IApplicationApiService.h"
#include "onboarding/TutorialSceneService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/di/Container.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {

void TutorialMonoInstaller::InstallBindings(Di::Container& container) {
    container
        .Bind<ITutorialSceneService, Net::IBingoApiService, IChatService, Net::IGameApiService,
              Net::ILiveShowViewModel, IChatViewModel, IGiftViewModel, IGiftService, TutorialSceneService,
              Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // The container comes from the request. The lambda captures nothing, so it keeps no
            // reference to the parameter of InstallBindings.
            Di::Container& from = *request.container;
            TutorialSceneService::Dependencies d;
            d.LoadingScreen = from.Resolve<Framework::ILoadingScreenService>();
            d.HostLoadingScreen = from.Resolve<IHostLoadingScreenService>();
            d.Application = from.Resolve<Framework::IApplicationService>();
            d.Api = from.Resolve<Net::IApplicationApiService>();
            d.Inventory = from.Resolve<Framework::IInventoryViewModel>();
            d.Rewards = from.Resolve<IRewardViewModel>();
            d.Tutorial = from.Resolve<ITutorialViewModel>();
            d.Shows = from.Resolve<IShowApiService>();
            d.BingoHall = from.Resolve<IBingoHallViewModel>();
            d.PostTutorial = from.Resolve<IPostTutorialService>();
            d.TopHud = from.Resolve<ITopHudViewModel>();
            auto service = std::make_shared<TutorialSceneService>(std::move(d));
            // Injection needs a constructed object, and it runs before the return so that the
            // requester receives the service already injected.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
    // Rows run after the service's own binding. With no rows, that binding is all that gets
    // installed.
    for (const TutorialSceneRow& row : rows_) {
        row(container);
    }
}

}  // namespace Tovak::Application
