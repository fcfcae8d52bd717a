/*
 * Binds the log-in service for the scene by gathering its collaborators by hand in a factory. The
 * factory resolves each one when the service is first needed, packs them into one struct, builds
 * the service from it and then runs injection on the finished object. One instance answers for the
 * view-model, initialise and dispose contracts.
 */
#include "app/login/LogInMonoInstaller.h"

#include <memory>
#include <utility>

#include "app/login/LogInService.h"
#include "economy/contracts/IXsollaService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/images/IImageService.h"
#include "framework/storage/IJsonSerializer.h"
#include "net/IApplicationApiService.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/PreferencesStore.h"

namespace Tovak::Application {

void LogInMonoInstaller::InstallBindings(Di::Container& container) {
    // Taken when the bindings are installed and captured as a pointer, so the factory does not
    // touch scene_ or this installer when it runs later.
    const Core::IClock* clock = &scene_.World().Loop().Clock();
    container.Bind<ILogInViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([clock](const Di::InjectContext& request) {
            // Resolving from the requesting container, not from the one passed to InstallBindings,
            // keeps the lambda free of a captured reference.
            Di::Container& from = *request.container;
            LogInCollaborators collaborators;
            collaborators.facebook = from.Resolve<Framework::IFacebookService>();
            collaborators.api = from.Resolve<Net::IApplicationApiService>();
            collaborators.images = from.Resolve<Framework::IImageService>();
            collaborators.storage = from.Resolve<Framework::IKeyValueStorage>();
            collaborators.http = from.Resolve<Framework::IHttpApiRequestService>();
            collaborators.unlockables = from.Resolve<Framework::IUnlockablesService>();
            collaborators.webShop = from.Resolve<IXsollaService>();
            collaborators.json = from.Resolve<Framework::IJsonSerializer>();
            collaborators.inventory = from.Resolve<Framework::IInventoryViewModel>();
            collaborators.device = from.Resolve<Engine::Device>();
            collaborators.preferences = from.Resolve<Engine::PreferencesStore>();
            // Only the raw pointer is kept, so the service does not own the application object; it
            // must be kept alive elsewhere.
            collaborators.application = from.Resolve<Engine::Application>().get();
            collaborators.clock = clock;
            auto service = std::make_shared<LogInService>(std::move(collaborators));
            // The constructor receives only the collaborators; Inject must run before the service
            // is returned, so nobody gets it half set up.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

}  // namespace Tovak::Application
