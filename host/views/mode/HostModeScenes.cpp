#include "host/views/mode/HostModeScenes.h"

#include <memory>
#include <utility>

#include "bingo/GameMonoInstaller.h"
#include "bingo/HostModeBingoMonoInstaller.h"
#include "bingo/views/BingoViewsInstaller.h"
#include "bingo/views/RoundScreenComposition.h"
#include "bingo/views/info/NextRoundView.h"
#include "framework/ui/ViewKit.h"
#include "host/views/mode/HostModeHudTemplate.h"
#include "host/views/mode/HostModeMessageView.h"
#include "lobby/contracts/views/TopHudLayout.h"
#include "platform/di/Container.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "room/views/chat/ChatMutePlayerView.h"
#include "room/views/chat/ChatTemplates.h"
#include "room/views/chat/HostModeChatView.h"
#include "room/views/host/HostViewTemplate.h"
#include "room/views/video/ChromaKeyView.h"
#include "room/views/video/RoomVideoTemplate.h"

namespace Tovak::BingoClient {

namespace {

namespace RoundScreen = RoundScreenComposition;

// The strip's top edge: below the top bar and the chat; its banner hangs above it, over the chat's input
// for a notice's time.
static_assert(HostModeStripTop > Application::Views::TopHudHeight);
static_assert(HostModeChatTop + HostModeChatHeight < HostModeStripTop);
// The host message box (HostViewTemplate's panel: its messages rest 240 to 390 from the top of its parent
// and wait above it) shows just under the strip, clear of the chat and the banner above and of the card
// purchase panel below: a band there clips it, so a message waiting or sliding in shows nothing outside the
// band.
constexpr float HostMessageTemplateTop = 240;
constexpr float HostMessageTemplateHeight = 150;
constexpr float HostMessageTop = HostModeStripTop + HostModeHudTemplate::StripHeight + 10;
constexpr float HostMessageBandMargin = 10;

// The player's camera: a canvas of the round camera behind the cards, as the room's video layer is.
constexpr const char* HostModeCameraCanvasName = "Canvas_HostModeCamera";
constexpr int HostModeCameraOrder = -20;
constexpr float HostModeCameraDistance = 50;

// A screen canvas of the scene over the round screen, in that sorting order.
Engine::SceneObject& ScreenCanvas(Engine::Scene& scene, const char* name, int order) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(name).Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    canvas.AddComponent<Engine::CanvasScaler>();
    return canvas;
}

// A child of the canvas whose lower left corner (the chat's templates put their pivot there) lies `left`
// across and `top + height` down from the canvas's top left.
Engine::RectTransform& AtTopLeft(Engine::SceneObject& canvas, const char* name, float left, float top,
                                 Engine::Vector2 size) {
    return Framework::ViewKit::Place(canvas, name, {0, 1}, {0, 1}, {0, 0}, {left, -(top + size.y)}, size);
}

// The round screen without the viewers' video layer (the streaming player watches no room video and no
// break clips) but with the player's own camera where the room's video shows, host mode's chat, message box
// and strip over it.
void BuildScene(Engine::Scene& scene) {
    RoundScreen::Build(scene);
    // The round's own count-down would lie under the strip's right end: it goes below the strip, at the
    // screen's right edge.
    if (NextRoundView* next = RoundScreen::FindNextRoundView(scene)) {
        Engine::Transform& place = next->Object().Transform();
        place.SetLocalPosition(place.LocalPosition() + Engine::Vector3{0, -HostModeCountdownDrop, 0});
    }
    AddHostModeCamera(scene);
    AddHostModeChat(scene);
    AddHostModeMessages(scene);
    HostModeHudTemplate::AddToScene(scene, HostModeStripTop);
}

}  // namespace

void AddHostModeCamera(Engine::Scene& scene) {
    namespace Kit = Framework::ViewKit;
    using Application::Views::RoomVideoTemplate;
    Engine::Camera* camera = RoundScreen::FindRoundCamera(scene);
    if (camera == nullptr) {
        return;
    }
    // Drawn by the round camera behind the cards, as the room's video is; the backdrop's band lets it show.
    Engine::SceneObject& object = ScreenCanvas(scene, HostModeCameraCanvasName, HostModeCameraOrder);
    auto& canvas = *object.GetComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(camera);
    canvas.SetPlaneDistance(HostModeCameraDistance);
    RoundScreen::SeeThroughBackdrop(scene);
    Engine::RectTransform& area =
        Kit::PlaceFromTop(object, "LocalVideo", {0, RoomVideoTemplate::PictureTop},
                          {RoomVideoTemplate::PictureHeight, RoomVideoTemplate::PictureHeight});
    Kit::AddImage(area, "UI/Panel", Engine::Color::FromBytes(0, 0, 0)).SetRaycastTarget(false);
    auto& chroma = area.Object().AddComponent<Application::Views::ChromaKeyView>();
    Engine::RectTransform& surface =
        Kit::Centred(area.Object(), "LocalVideoSurface",
                     {RoomVideoTemplate::PictureHeight, RoomVideoTemplate::PictureHeight});
    surface.Object().AddComponent<Engine::RawImage>().SetRaycastTarget(false);
    chroma._localVideoSurface = &surface.Object();
}

void AddHostModeChat(Engine::Scene& scene) {
    namespace Chat = Application::Views::ChatTemplates;
    // Under the strip's and the messages' canvases.
    Engine::SceneObject& canvas = ScreenCanvas(scene, "Canvas_HostModeChat", 37);
    Engine::SceneObject& popUps = ScreenCanvas(scene, "Canvas_HostModeChatPopUps", 45);
    Engine::RectTransform& place = AtTopLeft(canvas, "HostModeChat", HostModeChatLeft, HostModeChatTop,
                                             {HostModeChatWidth, HostModeChatHeight});
    Application::Views::HostModeChatView& chat = Chat::BuildHostModeChatView(place.Object(), popUps);
    Engine::RectTransform& player =
        AtTopLeft(popUps, "HostModeChatPlayer", (1080 - Chat::PlayerPanelWidth) / 2, HostModeStripTop,
                  {Chat::PlayerPanelWidth, Chat::PlayerPanelHeight});
    chat._chatMutePlayerView = &Chat::BuildChatMutePlayerView(player.Object(), true);
}

void AddHostModeMessages(Engine::Scene& scene) {
    Engine::SceneObject& canvas =
        scene.CreateObject<Engine::RectTransform>("Canvas_HostModeMessages").Object();
    // Over the strip's canvas (38): a message slides down past it for its time and a tap sends it back.
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(39);
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& band = canvas.CreateChild<Engine::RectTransform>("HostModeMessagesBand");
    band.SetAnchors({0, 1}, {1, 1});
    band.SetPivot({0.5f, 1});
    band.SetSizeDelta({0, HostMessageTemplateHeight + 2 * HostMessageBandMargin});
    band.SetAnchoredPosition({0, -(HostMessageTop - HostMessageBandMargin)});
    band.Object().AddComponent<Engine::RectMask2D>();
    // The template's screen-sized panel, its messages' resting place at the band's.
    auto& panel = band.Object().CreateChild<Engine::RectTransform>("HostModeMessages");
    panel.SetAnchors({0, 1}, {1, 1});
    panel.SetPivot({0.5f, 1});
    panel.SetSizeDelta({0, 1920});
    panel.SetAnchoredPosition({0, HostMessageTemplateTop - HostMessageBandMargin});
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
