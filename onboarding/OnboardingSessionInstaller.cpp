/*
 * Registers the session-wide onboarding services, each as a single shared instance. The tutorial
 * service is built by a factory that gathers its dependencies from the container; the other four
 * are left to the container to construct.
 */
#include "onboarding/OnboardingSessionInstaller.h"

#include <memory>

#include "app/contracts/IPlayerViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/hands/IHandViewModel.h"
#include "framework/storage/IFileStorage.h"
#include "framework/storage/IJsonSerializer.h"
#include "net/IApplicationApiService.h"
#include "onboarding/TutorialService.h"
#include "onboarding/email/PlayerDataCollectionService.h"
#include "onboarding/guide/PostTutorialService.h"
#include "onboarding/prompts/WaitingFlowsService.h"
#include "onboarding/unlocks/FeaturesUnlockService.h"
#include "platform/di/Container.h"
#include "platform/engine/device/Device.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application {

void OnboardingSessionInstaller::InstallBindings(Di::Container& container) {
    // One instance answers to all these interfaces, so the container can initialize and dispose of
    // the same object that others use as the tutorial's view model.
    container.Bind<ITutorialViewModel, TutorialService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // Resolves from the requesting context, which need not be the container that the
            // binding was made in.
            Di::Container& from = *request.container;
            TutorialService::Dependencies dependencies;
            dependencies.Api = from.Resolve<Net::IApplicationApiService>();
            // The only optional dependency: TryResolve tolerates a missing binding, while the
            // Resolve calls require theirs.
            dependencies.ClosableManager = from.TryResolve<Framework::IClosableManagerViewModel>();
            dependencies.Player = from.Resolve<Framework::IPlayerService>();
            dependencies.PlayerView = from.Resolve<IPlayerViewModel>();
            dependencies.Inventory = from.Resolve<Framework::IInventoryViewModel>();
            auto service = std::make_shared<TutorialService>(std::move(dependencies));
            // An object made by hand gets its injected members only through this call, before
            // anyone receives it.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
    container.BindInterfacesTo<FeaturesUnlockService>().AsSingle();
    container.BindInterfacesTo<PostTutorialService>().AsSingle();
    container.BindInterfacesTo<WaitingFlowsService>().AsSingle();
    container.BindInterfacesTo<PlayerDataCollectionService>().AsSingle();
}

}  // namespace Tovak::Application
