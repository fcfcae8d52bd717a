#pragma once

#include <functional>
#include <optional>

#include "app/contracts/Features.h"
#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Engine {
class AssetCatalog;
class Scene;
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class OverlaySceneObjects;

// What the program chooses for the scenes: the start scene's branch and the features it hands in.
struct ApplicationSceneOptions {
    // Sets the start scene's ProjectContextSettings flag: the production services or the mock ones.
    bool productionServices = true;
    // Their pop-up openers and session installers run in the overlay scene's context, their overlay screens
    // are built in the overlay scene; their scenes fill the scene table.
    Features features;
    // Whether the log-in scene runs its log-in service (tests of the navigator alone turn it off).
    bool logInService = true;
    // What the log-in scene shows until the log-in screen fills it; nothing when empty.
    std::function<void(Engine::Scene&)> logInContent;
    // Development builds only: the scene before Start (the environment-selection panel), which starts the
    // game by loading build index 1 as the only scene.
    std::optional<Engine::SceneDefinition> developmentFirstScene;
};

// The scenes of the build's list, in order: the development first scene when there is one, Start, LogIn,
// Overlay, Lobby, Tutorial, Game, Game_SpeedBingo; and the addressable scenes "Lobby_v4" and "Game_Slot". The
// host game mode's scenes are not in the build. Start, LogIn and Overlay are the shell's own; each of the
// others is built by the feature that hands in a scene of its name, and stays an empty placeholder while none
// does. A feature scene of a name not in the table, or two features building the same scene, stop the
// registration with std::logic_error.
void RegisterApplicationScenes(Engine::SceneRegistry& registry, const ApplicationSceneOptions& options);

// The overlay scene's objects: the flying-token service with its pool root and token template, the hand
// service and the pop-ups' gatekeeper on its canvas; then the features' overlay screens, in the order of the
// features.
OverlaySceneObjects& BuildOverlayScene(Engine::Scene& scene, const Features& features = {});

// The templates the shell fills (the frame catalogue's and its own pop-ups'), then each feature's, in order,
// into the catalogue.
void AddApplicationTemplates(Engine::AssetCatalog& catalog, const Features& features);

}  // namespace Tovak::Application
