#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/overlay/OverlayMonoInstaller.h"
#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Engine {
class Scene;
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// What the program chooses for the scenes: the start scene's branch and the overlay rows it hands in.
struct ApplicationSceneOptions {
    // Sets the start scene's ProjectContextSettings flag: the production services or the mock ones.
    bool productionServices = true;
    std::map<int, OverlayRow> overlayRows;
    // The room scenes the round engine composes, by name ("Game", "Game_SpeedBingo"); a name not given
    // stays a placeholder.
    std::map<std::string, Engine::SceneDefinition, std::less<>> roomScenes;
    // Whether the log-in scene runs its log-in service (tests of the navigator alone turn it off).
    bool logInService = true;
    // What the log-in scene shows until the log-in screen fills it; nothing when empty.
    std::function<void(Engine::Scene&)> logInContent;
};

// The scenes of the build's list, in order: Start, LogIn, Overlay, Lobby, Tutorial, Game, Game_SpeedBingo;
// and the addressable scenes "Lobby_v4" and "Game_Slot". The host game mode's scenes are not in the build.
// Every scene but Start and Overlay is an empty placeholder until its feature fills it.
void RegisterApplicationScenes(Engine::SceneRegistry& registry, const ApplicationSceneOptions& options);

// The overlay scene's objects: the flying-token service with its pool root and token template, and the hand
// service.
void BuildOverlayScene(Engine::Scene& scene);

}  // namespace Tovak::Application
