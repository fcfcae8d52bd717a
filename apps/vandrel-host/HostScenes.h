#pragma once

#include <functional>

#include "apps/vandrel-host/HostApplicationMonoInstaller.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Engine {
class Application;
class Scene;
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class ProjectContext;
struct ApplicationComposition;
}  // namespace Tovak::Application

namespace Tovak::Apps {

// The build index of the hosts' scene (the start screen is 0).
inline constexpr int HostSceneIndex = 1;

// What the hosts' scenes take from the program.
struct HostSceneOptions {
    // Fills the start scene (build index 0): the program's start screen.
    std::function<void(Engine::Scene&)> startContent;
    // Fills the host scene (build index 1) before its context binds: what it shows until the host's screens.
    std::function<void(Engine::Scene&)> hostContent;
    // The hosts' composition, asked for each time the host scene loads (the app-wide context is up by then).
    std::function<HostApplication::HostApplicationComposition()> composition;
};

// Registers the hosts' scenes: "Start" (build index 0) and "HostScene" (1). The host scene holds the
// live-show games (HostShowGames) over its content; its context binds HostApplicationMonoInstaller's 23 rows,
// then the scene's show-game component.
void AddHostScenes(Engine::SceneRegistry& registry, HostSceneOptions options);

// The hosts' branch of the app-wide composition: none of the player's navigator, inventory, session,
// sign-in or store; the generic pop-ups' support desk is the mocks' one.
void ComposeForHosts(Application::ApplicationComposition& composition);

// Keeping awake, scene loads by build index under the app-wide context (0 the start screen, 1 the host scene
// anew) and the round engine's card geometry for the room's game type (3 x 3 for speed bingo, else 5 x 5).
// The project outlives the environment's calls; its function answers null once it has ended.
HostApplication::HostApplicationEnvironment HostEnvironment(
    Engine::Application& application, std::function<Application::ProjectContext*()> project);

// Loads the host scene under the app-wide context (composed by then) in place of the loaded scenes; a failed
// load is logged.
void OpenHostScene(Application::ProjectContext& project);
// OpenHostScene once the app-wide context is composed; disposing the handle stops the wait.
Rx::Disposable OpenHostSceneWhenComposed(Application::ProjectContext& project);
// The open host scene's go-back: its room monitor ends its tries and the start screen loads. Nothing without
// an open host scene.
void LeaveHostScene(Application::ProjectContext& project);

}  // namespace Tovak::Apps
