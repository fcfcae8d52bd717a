#include "bingo/views/RoundScreen.h"

#include <utility>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/winners/WinnerViewTemplate.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/views/TopHudLayout.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::BingoClient {

namespace {

// The round information's top row, the ball strip, sits under the top bar that the overlay places over the
// room: its middle the bar's height and a margin down from the screen's top (100 layout units a world unit).
constexpr float InfoTop = RoundScreen::OrthographicSize - (Application::Views::TopHudHeight + 85) / 100;
// The cards' height, and the swipe hint's points just inside the screen's edges, level with them.
constexpr float CardsY = -1.1f;
constexpr float SwipeHighlightX = 4.6f;

Engine::SceneObject& Group(Engine::SceneObject& root, const char* name, float y) {
    Engine::SceneObject& group = root.CreateChild(name);
    group.Transform().SetLocalPosition({0, y, 0});
    return group;
}

}  // namespace

RoundScreen RoundScreen::Build(Engine::Scene& scene) {
    namespace Colors = RoundScreenColors;
    RoundScreen screen;
    Engine::SceneObject& game = scene.CreateObject(GameRootName);
    Engine::SceneObject& root = game.CreateChild("Screen_Bingo");
    screen.root = &root;

    Engine::SceneObject& cameraObject = root.CreateChild("Main Camera");
    cameraObject.SetTag(Engine::Camera::MainCameraTag);
    cameraObject.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(OrthographicSize);
    camera.SetBackgroundColor(Colors::Background);
    screen.camera = &camera;

    // A soft band behind the cards and the boosters, under everything else.
    WorldShapes::AddSprite(root, "IMG_Band", "Card/Panel", Colors::Panel, {0, -1.6f}, -10, {10.6f, 14.6f});

    screen.info = &Group(root, "GRP_Info", InfoTop);
    screen.cards = &Group(root, "GRP_CardsPanel", CardsY);
    screen.boosters = &Group(root, "GRP_Boosters", -7.5f);
    screen.buyCards = &Group(root, "GRP_BuyCards", 0);
    // The points beside the cards that the guide's swipe hint points at, at the screen's edges.
    Engine::SceneObject& highlights = root.CreateChild("BG").CreateChild("CardsHighlight");
    for (const auto& [name, x] : {std::pair{"Card_AutoDaub_Highlight_Left", -SwipeHighlightX},
                                  std::pair{"Card_AutoDaub_Highlight_Right", SwipeHighlightX}}) {
        highlights.CreateChild(name).Transform().SetLocalPosition({x, CardsY, 0});
    }
    return screen;
}

BackgroundBallsTemplate RoundScreen::AddBackground() {
    return BackgroundBallsTemplate::Build(*root);
}

WinnerView& RoundScreen::AddWinners(Engine::SceneObject& canvas) {
    // The cards' room: below the round information and the room's chat band beside it, above the row over
    // the boosters (the room's follow toggle).
    Engine::RectTransform& rect =
        Framework::ViewKit::PlaceFromTop(canvas, "GRP_Winners", {0, 795}, {1000, 670});
    rect.Object().SetAsFirstSibling();  // under the canvas's pop-ups
    return BuildWinnerView(rect);
}

}  // namespace Tovak::BingoClient
