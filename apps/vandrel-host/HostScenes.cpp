/*
 * Registers the two scenes of the hosts' program and supplies the functions that open, reload and
 * leave the host scene. AddHostScenes sets what each scene holds and binds, HostEnvironment
 * provides the device, card and scene-load calls, and OpenHostSceneWhenComposed starts a load once
 * the project has a context. The functions keep no state of their own and work on the
 * ProjectContext they are given.
 */
#include "apps/vandrel-host/HostScenes.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "apps/vandrel-host/HostMainScreen.h"
#include "apps/vandrel-host/HostShowGames.h"
#include "bingo/Bingo75Utils.h"
#include "framework/logging/Log.h"
#include "host/HostApplicationService.h"
#include "mocks/MockSupportService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/FrameLoop.h"
#include "platform/di/BindUnlessBound.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneOperation.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Apps {

using Framework::Log;

void AddHostScenes(Engine::SceneRegistry& registry, HostSceneOptions options) {
    // Checked at registration, because an empty function would otherwise throw only when the host
    // scene loads and calls make().
    if (!options.composition) {
        throw std::invalid_argument("The hosts' scenes need their composition");
    }
    // Wraps a content function so the scene can call it without a check; an empty one adds nothing
    // instead of throwing std::bad_function_call.
    const auto filled = [](std::function<void(Engine::Scene&)> content) {
        return [content = std::move(content)](Engine::Scene& scene) {
            if (content) {
                content(scene);
            }
        };
    };
    // The order of the two Add calls matters: Start takes build index 0 and HostScene the 1 in
    // HostSceneIndex.
    registry.Add(Engine::SceneDefinition{"Start", "", filled(std::move(options.startContent)), {}});
    registry.Add(Engine::SceneDefinition{
        "HostScene", "",
        [content = filled(std::move(options.hostContent))](Engine::Scene& scene) {
            content(scene);
            HostApplication::HostMainScreen::Add(scene);
            // Must run before the context binds: HostShowGames::Bind below looks for the service
            // made here and binds nothing without it.
            HostApplication::HostShowGames::Add(scene);
        },
        [make = options.composition](Di::Container& container, Engine::Scene&) {
            // make() runs on each load, so a reopened host scene asks for its composition again.
            // The installer goes first so that BindUnlessBound only fills a gap.
            container.Install<HostApplication::HostApplicationMonoInstaller>(make());
            // The gift view's base asks the unlocks only for the sending panel, which
            // the host has not.
            Di::BindUnlessBound<Application::NullFeaturesUnlockService, Application::IFeaturesUnlockService>(
                container);
            // The scene's show-game component, bound as the room's is.
            HostApplication::HostShowGames::Bind(container);
        }});
}

// StartHostApplication calls this before the caller's adjustComposition, so an adjustment can
// still replace either setting.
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
        // Both branches set the geometry, so a default room that follows a speed bingo room does
        // not keep the smaller card.
        if (type == Api::game_type_speed_bingo) {
            BingoClient::Bingo75Utils::SetupSpeedBingo();
        } else {
            BingoClient::Bingo75Utils::SetupDefaultBingo();
        }
    };
    environment.loadScene = [project = std::move(project)](int index) {
        // Asked for on each call, so a load requested after the project ended, or before it has a
        // context, is dropped.
        Application::ProjectContext* context = project();
        if (context == nullptr || context->Context() == nullptr) {
            return;
        }
        context->Scenes().LoadSceneAsync(index, Engine::LoadSceneMode::Single, context->Context());
    };
    return environment;
}

void OpenHostScene(Application::ProjectContext& project) {
    project.Scenes()
        .LoadSceneAsync(HostSceneIndex, Engine::LoadSceneMode::Single, project.Context())
        ->Completed([](Engine::AsyncOperation& load) {
            if (load.Exception() != nullptr) {
                Log::Error("The host scene could not open: " + Core::ExceptionMessage(load.Exception()),
                           load.Exception());
            }
        });
}

// Checks on each frame; First lets one value through, so the scene opens once per call. The
// project is held by reference, so the handle must be disposed before the project goes, as
// HostRuntime's destructor does.
Rx::Disposable OpenHostSceneWhenComposed(Application::ProjectContext& project) {
    return Rx::Observable<>::EveryUpdate()
        .First([&project](std::int64_t) { return project.Context() != nullptr; })
        .Subscribe([&project](std::int64_t) { OpenHostScene(project); });
}

void LeaveHostScene(Application::ProjectContext& project) {
    // The name must match the one AddHostScenes registers. The scene, its context and the monitor
    // may each be missing, and then nothing happens.
    Engine::Scene* scene = project.Scenes().GetSceneByName("HostScene");
    Di::Context* context = scene != nullptr ? project.Scenes().ContextOf(*scene) : nullptr;
    const auto monitor = context != nullptr
                             ? context->Container().TryResolve<HostApplication::HostApplicationService>()
                             : nullptr;
    if (monitor != nullptr) {
        monitor->GoBack();
    }
}

}  // namespace Tovak::Apps
