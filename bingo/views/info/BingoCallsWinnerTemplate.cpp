#include "bingo/views/info/BingoCallsWinnerTemplate.h"

#include <iterator>
#include <string>
#include <utility>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/info/BingoCallsWinnerView.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/LayoutIntent.h"

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Color;
using Engine::Keyframe;
using Engine::SceneObject;

// The panel keeps to the row's right part: a live room's chat and its collapse tab reach 6.4 units from the
// screen's left edge (x = 1.0 in the row), and the bingos-left counter sits at its right end. Its six tiles
// lie in two columns of three rows from the corner below, read like a list: slot 5, where the first bingo
// lands, at the top left, and slot 0, the newest once the strip is full, at the bottom right. The seventh
// slot, above the first row, only passes the oldest tile on while the strip scrolls.
constexpr Engine::Vector2 GridCorner = {1.08f, 0.66f};
constexpr Engine::Vector2 TileSize = {1.42f, 0.62f};
constexpr float ColumnStep = 1.47f;
constexpr float RowStep = 0.68f;
constexpr int Columns = 2;

Engine::Vector3 SlotPosition(int slot) {
    const int cell = BingoCallsWinnerView::PanelWinnersCount - 1 - slot;
    const int row = cell >= 0 ? cell / Columns : -1;
    const int column = cell - row * Columns;
    return {TileSize.x / 2 + ColumnStep * static_cast<float>(column),
            -(TileSize.y / 2 + RowStep * static_cast<float>(row)), 0};
}

std::shared_ptr<Engine::SceneTemplate> Item() {
    return Engine::SceneTemplate::Build("BingoCallWinner", [](SceneObject& root) {
        auto& item = root.AddComponent<BingoCallWinnerView>();
        // A pill: the face with its frame and place at the left, the name beside it.
        WorldShapes::AddSprite(root, "IMG_Tile", "Card/Panel", Colors::Dim, {0, 0}, 4, TileSize);
        constexpr Engine::Vector2 FaceAt = {-0.49f, 0};
        auto& face = WorldShapes::AddSprite(root, "IMG_Face", "Icons/Smile", Colors::Soft, FaceAt, 5);
        face.GetTransform().SetLocalScale({0.38f, 0.38f, 1});
        item._faceImage = &face;
        auto& frame = WorldShapes::AddSprite(root, "IMG_Frame", "UI/Ring", Colors::Gold, FaceAt, 6);
        frame.GetTransform().SetLocalScale({0.44f, 0.44f, 1});
        item._frameImage = &frame;
        // Gold, silver and bronze discs for the first three places, a soft pill after them.
        const std::pair<const char*, Color> icons[] = {{"Card/Letter", Colors::Gold},
                                                       {"Card/Letter", Color::FromBytes(0xB0, 0xBE, 0xC5)},
                                                       {"Card/Letter", Color::FromBytes(0xD0, 0x8A, 0x4E)},
                                                       {"Card/Badge", Colors::Soft}};
        constexpr Engine::Vector2 PlaceAt = {-0.65f, 0.19f};
        for (std::size_t index = 0; index < std::size(icons); ++index) {
            const auto& [sprite, color] = icons[index];
            auto& shown = WorldShapes::AddSprite(root, "IMG_Place_" + std::to_string(index + 1), sprite,
                                                 color, PlaceAt, 7);
            shown.GetTransform().SetLocalScale({0.25f, 0.25f, 1});
            item._icons.emplace_back(&shown.Object());
        }
        item._placeText = &WorldShapes::AddText(root, "TMP_Place", "", 1.5f, Colors::Number, PlaceAt, 8);
        item._nameText = &WorldShapes::AddText(root, "TMP_Name", "", 1.6f, Color::White(), {0.2f, 0}, 6);
        // The room right of the face less a small margin, so that a long name keeps inside the pill.
        item._nameWidth = 0.94f;
        Engine::LayoutIntent::Declare(item._nameText->Object(), Engine::LayoutIntent::Shortens,
                                      "a long player name is cut to its box with an ellipsis");
        auto& loading = WorldShapes::AddSprite(root, "IMG_Loading", "Icons/Refresh", Colors::Soft, FaceAt, 7);
        loading.GetTransform().SetLocalScale({0.24f, 0.24f, 1});
        item._loading = &loading.Object();
    });
}

