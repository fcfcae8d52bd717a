#pragma once

#include <functional>
#include <optional>

#include "app/contracts/Features.h"
#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/GameConnection.h"
#include "apps/vandrel/GameFeatures.h"
#include "bingo/RoundEngineFeature.h"
#include "lobby/LobbyFeature.h"
#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Engine {
class AssetCatalog;
class Scene;
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Application {
class ProjectContext;
struct ApplicationComposition;
}  // namespace Tovak::Application

namespace Tovak::Apps {

// What a program hands into the game's scenes beside the features: the branch of the start scene, what the
// log-in scene shows until the log-in screen fills it, and the lobby's and rooms' options.
struct GameSceneOptions {
    bool productionServices = true;
    std::function<void(Engine::Scene&)> logInContent;
    BingoClient::BingoRoomSceneOptions rooms;
    Application::LobbyFeatureOptions lobby;
    // Development builds only: the environment panel before the start scene.
    std::optional<Engine::SceneDefinition> developmentFirstScene;
};

// The game's scenes with its features (GameFeatures), and every template the shell and the features fill,
// into the registry and the catalogue; returns the features for the app-wide composition. Shared by
// StartGame and the tests.
Application::Features AddGameScenes(Engine::SceneRegistry& registry, Engine::AssetCatalog& catalog,
                                    GameSceneOptions options);

// The connection's part of the app-wide composition: the API endpoint from Config as ApplyConnection left
// it, the extra trusted certificate (tests and the play program only) and the REST session's settings from
// Config and the device. The profile image key is drawn by the project's image service, so the project
// must outlive the session (it does: the session is one of its services).
void ConnectComposition(Application::ApplicationComposition& composition, const GameConnection& connection,
                        const Engine::Device& device, const Engine::Application& application,
                        const std::function<Application::ProjectContext*()>& project);

// The game's own views in the app-wide composition: the loading screens, kept across scene loads.
void AddGameViews(Application::ApplicationComposition& composition);

struct GameStartOptions {
    // Called on the scenes' options before the scenes are registered: the play program adds what follows
    // the lobby for its tour.
    std::function<void(GameSceneOptions&)> adjustScenes;
    // Called on the app-wide composition just before the project starts: the play program hands its local
    // outside services' settings in here, a test its fakes.
    std::function<void(Application::ApplicationComposition&)> adjustComposition;
};

// The game's start: the connection applied to Config, its scenes (the first one carries the --services
// choice), the asset system with the built-in collections, and the app-wide composition over the local
// outside services; the navigator then opens the log-in scene. Both the game and the play program run it.
// The project lives in app.held until the loop ends; the reference stays good until then.
Application::ProjectContext& StartGame(AppContext& app, const GameConnection& connection,
                                       GameStartOptions options = {});

}  // namespace Tovak::Apps
