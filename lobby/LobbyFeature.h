#pragma once

#include <functional>

#include "app/contracts/Features.h"
#include "lobby/LobbyMonoInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// What the program hands in for the lobby's scenes.
struct LobbyFeatureOptions {
    // Builds the lobby screen's objects when "Lobby" or "Lobby_v4" loads; empty builds the plain placeholder
    // screen (BuildLobbyPlaceholder).
    std::function<void(Engine::Scene&)> buildLobbyScreen;
    // The settings of the scene's installer for a loaded scene: the room views' and banners' templates and
    // containers that the screen built, and the factories over them; empty binds no factory.
    std::function<LobbyMonoInstallerSettings(Engine::Scene&)> installerSettings;
};

// The lobby as a feature of the game: its session service (LobbySessionInstaller), its pop-ups' opener
// (LobbyPopUpService) and the scenes "Lobby" and "Lobby_v4" (the addressable one a log-in may switch to),
// each the screen the options build with the lobby's service bound by LobbyMonoInstaller. Its views' own
// record is LobbyViewsFeature (lobby/views).
Feature LobbyFeature(const LobbyFeatureOptions& options);

}  // namespace Tovak::Application
