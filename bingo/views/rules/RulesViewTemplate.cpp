/*
 * Builds the rules buttons and the flying cards from world sprites and wires them into a
 * BingoRulesView. Each button is a sprite face with a caption and a small card as its children;
 * each flying card is a larger card placed at the given offset. A separate target object marks the
 * point where the small cards sit. The sizes are tied together, so a flying card scaled by the
 * view's FlyScale matches the small card on a button.
 */
#include "bingo/views/rules/RulesViewTemplate.h"

#include <string>
#include <vector>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/rules/BingoRulesView.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"

namespace Tovak::BingoClient {
namespace {

namespace Colors = RoundScreenColors;
using Engine::Color;
using WorldShapes::AddSprite;
using WorldShapes::AddText;

constexpr float ButtonSize = 1.1f;
// 1.1 / 0.17 is about 6.47. Flying cards take 0.8 of it, about 5.18, and scaled by FlyScale come
// to 0.88, the width of a button's small card.
constexpr float FlyingCardSize = ButtonSize / BingoRulesView::FlyScale;
// Base of the layers: card panels and button faces use 30, cells 31, daubs 32, numbers and
// captions 33.
constexpr int Order = 30;

// A card of columns by columns cells `size` units wide, centred on the object, its cells appended.
void AddCard(Engine::SceneObject& object, float size, int columns,
             std::vector<Engine::Ref<BingoShapePopupCell>>* cells, bool numbers) {
    AddSprite(object, "IMG_Card", "Card/Panel", Colors::CardRim, {0, 0}, Order, {size, size});
    // The cells share 92% of the width, which leaves a rim of 4% on each side.
    const float cell = size * 0.92f / static_cast<float>(columns);
    for (int index = 0; index < columns * columns; ++index) {
        // Cells are centred on the object with y pointing up, so row 0 gets the highest y. On five
        // columns index 0 lies at (-2, 2) cells and index 24 at (2, -2).
        const Engine::Vector2 at{cell * (static_cast<float>(index % columns) - (columns - 1) / 2.0f),
                                 cell * ((columns - 1) / 2.0f - static_cast<float>(index / columns))};
        Engine::SpriteRenderer& tile = AddSprite(object, "Cell_" + std::to_string(index), "Card/Cell",
                                                 Colors::Cell, at, Order + 1, {cell * 0.9f, cell * 0.9f});
        auto& view = tile.Object().AddComponent<BingoShapePopupCell>();
        Engine::SpriteRenderer& daub =
            AddSprite(tile.Object(), "IMG_Daub", "Card/Daub", Framework::ViewKit::Palette::Pink, {0, 0},
                      Order + 2, {cell * 0.8f, cell * 0.8f});
        // Hidden directly and not through Initialize, so a number added below keeps its given
        // colour until Initialize is called.
        daub.Object().SetActive(false);
        view._daubed = &daub.Object();
        // Without numbers the view's reference stays unset, which Initialize allows for.
        if (numbers && cells) {
            const int column = index % columns;
            // Bands of fifteen per column fit a card of five columns. Index 12 is column 2, row 2:
            // 30 + 1 + (8 + 2) % 15 = 41. The row step of 4 shares no factor with 15, so no number
            // repeats within a column.
            view._number = &AddText(tile.Object(), "TMP_Number",
                                    std::to_string(column * 15 + 1 + (index / columns * 4 + column) % 15),
                                    cell * 4.2f, Colors::Number, {0, 0}, Order + 3);
        }
        if (cells) {
            cells->emplace_back(&view);
        }
    }
}

Framework::SpriteRendererButton& AddButton(Engine::SceneObject& parent, const char* name, const char* label) {
    Engine::SpriteRenderer& face = AddSprite(parent, name, "Card/Button", Framework::ViewKit::Palette::Purple,
                                             {0, 0}, Order, {ButtonSize + 0.3f, ButtonSize + 0.7f});
    // The button's colours are the face's own, so it keeps the purple.
    auto& button = face.Object().AddComponent<Framework::SpriteRendererButton>();
    // This is a local copy, so the edits reach the button only through SetColors; the colours not
    // assigned below stay as they were.
    Engine::ColorBlock colors = button.colors();
    colors.normalColor = colors.highlightedColor = colors.selectedColor = Framework::ViewKit::Palette::Purple;
    button.SetColors(colors);
    button.SetTargetSpriteRenderer(&face);
    // The caption lies at y = -0.75, below the small card, which is raised by 0.15 and ends at
    // -0.29.
    AddText(face.Object(), "TMP_Label", label, 2.2f, Color::White(), {0, -ButtonSize / 2 - 0.2f}, Order + 3);
    face.Object().SetActive(false);
    return button;
}

}  // namespace

BingoRulesView& BuildBingoRulesView(Engine::SceneObject& object, Engine::Vector2 cardOffset) {
    auto& view = object.AddComponent<BingoRulesView>();
    Framework::SpriteRendererButton& shapes = AddButton(object, "BTN_BingoShapes", "RULES");
    Engine::SceneObject& shapesCard = shapes.Object().CreateChild("GRP_Card");
    shapesCard.Transform().SetLocalPosition({0, 0.15f, 0});
    AddCard(shapesCard, ButtonSize * 0.8f, 5, &view._cells, false);
    view._bingoShapesButton = &shapes;

    // Stands at the same spot as the shapes button, so showing both at once would overlap them.
    Framework::SpriteRendererButton& speed = AddButton(object, "BTN_SpeedBingo", "SPEED");
    Engine::SceneObject& speedCard = speed.Object().CreateChild("GRP_Card");
    speedCard.Transform().SetLocalPosition({0, 0.15f, 0});
    // No cell list is passed, so the view gets no references to these cells and they start
    // undaubed.
    AddCard(speedCard, ButtonSize * 0.8f, 3, nullptr, false);
    view._speedBingoButton = &speed;

    Engine::SceneObject& flying = object.CreateChild("GRP_FlyingShapeCard");
    flying.Transform().SetLocalPosition({cardOffset.x, cardOffset.y, 0});
    // These cells go to a list of their own, in the same index order as the button's cells, so one
    // shape can be applied to both by position.
    AddCard(flying, FlyingCardSize * 0.8f, 5, &view._flyingCardCells, true);
    flying.SetActive(false);
    view._cardBingoShapes = &flying;

    Engine::SceneObject& flyingSpeed = object.CreateChild("GRP_FlyingSpeedCard");
    flyingSpeed.Transform().SetLocalPosition({cardOffset.x, cardOffset.y, 0});
    AddCard(flyingSpeed, FlyingCardSize * 0.8f, 3, nullptr, false);
    flyingSpeed.SetActive(false);
    view._cardSpeedBingo = &flyingSpeed;

    // Lifted by the same 0.15 as the small cards, so a card shrunk onto this point covers the one
    // on the button. Its parent is the view's object and not a button, so it does not depend on a
    // button being active.
    Engine::SceneObject& target = object.CreateChild("FlyTarget");
    target.Transform().SetLocalPosition({0, 0.15f, 0});
    view._flyTarget = &target;
    return view;
}

}  // namespace Tovak::BingoClient
