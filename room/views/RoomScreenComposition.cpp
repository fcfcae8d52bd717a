#include "room/views/RoomScreenComposition.h"

#include "framework/ui/ViewKit.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/enums.pb.h"
#include "room/views/chat/RoomChatComposition.h"
#include "room/views/follow/HostFollowView.h"
#include "room/views/follow/HostFollowViewTemplate.h"
#include "room/views/gifts/RoomGiftComposition.h"
#include "room/views/showgames/ShowGameService.h"
#include "room/views/showgames/TriviaTemplates.h"
#include "room/views/showgames/WheelTemplates.h"
#include "room/views/video/BackgroundAnimationView.h"
#include "room/views/video/VideoBreakSurfaceView.h"
#include "room/views/video/VideoSurfaceView.h"

namespace Tovak::Application::Views::RoomScreenComposition {

namespace {

constexpr const char* VideoCanvasName = "Canvas_RoomVideo";
constexpr const char* RoomCanvasName = "Canvas_Room";
constexpr const char* VideoLayerName = "GRP_RoomVideo";
constexpr const char* FollowName = "GRP_HostFollow";
constexpr const char* ShowGamesCanvasName = "Canvas_ShowGames";
constexpr const char* ShowGamesName = "GRP_ShowGames";
constexpr const char* ShowGameServiceName = "ShowGames";
constexpr const char* ShowGamesWorldName = "ShowGamesWorld";
// Behind the round screen's own backdrop (-10) and its drifting balls (-5), on the round camera's far side.
constexpr int VideoCanvasOrder = -20;
constexpr float VideoCanvasDistance = 50;
// Over the round screen, under its pop-ups' canvas.
constexpr int RoomCanvasOrder = -1;
// The show games' canvas: over the top bar and its icon column (40) and the round screen's pop-ups (41),
// under the league's flying icons (44), the side menu (45) and the application's pop-ups (50).
constexpr int ShowGamesCanvasOrder = 42;
// The chat, the follow toggle and the gift buttons among the round screen's sprites: over the cards, under
// the card purchase panel (60), which covers the toggle while it is shown, and under a show game drawn in the
// world.
constexpr const char* ChatCanvasName = "Canvas_Chat";
constexpr int ChatCanvasOrder = 59;
constexpr float ChatCanvasDistance = 10.5f;
// The toggle's place: bottom left, over the boosters panel and beside the auto-daub badge, clear of the
// cards, the round's information and the winners.
constexpr float FollowLeft = 30;
constexpr float FollowBottom = 345;

Engine::SceneObject& ScreenCanvas(Engine::Scene& scene, const char* name) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>(name).Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    return canvas;
}

// A canvas drawn through the round camera at that distance, among the round screen's sprites by its order.
Engine::SceneObject& CameraCanvas(Engine::Scene& scene, const char* name, Engine::Camera& camera,
                                  float distance, int order) {
    Engine::SceneObject& object = ScreenCanvas(scene, name);
    auto& canvas = *object.GetComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(distance);
    canvas.SetSortingOrder(order);
    return object;
}

// The show games' service with the trivia (on their canvas) and the wheel (in the world, its winners on the
// canvas), and the two roots their views go under.
void AddShowGames(Engine::Scene& scene) {
    Engine::SceneObject& canvas = ScreenCanvas(scene, ShowGamesCanvasName);
    canvas.GetComponent<Engine::Canvas>()->SetSortingOrder(ShowGamesCanvasOrder);
    Engine::RectTransform& canvasRoot = Framework::ViewKit::Inset(canvas, ShowGamesName, 0);
    Engine::SceneObject& worldRoot = scene.CreateObject(ShowGamesWorldName);
    auto& service = scene.CreateObject(ShowGameServiceName).AddComponent<ShowGameService>();
    service._showGameRootCanvasTransform = &canvasRoot;
    service._showGameRootTransform = &worldRoot.Transform();
    const std::shared_ptr<Engine::SceneTemplate> winner = TriviaTemplates::BuildWinnerItem();
    const std::shared_ptr<Engine::SceneTemplate> trivia = TriviaTemplates::BuildTriviaGame(winner);
    service._showGameSettings = {
        {Api::trivia, true, false, trivia, trivia},
        {Api::show_game_wheel, false, false, WheelTemplates::BuildWheelGame(),
         WheelTemplates::BuildWheelWinners(winner)},
    };
}

Engine::SceneObject* Find(Engine::Scene& scene, const char* rootName, const char* path) {
    Engine::SceneObject* root = scene.FindRoot(rootName);
    return root != nullptr ? root->Find(path) : nullptr;
}

}  // namespace

void Add(Engine::Scene& scene, Engine::Camera& roundCamera) {
    Engine::SceneObject& video =
        CameraCanvas(scene, VideoCanvasName, roundCamera, VideoCanvasDistance, VideoCanvasOrder);
    RoomVideoTemplate::BuildRoom(Framework::ViewKit::Inset(video, VideoLayerName, 0).Object());

    Engine::SceneObject& room = ScreenCanvas(scene, RoomCanvasName);
    room.GetComponent<Engine::Canvas>()->SetSortingOrder(RoomCanvasOrder);
    Engine::SceneObject& chat =
        CameraCanvas(scene, ChatCanvasName, roundCamera, ChatCanvasDistance, ChatCanvasOrder);
    auto& follow = chat.CreateChild<Engine::RectTransform>(FollowName);
    follow.SetAnchors({0, 0}, {0, 0});
    follow.SetPivot({0, 0});
    follow.SetAnchoredPosition({FollowLeft, FollowBottom});
    follow.SetSizeDelta({HostFollowViewTemplate::Width, HostFollowViewTemplate::Height});
    HostFollowViewTemplate::Build(follow.Object());
    RoomChatComposition::Build(scene, chat);
    RoomGiftComposition::Build(scene, room, chat);
    AddShowGames(scene);
}

RoomVideoViews FindVideoViews(Engine::Scene& scene) {
    RoomVideoViews views;
    Engine::SceneObject* layer = Find(scene, VideoCanvasName, VideoLayerName);
    if (layer == nullptr) {
        return views;
    }
    if (Engine::SceneObject* background = layer->Find("BackgroundAnimation")) {
        views.background = background->GetComponent<BackgroundAnimationView>();
    }
    if (Engine::SceneObject* host = layer->Find("HostVideo")) {
        views.hostVideo = host->GetComponent<VideoSurfaceView>();
    }
    if (Engine::SceneObject* clip = layer->Find("BreakClip")) {
        views.breakClip = clip->GetComponent<VideoBreakSurfaceView>();
    }
    return views;
}

ShowGameService* FindShowGameService(Engine::Scene& scene) {
    Engine::SceneObject* holder = scene.FindRoot(ShowGameServiceName);
    return holder != nullptr ? holder->GetComponent<ShowGameService>() : nullptr;
}

HostFollowView* FindHostFollowView(Engine::Scene& scene) {
    Engine::SceneObject* follow = Find(scene, ChatCanvasName, FollowName);
    return follow != nullptr ? follow->GetComponent<HostFollowView>() : nullptr;
}

}  // namespace Tovak::Application::Views::RoomScreenComposition
