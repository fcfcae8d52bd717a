#include "app/scenes/ApplicationScenes.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/composition/ProjectContextSettings.h"
#include "app/composition/StartMonoInstaller.h"
#include "app/login/LogInMonoInstaller.h"
#include "app/overlay/OverlayMonoInstaller.h"
#include "app/overlay/OverlaySceneObjects.h"
#include "app/overlaypopups/OverlayPopUpTemplates.h"
#include "app/unlockables/DefaultUnlockables.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/IconFlightTween.h"
#include "framework/hands/HandTemplates.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneDefinition.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application {

namespace {

// The scenes that features build: those of the build's list, in order, and the addressable ones.
constexpr std::array<std::string_view, 6> FeatureScenes{"Lobby",        "Tutorial",       "Game",
                                                        "HostGameMode", "HostGameMode43", "Game_SpeedBingo"};
constexpr std::array<std::string_view, 2> AddressableFeatureScenes{"Lobby_v4", "Game_Slot"};

// Each scene of the table with the feature scene that builds it, if any.
std::map<std::string_view, const FeatureScene*, std::less<>> SceneTable(const Features& features) {
    std::map<std::string_view, const FeatureScene*, std::less<>> table;
    for (std::string_view name : FeatureScenes) {
        table.emplace(name, nullptr);
    }
    for (std::string_view name : AddressableFeatureScenes) {
        table.emplace(name, nullptr);
    }
    for (const Feature& feature : features) {
        for (const auto& [name, scene] : feature.scenes) {
            auto entry = table.find(name);
            if (entry == table.end()) {
                throw std::logic_error("The feature \"" + feature.name +
                                       "\" builds a scene the game has not: " + name);
            }
            if (entry->second != nullptr) {
                throw std::logic_error("Two features build the scene " + name);
            }
            entry->second = &scene;
        }
    }
    return table;
}

// The scene of the name as its feature builds it, or an empty placeholder.
Engine::SceneDefinition SceneOf(std::string_view name, const FeatureScene* scene) {
    Engine::SceneDefinition definition{std::string(name), "", [](Engine::Scene&) {}, {}};
    if (scene != nullptr) {
        if (scene->build) {
            definition.build = scene->build;
        }
        definition.install = scene->install;
    }
    return definition;
}

// The tokens' icons: the top bar's counter icons' size at the landing, a little larger at the start.
constexpr float FlyingTokenIconSize = 96;
constexpr float FlyingTokenLandingScale = 0.875f;

// A token that flies from its start to its target: the item's icon, a UI image on the tokens' canvas. (A
// trail is a world renderer, which only a camera draws, under every overlay canvas: the token has none.)
std::shared_ptr<Engine::SceneTemplate> FlyingTokenTemplate() {
    auto token = Engine::SceneTemplate::Create<Engine::RectTransform>("FlyingToken");
    Engine::SceneObject& root = token->Root();
    auto& flight = root.AddComponent<Framework::IconFlightTween>();
    flight._scaleSettings.TransformToScale = &root.Transform();
    const float landing = FlyingTokenLandingScale;
    flight._scaleSettings.TargetScale = {landing, landing, landing};
    auto& iconRect = root.CreateChild<Engine::RectTransform>("Icon");
    iconRect.SetSizeDelta({FlyingTokenIconSize, FlyingTokenIconSize});
    auto& icon = iconRect.Object().AddComponent<Engine::Image>();
    icon.SetRaycastTarget(false);
    icon.SetPreserveAspect(true);
    auto& view = root.AddComponent<Framework::FlyingTokenView>();
    view._iconFlightTween = &flight;
    view._iconImage = &icon;
    return token;
}

// Over the scenes' canvases, under the generic pop-ups (sorting order 100) so that a failure shows over a
// feature pop-up.
constexpr int OverlayPopUpsSortingOrder = 50;
// The flying tokens' canvas: over the feature pop-ups, whose rewards the tokens carry to the top bar, under
// the loading screens (90) and the generic pop-ups.
constexpr int FlyingTokensSortingOrder = 60;

}  // namespace

OverlaySceneObjects& BuildOverlayScene(Engine::Scene& scene, const Features& features) {
    Engine::SceneObject& root = scene.CreateObject("Overlay");
    auto& objects = root.AddComponent<OverlaySceneObjects>();
    // The tokens fly on their own screen canvas, whose world is the screen: the service needs no camera.
    Engine::SceneObject& tokens = root.CreateChild<Engine::RectTransform>("FlyingTokens").Object();
    tokens.AddComponent<Engine::Canvas>().SetSortingOrder(FlyingTokensSortingOrder);
    tokens.AddComponent<Engine::CanvasScaler>();
    objects._flyingTokenService = &tokens.AddComponent<Framework::FlyingTokenService>();
    objects._flyingTokenViewPoolRoot = &tokens.CreateChild<Engine::RectTransform>("Pool").Object();
    objects.flyingTokenViewTemplate = FlyingTokenTemplate();
    objects.handService = &root.CreateChild("Hands").AddComponent<Framework::HandService>();
    Framework::SetHandTemplates(*objects.handService);
    Engine::SceneObject& popUps = root.CreateChild<Engine::RectTransform>("OverlayPopUps").Object();
    popUps.AddComponent<Engine::Canvas>().SetSortingOrder(OverlayPopUpsSortingOrder);
    popUps.AddComponent<Engine::CanvasScaler>();
    auto& popUpService = popUps.AddComponent<OverlayPopUpService>();
    popUpService._popUpsContainer = &popUps;
    objects._overlayPopUpService = &popUpService;
    for (const Feature& feature : features) {
        for (const OverlayScreen& screen : feature.overlayScreens) {
            screen(scene, objects);
        }
    }
    return objects;
}

void AddApplicationTemplates(Engine::AssetCatalog& catalog, const Features& features) {
    DefaultUnlockables::AddTo(catalog);
    OverlayPopUpTemplates::Add(catalog);
    for (const Feature& feature : features) {
        if (feature.templates) {
            feature.templates(catalog);
        }
    }
}

void RegisterApplicationScenes(Engine::SceneRegistry& registry, const ApplicationSceneOptions& options) {
    const bool production = options.productionServices;
    if (options.developmentFirstScene) {
        registry.Add(*options.developmentFirstScene);
    }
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
    const auto table = SceneTable(options.features);
    registry.Add(Engine::SceneDefinition{
        "Overlay", "",
        [features = options.features](Engine::Scene& scene) { BuildOverlayScene(scene, features); },
        [features = options.features](Di::Container& container, Engine::Scene& scene) {
            container.Install<OverlayMonoInstaller>(scene, features);
        }});
    for (std::string_view name : FeatureScenes) {
        registry.Add(SceneOf(name, table.at(name)));
    }
    for (std::string_view name : AddressableFeatureScenes) {
        registry.AddAddressable(std::string(name), SceneOf(name, table.at(name)));
    }
}

}  // namespace Tovak::Application
