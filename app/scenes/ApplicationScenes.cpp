#include "app/scenes/ApplicationScenes.h"

#include <string>

#include "app/composition/ProjectContextSettings.h"
#include "app/composition/StartMonoInstaller.h"
#include "app/login/LogInMonoInstaller.h"
#include "app/overlay/OverlaySceneObjects.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/IconFlightTween.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application {

namespace {

Engine::SceneDefinition Placeholder(std::string name) {
    return Engine::SceneDefinition{std::move(name), "", [](Engine::Scene&) {}, {}};
}

// A token that flies from its start to its target: a short trail and the item's icon.
std::shared_ptr<Engine::SceneTemplate> FlyingTokenTemplate() {
    return Engine::SceneTemplate::Build("FlyingToken", [](Engine::SceneObject& root) {
        auto& trail = root.AddComponent<Engine::TrailRenderer>();
        trail.SetTime(0.15f);
        auto& flight = root.AddComponent<Framework::IconFlightTween>();
        flight._scaleSettings.TransformToScale = &root.Transform();
        auto& icon = root.CreateChild("Icon").AddComponent<Engine::SpriteRenderer>();
        icon.SetSortingOrder(10);
        auto& token = root.AddComponent<Framework::FlyingTokenView>();
        token._iconFlightTween = &flight;
        token._trailRenderer = &trail;
        token._icon = &icon;
    });
}

// Over the scenes' canvases, under the generic pop-ups (sorting order 100) so that a failure shows over a
// feature pop-up.
constexpr int OverlayPopUpsSortingOrder = 50;

}  // namespace

void BuildOverlayScene(Engine::Scene& scene) {
    Engine::SceneObject& root = scene.CreateObject("Overlay");
    auto& objects = root.AddComponent<OverlaySceneObjects>();
    Engine::SceneObject& tokens = root.CreateChild("FlyingTokens");
    objects._flyingTokenService = &tokens.AddComponent<Framework::FlyingTokenService>();
    objects._flyingTokenViewPoolRoot = &tokens.CreateChild("Pool");
    objects.flyingTokenViewTemplate = FlyingTokenTemplate();
    objects.handService = &root.CreateChild("Hands").AddComponent<Framework::HandService>();
    Engine::SceneObject& popUps = root.CreateChild<Engine::RectTransform>("OverlayPopUps").Object();
    popUps.AddComponent<Engine::Canvas>().SetSortingOrder(OverlayPopUpsSortingOrder);
    popUps.AddComponent<Engine::CanvasScaler>();
    auto& popUpService = popUps.AddComponent<OverlayPopUpService>();
    popUpService._popUpsContainer = &popUps;
    objects._overlayPopUpService = &popUpService;
}

void RegisterApplicationScenes(Engine::SceneRegistry& registry, const ApplicationSceneOptions& options) {
    const bool production = options.productionServices;
    registry.Add(Engine::SceneDefinition{"Start", "",
                                         [production](Engine::Scene& scene) {
                                             scene.CreateObject("ProjectContextSettings")
                                                 .AddComponent<ProjectContextSettings>()
                                                 ._isProductionProjectContextRequired = production;
                                         },
                                         Engine::SceneInstaller<StartMonoInstaller>()});
    Engine::SceneInstall logIn;
    if (options.logInService) {
        logIn = Engine::SceneInstaller<LogInMonoInstaller>();
    }
    registry.Add(Engine::SceneDefinition{"LogIn", "",
                                         [content = options.logInContent](Engine::Scene& scene) {
                                             if (content) {
                                                 content(scene);
                                             }
                                         },
                                         std::move(logIn)});
    registry.Add(
        Engine::SceneDefinition{"Overlay", "", &BuildOverlayScene,
                                [rows = options.overlayRows](Di::Container& container, Engine::Scene& scene) {
                                    container.Install<OverlayMonoInstaller>(scene, rows);
                                }});
    registry.Add(Placeholder("Lobby"));
    registry.Add(Placeholder("Tutorial"));
    // The round engine's scenes replace these two.
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        const auto handedIn = options.roomScenes.find(std::string_view(name));
        registry.Add(handedIn != options.roomScenes.end() ? handedIn->second : Placeholder(name));
    }
    registry.AddAddressable("Lobby_v4", Placeholder("Lobby_v4"));
    registry.AddAddressable("Game_Slot", Placeholder("Game_Slot"));
}

}  // namespace Tovak::Application
