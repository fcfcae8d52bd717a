/*
 * Joins the lobby's views to the rest of the game in two ways: options that build the lobby's own
 * screen and supply its installer settings, and a feature that adds pop-up templates and builds
 * screens in the overlay scene. The lobby screen has to be built before its settings are read,
 * because the settings are pointers into it.
 */
#include "lobby/views/LobbyViewsOptions.h"

#include <memory>

#include "app/overlay/OverlaySceneObjects.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/LobbyViewFactories.h"
#include "lobby/views/hud/TopHudTemplate.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/loading/HostLoadingScreenTemplate.h"
#include "lobby/views/menu/MenuTemplate.h"
#include "lobby/views/popups/LobbyViewTemplates.h"
#include "platform/di/Container.h"
#include "platform/engine/scene/Scene.h"

namespace Tovak::Application::Views {

namespace {

// The lobby's installer settings over the screen LobbyScreen built: its card and banner templates and the
// factories that copy them.
LobbyMonoInstallerSettings LobbyScreenSettings(Engine::Scene& scene) {
    const LobbyViewFactorySettings objects = LobbyScreen::ObjectsOf(scene);
    LobbyMonoInstallerSettings settings;
    settings._showRoomViewTemplate = objects._showRoomViewTemplate;
    settings._showRoomsContainer = objects._showRoomsContainer;
    settings._bannerItemViewTemplate = objects._bannerItemViewTemplate;
    settings._bannerItemsContainer = objects._bannerItemsContainer;
    // The lambda captures nothing and reads the four pointers from the settings passed in, so it
    // binds whatever those hold at the call, even if they were changed after this function
    // returned.
    settings.bindViewFactories = [](Di::Container& container, const LobbyMonoInstallerSettings& on) {
        BindViewFactories(container, {on._showRoomViewTemplate, on._showRoomsContainer,
                                      on._bannerItemViewTemplate, on._bannerItemsContainer});
    };
    return settings;
}

}  // namespace

LobbyFeatureOptions LobbyViewsOptions() {
    LobbyFeatureOptions options;
    options.buildLobbyScreen = [](Engine::Scene& scene) { LobbyScreen::Build(scene); };
    options.installerSettings = &LobbyScreenSettings;
    return options;
}

Feature LobbyViewsFeature() {
    Feature feature;
    feature.name = "lobby views";
    feature.templates = [](Engine::AssetCatalog& catalog) { LobbyViewTemplates::Add(catalog); };
    feature.overlayScreens = {
        [](Engine::Scene& scene, OverlaySceneObjects& objects) {
            // The top bar supplies both the flying tokens' targets and the level view. The shared
            // pointer made from it has a deleter that does nothing: the scene owns the view, and
            // releasing the last pointer must not destroy it a second time.
            const TopHudView& hud = BuildTopHud(scene);
            SetFlyingTokenTargets(hud, *objects._flyingTokenService);
            // The level view lives with the overlay scene, as the overlay's context that binds it does.
            objects.playerLevelView =
                std::shared_ptr<Framework::IPlayerLevelView>(hud._playerLevel.Get(), [](auto*) {});
        },
        [](Engine::Scene& scene, OverlaySceneObjects&) { BuildMenu(scene); },
        [](Engine::Scene& scene, OverlaySceneObjects&) { BuildHostLoadingScreen(scene); },
    };
    return feature;
}

}  // namespace Tovak::Application::Views
