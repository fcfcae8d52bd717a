/*
 * Fills a Feature record with callbacks instead of live objects, so screens, bindings and pop-ups
 * come into being only when those callbacks are run.
 */
#include "lobby/LobbyFeature.h"

#include <memory>
#include <utility>

#include "lobby/LobbyPlaceholderScreen.h"
#include "lobby/LobbySessionInstaller.h"
#include "lobby/popups/LobbyPopUpService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

namespace {

FeatureScene LobbyScene(const LobbyFeatureOptions& options) {
    FeatureScene scene;
    scene.build = options.buildLobbyScreen ? options.buildLobbyScreen
                                           : std::function<void(Engine::Scene&)>(&BuildLobbyPlaceholder);
    // The settings function is copied because options is only a reference and may be gone when a
    // scene loads. It is called with the loaded scene, so it can read what the build step made.
    scene.install = [settings = options.installerSettings](Di::Container& container, Engine::Scene& loaded) {
        container.Install<LobbyMonoInstaller>(loaded,
                                              settings ? settings(loaded) : LobbyMonoInstallerSettings{});
    };
    return scene;
}

}  // namespace

Feature LobbyFeature(const LobbyFeatureOptions& options) {
    Feature feature;
    feature.name = "lobby";
    feature.sessionInstaller = std::make_shared<LobbySessionInstaller>();
    feature.popUps = [](Di::Container& container) {
        container.BindInterfacesTo<LobbyPopUpService>().AsSingle();
    };
    feature.scenes.emplace("Lobby", LobbyScene(options));
    feature.scenes.emplace("Lobby_v4", LobbyScene(options));
    return feature;
}

}  // namespace Tovak::Application