std::shared_ptr<Engine::AnimatorController> Panel() {
    auto expanded = std::make_shared<Engine::AnimationClip>("WinnersExpanded");
    expanded->SetLength(0.1f);
    expanded->SetCurve("TMP_TopN", "active", AnimationCurve::Constant(0, 0.1f, 0));
    // The newest tile's pop may end on a frame that passes its end unsampled; at rest it holds its own size.
    expanded->SetCurve("GRP_Slots/Slot_0", "localScale.x", AnimationCurve::Constant(0, 0.1f, 1));
    expanded->SetCurve("GRP_Slots/Slot_0", "localScale.y", AnimationCurve::Constant(0, 0.1f, 1));
    // The newest tile pops into its slot.
    auto scroll = std::make_shared<Engine::AnimationClip>("WinnersAddBall");
    scroll->SetLength(0.35f);
    const AnimationCurve pop = AnimationCurve::EaseInOut(0, 0.6f, 0.35f, 1);
    scroll->SetCurve("GRP_Slots/Slot_0", "localScale.x", pop);
    scroll->SetCurve("GRP_Slots/Slot_0", "localScale.y", pop);
    auto collapsed = std::make_shared<Engine::AnimationClip>("WinnersCollapsed");
    collapsed->SetLength(0.4f);
    collapsed->SetCurve("TMP_TopN", "active", AnimationCurve::Constant(0, 0.4f, 1));
    // The tiles shrink away into the heading at the grid's top, leaving the rest to the stream.
    const AnimationCurve shrink = AnimationCurve::EaseInOut(0, 1, 0.4f, 0);
    collapsed->SetCurve("GRP_Slots", "localScale.x", shrink);
    collapsed->SetCurve("GRP_Slots", "localScale.y", shrink);

    auto controller = std::make_shared<Engine::AnimatorController>("BingoCallsWinner");
    controller->AddParameter("AddBall", Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter("Collapse", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Expanded", expanded)
        .AddTransition("AddBall")
        .AddCondition(AnimatorConditionMode::If, 0, "AddBall");
    layer.AddState("AddBall", scroll).AddTransition("Expanded").SetExitTime(1);
    layer.AddState("Collapsed", collapsed);
    layer.AddAnyStateTransition("Collapsed").AddCondition(AnimatorConditionMode::If, 0, "Collapse");
    return controller;
}

}  // namespace

BingoCallsWinnerView& BuildBingoCallsWinner(SceneObject& object) {
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(Panel());
    auto& view = object.AddComponent<BingoCallsWinnerView>();
    view._itemTemplate = Item();
    SceneObject& slots = object.CreateChild("GRP_Slots");
    slots.Transform().SetLocalPosition({GridCorner.x, GridCorner.y, 0});
    for (int slot = 0; slot <= BingoCallsWinnerView::PanelWinnersCount; ++slot) {
        SceneObject& place = slots.CreateChild("Slot_" + std::to_string(slot));
        place.Transform().SetLocalPosition(SlotPosition(slot));
        view._bingoCallsPosition.emplace_back(&place.Transform());
    }
    // Where the grid's first row was.
    auto& heading = WorldShapes::AddText(object, "TMP_TopN", "", 3.2f, Colors::Gold,
                                         {GridCorner.x + 0.7f, GridCorner.y - 0.3f}, 8);
    heading.Object().SetActive(false);
    view._topNText = &heading;
    return view;
}

}  // namespace Tovak::BingoClient
