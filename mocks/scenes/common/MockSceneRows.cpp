#include "mocks/scenes/common/MockSceneRows.h"

#include <stdexcept>

#include "app/overlay/OverlaySceneObjects.h"
#include "app/overlaypopups/OverlayPopUpService.h"
#include "app/player/PlayerService.h"
#include "app/scenes/ApplicationScenes.h"
#include "economy/popups/EconomyPopUpService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/images/IImageViewModel.h"
#include "lobby/popups/LobbyPopUpService.h"
#include "mocks/MockFeaturesUnlockService.h"
#include "mocks/MockPostTutorialService.h"
#include "mocks/MockTutorialService.h"
#include "mocks/MockWaitingFlowsService.h"
#include "mocks/scenes/chat/MockChatService.h"
#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockRewardedVideoService.h"
#include "mocks/scenes/crm/MockChainOfferService.h"
#include "mocks/scenes/crm/MockCrmService.h"
#include "mocks/scenes/economy/MockInAppService.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/hud/MockLeaderboardService.h"
#include "mocks/scenes/player/MockPlayerProfileService.h"
#include "onboarding/popups/OnboardingPopUpService.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/popups/RoomPopUpService.h"
#include "room/show/ShowApiService.h"

namespace Tovak::Mock::MockSceneRows {

namespace {

constexpr int FlyingTokenPoolSize = 12;

Application::OverlaySceneObjects& OverlayObjectsOf(Engine::Scene& scene) {
    Application::OverlaySceneObjects* objects = nullptr;
    for (Engine::SceneObject* root : scene.Roots()) {
        if (objects == nullptr) {
            objects = root->GetComponentInChildren<Application::OverlaySceneObjects>(true);
        }
    }
    if (objects == nullptr) {
        throw std::logic_error("The test scene " + scene.Name() + " has no flying tokens");
    }
    return *objects;
}

}  // namespace

void BuildOverlayObjects(Engine::Scene& scene) {
    Application::BuildOverlayScene(scene);
}

void BindFlyingTokens(Di::Container& container, Engine::Scene& scene, bool asService) {
    Application::OverlaySceneObjects* objects = &OverlayObjectsOf(scene);
    if (asService) {
        container.BindInterfacesTo<Framework::FlyingTokenService>().FromInstance(
            Engine::Shared(objects->_flyingTokenService.Get()));
    }
    container.BindMemoryPool<Framework::FlyingTokenView::Pool>()
        .WithInitialSize(FlyingTokenPoolSize)
        .FromComponentInNewTemplate(objects->flyingTokenViewTemplate,
                                    Engine::HandleOf(*objects->_flyingTokenViewPoolRoot.Get()));
    container.BindFactory<Framework::FlyingTokenVolley::Factory>();
}

void BindMockFlyingTokens(Di::Container& container, Engine::Scene& scene) {
    container.BindInterfacesTo<MockFlyingTokenService>().AsSingle();
    BindFlyingTokens(container, scene, false);
}

void BindOverlayObjects(Di::Container& container, Engine::Scene& scene) {
    BindFlyingTokens(container, scene);
    BindOverlayPopUps(container, scene);
}

void BindOverlayPopUps(Di::Container& container, Engine::Scene& scene) {
    container.BindInterfacesTo<Application::OverlayPopUpService>().FromInstance(
        Engine::Shared(OverlayObjectsOf(scene)._overlayPopUpService.Get()));
    // The built features' pop-up openers over it; the others' stay with their contracts.
    container.BindInterfacesTo<Application::EconomyPopUpService>().AsSingle();
    container.BindInterfacesTo<Application::LobbyPopUpService>().AsSingle();
    container.BindInterfacesTo<Application::RoomPopUpService>().AsSingle();
    container.BindInterfacesTo<Application::OnboardingPopUpService>().AsSingle();
}

void BindPlayer(Di::Container& container) {
    container
        .Bind<Application::PlayerService, Framework::IPlayerService, Application::IPlayerViewModel,
              Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            Core::FrameLoop& loop = Core::FrameLoop::Main();
            return std::make_shared<Application::PlayerService>(from.Resolve<Framework::IKeyValueStorage>(),
                                                                from.Resolve<Framework::IImageViewModel>(),
                                                                loop, loop.Clock());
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

void BindOnboarding(Di::Container& container, bool withTutorial) {
    if (withTutorial) {
        container.BindInterfacesTo<MockTutorialService>().AsSingle();
    }
    container.BindInterfacesTo<MockPostTutorialService>().AsSingle();
    container.BindInterfacesTo<MockFeaturesUnlockService>().AsSingle();
    container.BindInterfacesTo<MockWaitingFlowsService>().AsSingle();
}

void BindChat(Di::Container& container, std::shared_ptr<Core::Random> random) {
    container
        .Bind<MockChatService, Application::IChatService, Application::IChatViewModel, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([random](const Di::InjectContext&) { return std::make_shared<MockChatService>(random); })
        .AsSingle();
}

void BindShowGameSceneRows(Di::Container& container, std::shared_ptr<Core::Random> random) {
    BindChat(container, std::move(random));
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
    BindOnboarding(container, true);
}

void BindFlyingTokenSceneRows(Di::Container& container) {
    container.BindInterfacesTo<MockRewardService>().AsSingle();
    container.BindInterfacesTo<MockPlayerProfileService>().AsSingle();
    BindOnboarding(container, false);
    container.BindInterfacesTo<MockCrmService>().AsSingle();
    container.BindInterfacesTo<MockChainOfferService>().AsSingle();
    container.BindInterfacesTo<MockInAppService>().AsSingle();
    container.BindInterfacesTo<MockLeaderboardService>().AsSingle();
    container.BindInterfacesTo<MockRewardedVideoService>().AsSingle();
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
}

}  // namespace Tovak::Mock::MockSceneRows
