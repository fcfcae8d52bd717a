#include "bingo/views/info/BallCallsHistoryTemplate.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/RoundScreenSprites.h"
#include "bingo/views/WorldShapes.h"
#include "bingo/views/info/BallCallsHistoryView.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient {

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

// The newest slot's scale over the ball scale every slot gives.
constexpr float NewestScale = 1.55f;
// The older slots, smaller and closer, so that the strip ends left of the top bar's icon column, whose
// social icon and events' buttons reach down over the strip at the screen's right (from 8.4 units off the
// screen's left edge).
constexpr float OlderScale = 0.78f;
constexpr float OlderFirst = -3.1f;
constexpr float OlderStep = 0.8f;
// The bar, from under the newest ball to just right of the last older one.
constexpr float BarLeft = -4.65f;
constexpr float BarRight = 3.0f;

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BallTemplate() {
    return Engine::SceneTemplate::Build("BingoBall", [](Engine::SceneObject& root) {
        root.Transform().SetLocalScale({0.62f, 0.62f, 0.62f});
        auto& ball = root.AddComponent<BallView>();
        ball._sprite = &WorldShapes::AddSprite(root, "IMG_Ball", "Ball/B", Engine::Color::White(), {0, 0}, 6);
        ball._numberText =
            &WorldShapes::AddText(root, "TMP_Number", "", 4.6f, RoundScreenColors::Number, {0, -0.02f}, 7);
    });
}

std::shared_ptr<Engine::AnimatorController> StripController() {
    // The pop may leave for "Idle" on a frame that passes its end unsampled (a slow frame); "Idle" holds the
    // newest slot at its resting size, so the newest ball never stays swollen.
    auto idle = std::make_shared<Engine::AnimationClip>("BallsIdle");
    idle->SetLength(0.1f);
    const AnimationCurve rest = AnimationCurve::Constant(0, 0.1f, NewestScale);
    idle->SetCurve("Slot_0", "localScale.x", rest);
    idle->SetCurve("Slot_0", "localScale.y", rest);
    auto add = std::make_shared<Engine::AnimationClip>("AddBall");
    add->SetLength(0.3f);
    const AnimationCurve pop({Keyframe(0, 0.5f), Keyframe(0.2f, 1.75f), Keyframe(0.3f, NewestScale)});
    add->SetCurve("Slot_0", "localScale.x", pop);
    add->SetCurve("Slot_0", "localScale.y", pop);

    auto controller = std::make_shared<Engine::AnimatorController>("BallCallsHistory");
    controller->AddParameter("AddBall", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", idle);
    layer.AddState("AddBall", add).AddTransition("Idle").SetExitTime(1);
    layer.AddAnyStateTransition("AddBall").AddCondition(Engine::AnimatorConditionMode::If, 0, "AddBall");
    return controller;
}

BallCallsHistoryView& BuildBallCallsHistory(Engine::SceneObject& object) {
    Engine::SpriteRenderer& bar =
        WorldShapes::AddSprite(object, "IMG_Bar", "Card/Panel", RoundScreenColors::Dim,
                               {(BarLeft + BarRight) / 2, 0}, 4, {BarRight - BarLeft, 1.5f});
    auto& view = object.AddComponent<BallCallsHistoryView>();
    view._bar = &bar;
    view._ballTemplate = BallTemplate();
    for (const char* column : {"Ball/B", "Ball/I", "Ball/N", "Ball/G", "Ball/O"}) {
        view._bingoBallSprites.push_back(RoundScreenSprites::Load(column));
    }
    // The newest ball, large, overhangs the bar's left end; the older ones follow in a row; the last
    // slot, past the bar's end, holds the oldest ball only while it is reused.
    const int slots = view.PanelBallsCount + 2;
    for (int slot = 0; slot < slots; ++slot) {
        const float x = slot == 0 ? -4.35f : OlderFirst + OlderStep * static_cast<float>(slot - 1);
        Engine::SceneObject& place = object.CreateChild("Slot_" + std::to_string(slot));
        place.Transform().SetLocalPosition({slot <= view.PanelBallsCount ? x : 7.0f, 0, 0});
        const float scale = slot == 0 ? NewestScale : OlderScale;
        place.Transform().SetLocalScale({scale, scale, 1});
        view._bingoBallsPosition.emplace_back(&place.Transform());
    }
    auto& animator = object.AddComponent<Engine::Animator>();
    animator.SetController(StripController());
    view._bingoBallsAnimator = &animator;
    return view;
}

}  // namespace Tovak::BingoClient
