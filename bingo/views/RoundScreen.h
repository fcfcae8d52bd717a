#pragma once

#include "bingo/views/background/BackgroundBallsTemplate.h"

namespace Tovak::Engine {
class Camera;
class Scene;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient {

class WinnerView;

// The round screen's frame: "Screen_Bingo" under the scene's root "Game_Bingo", with the orthographic camera
// over the 1080 x 1920 reference (a world unit is 100 layout units, the screen 10.8 units wide and 19.2
// high), the backdrop, and the groups the round's views go into, top to bottom: "GRP_Info" (round
// information), "GRP_CardsPanel" (the cards panel; the cards themselves go into "GRP_Cards" beside it),
// "GRP_Boosters" (the boosters panel) and "GRP_BuyCards" (the card purchase panel, over the others); and
// "BG/CardsHighlight" with the points at the screen's edges, level with the cards, that the guide's swipe
// hint points at ("Card_AutoDaub_Highlight_Left", "Card_AutoDaub_Highlight_Right"). The balls drifting
// behind the cards and the round's winners list are added to it by RoundScreenComposition, which builds the
// whole round screen.
struct RoundScreen {
    static constexpr const char* GameRootName = "Game_Bingo";
    static constexpr float OrthographicSize = 9.6f;
    static constexpr float UnitsPerLayoutUnit = 0.01f;

    // Builds the frame in the scene.
    static RoundScreen Build(Engine::Scene& scene);

    // The balls drifting behind the cards ("GRP_Background", behind the band).
    BackgroundBallsTemplate AddBackground();
    // The round's winners ("GRP_Winners") on the canvas over the round screen, in the cards' room, under the
    // canvas's pop-ups.
    WinnerView& AddWinners(Engine::SceneObject& canvas);

    Engine::SceneObject* root = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::SceneObject* info = nullptr;
    Engine::SceneObject* cards = nullptr;
    Engine::SceneObject* boosters = nullptr;
    Engine::SceneObject* buyCards = nullptr;
};

}  // namespace Tovak::BingoClient
