#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/IInstaller.h"
#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// A scene that a feature builds: the objects it creates when the scene loads, and what fills the scene's
// context (either may be empty).
struct FeatureScene {
    std::function<void(Engine::Scene& scene)> build;
    Engine::SceneInstall install;
};

// One feature of the game, as the program hands it to the shell. Each installer binds the feature's services
// of one scope under their interfaces: `applicationInstaller` into the app-wide context after the shell's own
// services, `sessionInstaller` into the session-wide context (the overlay scene's) after the shell's own.
// `scenes` are the entries of the shell's scene table that the feature builds, by scene name ("Lobby",
// "Tutorial", "Game", "Game_SpeedBingo", "Lobby_v4", "Game_Slot"). Whatever no feature binds stays on its
// null object, and a scene no feature builds stays an empty placeholder.
struct Feature {
    // For the logs and the tests: "round engine", "lobby", "store".
    std::string name;
    std::shared_ptr<Di::IInstaller> applicationInstaller;
    std::shared_ptr<Di::IInstaller> sessionInstaller;
    std::map<std::string, FeatureScene, std::less<>> scenes;
};

// The features the program runs, in the order their installers run.
using Features = std::vector<Feature>;

}  // namespace Tovak::Application
