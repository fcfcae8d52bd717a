#include "apps/vandrel-host/HostScenes.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "app/player/PlayerService.h"
#include "bingo/Bingo75Utils.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "mocks/MockSupportService.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/Container.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneOperation.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"
#ifdef VANDREL_MOCK_SCENES
#include "mocks/scenes/common/MockApplicationService.h"
#include "mocks/scenes/economy/MockInventoryService.h"
#endif

namespace Tovak::Apps {

namespace {

using Framework::Log;

// The player's services the host has no use for, on their stand-ins.
void BindPlayerStandIns(Di::Container& container) {
#ifdef VANDREL_MOCK_SCENES
    container.BindInterfacesTo<Mock::MockApplicationService>().AsSingle();
    container.Bind<Framework::IInventoryViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            return std::make_shared<Mock::MockInventoryService>(
                request.container->Resolve<Framework::IKeyValueStorage>());
        })
        .AsSingle();
#else
    (void)container;
    throw std::runtime_error(
        "This build holds no stand-ins for the player's application service and inventory: the host scene "
        "cannot be composed");
#endif
    container.Bind<Application::ICollectionsService>().To<Application::NullCollectionsService>().AsSingle();
}

// The host's player record.
void BindPlayer(Di::Container& container, Core::FrameLoop& loop, const Core::IClock& clock) {
    container
        .Bind<Framework::IPlayerService, Application::IPlayerViewModel, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([&loop, &clock](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            return std::make_shared<Application::PlayerService>(from.Resolve<Framework::IKeyValueStorage>(),
                                                                from.Resolve<Framework::IImageViewModel>(),
                                                                loop, clock);
        })
        .AsSingle();
}

}  // namespace

void AddHostScenes(Engine::SceneRegistry& registry, HostSceneOptions options) {
    if (!options.composition) {
        throw std::invalid_argument("The hosts' scenes need their composition");
    }
    const auto filled = [](std::function<void(Engine::Scene&)> content) {
        return [content = std::move(content)](Engine::Scene& scene) {
            if (content) {
                content(scene);
            }
        };
    };
    registry.Add(Engine::SceneDefinition{"Start", "", filled(std::move(options.startContent)), {}});
    registry.Add(Engine::SceneDefinition{
        "HostScene", "", filled(std::move(options.hostContent)),
        [make = options.composition](Di::Container& container, Engine::Scene&) {
            HostApplication::HostApplicationComposition composition = make();
            BindPlayerStandIns(container);
            BindPlayer(container, *composition.loop, *composition.clock);
            container.Install<HostApplication::HostApplicationMonoInstaller>(std::move(composition));
        }});
}

void ComposeForHosts(Application::ApplicationComposition& composition) {
    composition.hostApplication = true;
    // The generic pop-ups open the support desk; the hosts have none.
    composition.mockSupportDesk = [](Di::Container& container) {
        container.BindInterfacesTo<Mock::MockSupportService>().AsSingle();
    };
}

HostApplication::HostApplicationEnvironment HostEnvironment(
    Engine::Application& application, std::function<Application::ProjectContext*()> project) {
    HostApplication::HostApplicationEnvironment environment;
    environment.keepAwake = [&application] {
        application.SetRunInBackground(true);
        application.SetTargetFrameRate(60);
        application.SetSleepTimeout(Engine::Application::NeverSleep);
    };
    environment.setCardGeometry = [](Api::GameType type) {
        if (type == Api::game_type_speed_bingo) {
            BingoClient::Bingo75Utils::SetupSpeedBingo();
        } else {
            BingoClient::Bingo75Utils::SetupDefaultBingo();
        }
    };
    environment.loadScene = [project = std::move(project)](int index) {
        Application::ProjectContext* context = project();
        if (context == nullptr || context->Context() == nullptr) {
            return;
        }
        context->Scenes().LoadSceneAsync(index, Engine::LoadSceneMode::Single, context->Context());
    };
    return environment;
}

Rx::Disposable OpenHostSceneWhenComposed(Application::ProjectContext& project) {
    return Rx::Observable<>::EveryUpdate()
        .First([&project](std::int64_t) { return project.Context() != nullptr; })
        .Subscribe([&project](std::int64_t) {
            project.Scenes()
                .LoadSceneAsync(HostSceneIndex, Engine::LoadSceneMode::Single, project.Context())
                ->Completed([](Engine::AsyncOperation& load) {
                    if (load.Exception() != nullptr) {
                        Log::Error(
                            "The host scene could not open: " + Core::ExceptionMessage(load.Exception()),
                            load.Exception());
                    }
                });
        });
}

}  // namespace Tovak::Apps
