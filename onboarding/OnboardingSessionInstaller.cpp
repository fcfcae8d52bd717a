#include "onboarding/OnboardingSessionInstaller.h"

#include <memory>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "net/IApplicationApiService.h"
#include "onboarding/TutorialService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void OnboardingSessionInstaller::InstallBindings(Di::Container& container) {
    container.Bind<ITutorialViewModel, TutorialService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            TutorialService::Dependencies dependencies;
            dependencies.Api = from.Resolve<Net::IApplicationApiService>();
            dependencies.ClosableManager = from.TryResolve<Framework::IClosableManagerViewModel>();
            dependencies.Player = from.Resolve<Framework::IPlayerService>();
            dependencies.PlayerView = from.Resolve<IPlayerViewModel>();
            dependencies.Inventory = from.Resolve<Framework::IInventoryViewModel>();
            auto service = std::make_shared<TutorialService>(std::move(dependencies));
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

}  // namespace Tovak::Application
