#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/IInstaller.h"
#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class AssetCatalog;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class OverlaySceneObjects;

// A scene that a feature builds: the objects it creates when the scene loads, and what fills the scene's
// context (either may be empty).
struct FeatureScene {
    std::function<void(Engine::Scene& scene)> build;
    Engine::SceneInstall install;
};

// One of a feature's screens in the overlay scene, built with the scene; given the scene's own objects to
// hand in the flying tokens' targets and the top bar's level view.
using OverlayScreen = std::function<void(Engine::Scene& scene, OverlaySceneObjects& objects)>;

// One feature of the game, as the program hands it to the shell: everything the feature adds, which the
// shell loops over in the order of the list. Each installer binds the feature's services of one scope under
// their interfaces: `applicationInstaller` into the app-wide context after the shell's own services,
// `sessionInstaller` into the session-wide context (the overlay scene's) after the shell's own. `popUps`
// binds its pop-up openers into the session-wide context before its session installer runs, each over the
// one gatekeeper (Framework::IOverlayPopUpViewModel). `templates` registers the templates it fills, each
// under its address; `overlayScreens` are its screens of the overlay scene, built after the shell's own
// objects. `scenes` are the entries of the shell's scene table that the feature builds, by scene name
// ("Lobby", "Tutorial", "Game", "Game_SpeedBingo", "Lobby_v4", "Game_Slot"). Whatever no feature binds stays
// on its null object (its contracts library binds them), and a scene no feature builds stays an empty
// placeholder.
struct Feature {
    // For the logs and the tests: "round engine", "lobby", "store".
    std::string name;
    std::shared_ptr<Di::IInstaller> applicationInstaller;
    std::shared_ptr<Di::IInstaller> sessionInstaller;
    std::function<void(Di::Container&)> popUps;
    std::function<void(Engine::AssetCatalog&)> templates;
    std::vector<OverlayScreen> overlayScreens;
    std::map<std::string, FeatureScene, std::less<>> scenes;
};

// The features the program runs, in the order their installers run.
using Features = std::vector<Feature>;

}  // namespace Tovak::Application
