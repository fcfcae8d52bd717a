#include "host/views/mode/HostModeScenes.h"

#include <memory>
#include <utility>

#include "bingo/GameMonoInstaller.h"
#include "bingo/HostModeBingoMonoInstaller.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/RoundScreenComposition.h"
#include "host/views/mode/HostModeHudTemplate.h"
#include "host/views/mode/HostModeMessageView.h"
#include "lobby/contracts/views/TopHudLayout.h"
#include "platform/di/Container.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/views/host/HostViewTemplate.h"

namespace Tovak::BingoClient {

namespace {

namespace RoundScreen = RoundScreenComposition;

// The strip's top edge: below the top bar and below the place where the host message box slides in
// (HostViewTemplate's panel, 240 to 390 from the top).
constexpr float HostModeStripTop = 400;
static_assert(HostModeStripTop > Application::Views::TopHudHeight);

// The round screen without the viewers' video layer (the streaming player watches no room video and no
// break clips), host mode's message box and strip over it.
void BuildScene(Engine::Scene& scene) {
    RoundScreen::Build(scene);
    AddHostModeMessages(scene);
    HostModeHudTemplate::AddToScene(scene, HostModeStripTop);
}

}  // namespace

void AddHostModeMessages(Engine::Scene& scene) {
    Engine::SceneObject& canvas =
        scene.CreateObject<Engine::RectTransform>("Canvas_HostModeMessages").Object();
    // Over the strip's canvas (38): a message slides down over it for its time and a tap sends it back.
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(39);
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& panel = canvas.CreateChild<Engine::RectTransform>("HostModeMessages");
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({0, 0});
    auto& view = panel.Object().AddComponent<HostModeMessageView>();
    Application::Views::HostViewTemplate::Build(panel.Object(), view);
}

HostModeSceneOptions HostModeScenes(std::map<RoomFeature, SceneRow> features, SceneRow standIns,
                                    SceneRow stream) {
    HostModeSceneOptions options;
    options.build = &BuildScene;
    options.standIns = std::move(standIns);
    options.stream = std::move(stream);
    options.installRoom = [features = std::move(features)](Di::Container& container, Engine::Scene& scene,
                                                           SceneRow hostMode, SceneRow collectionsHost) {
        GameMonoInstallerSettings game;
        game.hostGameMode = true;
        game.hostMode = std::move(hostMode);
        game.features = features;
        container.Install<GameMonoInstaller>(std::move(game));
        // The round screen's pop-ups, cards and token pools (its lucky-daub views make their rockets from
        // theirs); host mode buys no cards automatically.
        BingoViewsObjects objects = RoundScreen::ObjectsOf(scene);
        objects.autoBuy = false;
        HostModeBingoMonoInstallerSettings round;
        round.bingoViews = std::make_shared<BingoViewsInstaller>(std::move(objects));
        round.collectionsHost = std::move(collectionsHost);
        container.Install<HostModeBingoMonoInstaller>(std::move(round));
    };
    return options;
}

}  // namespace Tovak::BingoClient
