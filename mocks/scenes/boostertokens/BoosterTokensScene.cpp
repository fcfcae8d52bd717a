/*
 * Builds a test scene where two buttons fly a booster token from the boosters panel to a bingo
 * column and land it there. The builder puts a MockCardsView on the cards root, gives it the
 * bottom cell, the row pitch and the booster meter, and points both buttons at it. It also leaves
 * an empty root for the token pool. MockFlyingTokensInstaller searches the scene for that root and
 * the view, so both have to exist before its bindings are installed.
 */
#include "mocks/scenes/boostertokens/BoosterTokensScene.h"

#include <string>

#include "bingo/views/CardCellTemplate.h"
#include "bingo/views/boosters/BoosterMeterView.h"
#include "bingo/views/boosters/BoostersTemplates.h"
#include "bingo/views/boosters/BoostersView.h"
#include "bingo/views/cells/CardCellView.h"
#include "framework/ui/ViewKit.h"
#include "mocks/scenes/boostertokens/MockFlyingTokensInstaller.h"
#include "mocks/scenes/cards/MockCardsView.h"
#include "mocks/scenes/manual/TestSceneKit.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Mock {

namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;

// The column's cells from the bottom, in world units; the boosters panel below them.
constexpr int ColumnCells = 5;
constexpr float ColumnBottom = 0;
constexpr float BoostersY = -2.5f;
// Between the panel raised while a token flies and the panel at rest.
constexpr float ButtonsTop = 1385;
// B, I, N, G, O: a number of the first column for each row.
constexpr int CellNumbers[ColumnCells] = {3, 7, 11, 12, 14};

void BuildBoosterTokensScene(Engine::Scene& scene) {
    Engine::Camera& camera = AddSceneCamera(scene, Palette::Background);
    Engine::SceneObject& canvas = AddBackdropCanvas(scene, "Canvas_Testers", camera, Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Title", {0, 80}, {1000, 80}), "BOOSTER TOKENS", 60,
                  Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Hint", {0, 160}, {1000, 60}),
                  "Tokens fly from the boosters panel onto the card", 32, Palette::Soft,
                  Engine::FontStyle::Normal);

    Engine::SceneObject& world = scene.CreateObject("GRP_Cards");
    auto& cards = world.AddComponent<MockCardsView>();
    // The same pitch spaces the cells below, so the position the view answers for index 3 matches
    // the cell in row 3.
    cards.range = BingoClient::CellPitch;
    for (int row = 0; row < ColumnCells; ++row) {
        BingoClient::CardCellView& cell = BingoClient::BuildCardCell(
            world, "Cell_" + std::to_string(row),
            {0, ColumnBottom + BingoClient::CellPitch * static_cast<float>(row)}, 0);
        // Rows count up from the bottom while the numbers are listed from the top: row 0 takes
        // CellNumbers[4], which is 14, and row 4 takes CellNumbers[0], which is 3.
        cell.SetNumber(CellNumbers[ColumnCells - 1 - row]);
        // The view measures upwards from this cell; handing it a higher row would shift the
        // positions it answers off the column.
        if (row == 0) {
            cards._cellView = &cell;
        }
    }
    Engine::SceneObject& boosters = scene.CreateObject("GRP_Boosters");
    boosters.Transform().SetLocalPosition({0, BoostersY, 0});
    cards._boosterMeterView = BingoClient::BuildBoostersView(boosters)._boosterMeter;

    AddGridButton<MockCardsView>(canvas, ButtonsTop, 0, "FLY TO CARD", Palette::Green, cards,
                                 &MockCardsView::FlyToCard);
    AddGridButton<MockCardsView>(canvas, ButtonsTop, 1, "LAND ON CARD", Palette::Blue, cards,
                                 &MockCardsView::LandOnCard);
    // Named by the installer's own constant, because InstallBindings finds the root by that name
    // and throws when it is absent.
    scene.CreateObject(MockFlyingTokensInstaller::TokenPoolRootName);
}

}  // namespace

Engine::SceneDefinition BoosterTokensScene() {
    return Engine::SceneDefinition{std::string(BoosterTokensSceneName), "", &BuildBoosterTokensScene,
                                   Engine::SceneInstaller<MockFlyingTokensInstaller>()};
}

}  // namespace Tovak::Mock
