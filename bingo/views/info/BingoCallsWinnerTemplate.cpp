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

namespace Tovak::BingoClient {

namespace {

namespace Colors = RoundScreenColors;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Color;
using Engine::Keyframe;
using Engine::SceneObject;

constexpr float SlotStep = 1.45f;

std::shared_ptr<Engine::SceneTemplate> Item() {
    return Engine::SceneTemplate::Build("BingoCallWinner", [](SceneObject& root) {
        auto& item = root.AddComponent<BingoCallWinnerView>();
        WorldShapes::AddSprite(root, "IMG_Tile", "Card/Panel", Colors::Dim, {0, 0}, 4, {1.36f, 1.8f});
        auto& face = WorldShapes::AddSprite(root, "IMG_Face", "Icons/Smile", Colors::Soft, {0, 0.2f}, 5);
        face.GetTransform().SetLocalScale({0.72f, 0.72f, 1});
        item._faceImage = &face;
        auto& frame = WorldShapes::AddSprite(root, "IMG_Frame", "UI/Ring", Colors::Gold, {0, 0.2f}, 6);
        frame.GetTransform().SetLocalScale({0.82f, 0.82f, 1});
        item._frameImage = &frame;
        // Gold, silver and bronze discs for the first three places, a soft pill after them.
        const std::pair<const char*, Color> icons[] = {{"Card/Letter", Colors::Gold},
                                                       {"Card/Letter", Color::FromBytes(0xB0, 0xBE, 0xC5)},
                                                       {"Card/Letter", Color::FromBytes(0xD0, 0x8A, 0x4E)},
                                                       {"Card/Badge", Colors::Soft}};
        for (std::size_t index = 0; index < std::size(icons); ++index) {
            const auto& [sprite, color] = icons[index];
            auto& shown = WorldShapes::AddSprite(root, "IMG_Place_" + std::to_string(index + 1), sprite,
                                                 color, {-0.45f, 0.64f}, 7);
            shown.GetTransform().SetLocalScale({0.42f, 0.42f, 1});
            item._icons.emplace_back(&shown.Object());
        }
        item._placeText =
            &WorldShapes::AddText(root, "TMP_Place", "", 2.4f, Colors::Number, {-0.45f, 0.62f}, 8);
        item._nameText = &WorldShapes::AddText(root, "TMP_Name", "", 2.0f, Color::White(), {0, -0.62f}, 6);
        // The tile's width less a small margin, so that neighbouring names keep apart.
        item._nameWidth = 1.3f;
        auto& loading =
            WorldShapes::AddSprite(root, "IMG_Loading", "Icons/Refresh", Colors::Soft, {0, 0.2f}, 7);
        loading.GetTransform().SetLocalScale({0.4f, 0.4f, 1});
        item._loading = &loading.Object();
    });
}

std::shared_ptr<Engine::AnimatorController> Panel() {
    auto expanded = std::make_shared<Engine::AnimationClip>("WinnersExpanded");
    expanded->SetLength(0.1f);
    expanded->SetCurve("TMP_TopN", "active", AnimationCurve::Constant(0, 0.1f, 0));
    auto scroll = std::make_shared<Engine::AnimationClip>("WinnersAddBall");
    scroll->SetLength(0.35f);
    scroll->SetCurve("GRP_Slots", "localPosition.x", AnimationCurve::EaseInOut(0, -SlotStep, 0.35f, 0));
    auto collapsed = std::make_shared<Engine::AnimationClip>("WinnersCollapsed");
    collapsed->SetLength(0.4f);
    collapsed->SetCurve("TMP_TopN", "active", AnimationCurve::Constant(0, 0.4f, 1));
    // The tiles shrink into a block at the left, leaving the rest of the row to the stream.
    const AnimationCurve shrink = AnimationCurve::EaseInOut(0, 1, 0.4f, 0.55f);
    collapsed->SetCurve("GRP_Slots", "localScale.x", shrink);
    collapsed->SetCurve("GRP_Slots", "localScale.y", shrink);
    collapsed->SetCurve("GRP_Slots", "localPosition.x", AnimationCurve::EaseInOut(0, 0, 0.4f, -2.1f));
    collapsed->SetCurve("GRP_Slots", "localPosition.y", AnimationCurve::EaseInOut(0, 0, 0.4f, -0.25f));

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
    for (int slot = 0; slot <= BingoCallsWinnerView::PanelWinnersCount; ++slot) {
        SceneObject& place = slots.CreateChild("Slot_" + std::to_string(slot));
        place.Transform().SetLocalPosition({-4.75f + SlotStep * static_cast<float>(slot), 0, 0});
        view._bingoCallsPosition.emplace_back(&place.Transform());
    }
    auto& heading = WorldShapes::AddText(object, "TMP_TopN", "", 3.2f, Colors::Gold, {-2.7f, 0.5f}, 8);
    heading.Object().SetActive(false);
    view._topNText = &heading;
    return view;
}

}  // namespace Tovak::BingoClient
