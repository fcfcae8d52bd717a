#include "mocks/scenes/common/MockSceneRows.h"

#include <stdexcept>

#include "app/overlay/OverlaySceneObjects.h"
#include "app/overlaypopups/OverlayPopUpService.h"
#include "app/player/PlayerService.h"
#include "app/scenes/ApplicationScenes.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/images/IImageViewModel.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/show/ShowApiService.h"

namespace Tovak::Mock::MockSceneRows {

namespace {

constexpr int FlyingTokenPoolSize = 12;

}  // namespace

void BuildOverlayObjects(Engine::Scene& scene) {
    Application::BuildOverlayScene(scene);
}

void BindOverlayObjects(Di::Container& container, Engine::Scene& scene) {
    Application::OverlaySceneObjects* objects = nullptr;
    for (Engine::SceneObject* root : scene.Roots()) {
        if (objects == nullptr) {
            objects = root->GetComponentInChildren<Application::OverlaySceneObjects>(true);
        }
    }
    if (objects == nullptr) {
        throw std::logic_error("The test scene " + scene.Name() + " has no flying tokens");
    }
    container.BindInterfacesTo<Framework::FlyingTokenService>().FromInstance(
        Engine::Shared(objects->_flyingTokenService.Get()));
    container.BindMemoryPool<Framework::FlyingTokenView::Pool>()
        .WithInitialSize(FlyingTokenPoolSize)
        .FromComponentInNewTemplate(objects->flyingTokenViewTemplate,
                                    Engine::HandleOf(*objects->_flyingTokenViewPoolRoot.Get()));
    container.BindFactory<Framework::FlyingTokenVolley::Factory>();
    container.BindInterfacesTo<Application::OverlayPopUpService>().FromInstance(
        Engine::Shared(objects->_overlayPopUpService.Get()));
}

void BindPlayer(Di::Container& container) {
    container
        .Bind<Application::PlayerService, Framework::IPlayerService, Application::IPlayerViewModel,
              Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            Core::FrameLoop& loop = Core::FrameLoop::Main();
            return std::make_shared<Application::PlayerService>(from.Resolve<Framework::IKeyValueStorage>(),
                                                                from.Resolve<Framework::IImageViewModel>(), loop,
                                                                loop.Clock());
        })
        .AsSingle();
}

void BindShowApi(Di::Container& container) {
    container.Bind<Application::IShowApiService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            auto service = std::make_shared<Application::ShowApiService>(
                request.container->Resolve<Framework::IApplicationService>());
            request.container->Inject(*service);
            return service;
        })
        .AsSingle();
}

}  // namespace Tovak::Mock::MockSceneRows
