/*
 * Assembles the scene objects of the bonus slot in code and wires them into the fields of its
 * three view components. Build makes the cabinet, symbols, reels, anticipation frames and progress
 * bar under one scaled root, and the helpers above it supply the symbol settings, the reel frames
 * and the animation clips. Names matter here: the clips find the slot frame by its object name,
 * and the symbol codes are those the slot's strips are written in. What should appear only later
 * in play is switched off as it is made.
 */
#include "slots/orchard/views/OrchardBonusSlotTemplates.h"

#include <memory>
#include <string>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/WorldText.h"
#include "slots/orchard/views/OrchardBonusSlotView.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient::OrchardBonusSlotTemplates {

namespace {

namespace Reels = SlotReelTemplates;
namespace Shapes = SlotShapes;
using Engine::Color;
using Engine::Vector3;

// The letter serves as the setting's code as well as the text on the disc, so it must match the
// entries of OrchardBonusSlotView::Reels(). The disc is recoloured through the symbol's "Art"
// child, and a symbol without that child keeps its colour.
std::shared_ptr<ISymbolSettings> Letter(const std::string& letter) {
    std::shared_ptr<Engine::SceneTemplate> symbol = Reels::Symbol(letter, "UI/Circle");
    Engine::SceneObject& root = symbol->Root();
    if (auto* art = root.Find("Art")) {
        art->GetComponent<Engine::SpriteRenderer>()->SetColor(Shapes::Colors::Gold);
    }
    Shapes::Text(root, "Letter", letter, 9, Shapes::Colors::Ink, Vector3(0, 0, 0), Shapes::BadgeOrder);
    return std::make_shared<SymbolSetting>(letter, symbol, 1);
}

// The code "Empty" must be spelled as in the strips, which use it between the letters. The disc
// stays faintly visible at an alpha of 0.18.
std::shared_ptr<ISymbolSettings> Empty() {
    std::shared_ptr<Engine::SceneTemplate> symbol = Reels::Symbol("Empty", "UI/Circle");
    if (auto* art = symbol->Root().Find("Art")) {
        art->GetComponent<Engine::SpriteRenderer>()->SetColor(Color(1, 1, 1, 0.18f));
    }
    return std::make_shared<SymbolSetting>("Empty", symbol, 1);
}

Engine::SceneObject& Frame(Engine::SceneObject& parent, const char* name, float x, Color color) {
    // The frame spans the visible rows plus 0.2, which leaves 0.1 over at the top and at the
    // bottom. It starts inactive, as the anticipation view turns it on during a spin.
    const float height = Reels::CellHeight * Reels::VisibleRows + 0.2f;
    Engine::SpriteRenderer& frame =
        Shapes::Sliced(parent, name, "UI/Frame", Vector3(x, -Reels::CellHeight, 0), {Reels::ReelStep, height},
                       Shapes::LineOrder, color);
    frame.Object().SetActive(false);
    return frame.Object();
}

// The slot frame's clip: off, steady, or pulsing for the spark.
std::shared_ptr<Engine::AnimationClip> SlotFrameClip(const char* name, bool shown, bool pulse) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    const float length = pulse ? 0.6f : 0.05f;
    clip->SetLength(length);
    // "SlotFrame" is the name of the child that Build creates under the animator's object;
    // renaming one without the other would leave the clip with nothing to drive. The "active"
    // curve holds 1 or 0 for the whole clip, so the state itself shows or hides the frame.
    clip->SetCurve("SlotFrame", "active", Engine::AnimationCurve::Constant(0, length, shown ? 1 : 0));
    if (pulse) {
        // One beat takes the scale from 1 up to 1.04 at 0.3 s and back to 1 at 0.6 s. It ends on
        // the value it began with, so the loop has no jump, and its last key matches the clip
        // length of 0.6.
        const Engine::AnimationCurve beat({{0, 1}, {0.3f, 1.04f}, {0.6f, 1}});
        clip->SetCurve("SlotFrame", "localScale.x", beat);
        clip->SetCurve("SlotFrame", "localScale.y", beat);
        clip->SetWrapMode(Engine::WrapMode::Loop);
    }
    return clip;
}

}  // namespace

// The root's scale shrinks everything below it, so the positions and sizes in this method are in
// unscaled units. The returned reference is to the component on the new root.
OrchardBonusSlotView& Build(Engine::SceneObject& parent, Vector3 at) {
    Engine::SceneObject& root = parent.CreateChild("OrchardBonusSlot");
    root.Transform().SetLocalPosition(at);
    root.Transform().SetLocalScale(Vector3(Scale, Scale, 1));
    Engine::SceneObject& cabinet = root.CreateChild("Cabinet");
    Reels::BuildCabinet(cabinet, 0);
    Engine::SceneObject& pool = root.CreateChild("SymbolPool");

    auto& view = root.AddComponent<OrchardBonusSlotView>();
    view._symbolPoolRoot = &pool.Transform();
    // The order here fixes the symbol indexes that GetSettingsForSymbol takes: B is 0, I 1, N 2, G
    // 3, O 4 and "Empty", added after the loop, 5.
    for (const char* letter : {"B", "I", "N", "G", "O"}) {
        view._symbolSettings.push_back(Letter(letter));
    }
    view._symbolSettings.push_back(Empty());
    // One reel template is built and then instantiated for each reel, so the reels share their
    // make-up.
    const std::shared_ptr<Engine::SceneTemplate> reel = Reels::Reel();
    Engine::SceneObject& reels = root.CreateChild("Reels");
    for (int i = 0; i < Reels::ReelsCount; ++i) {
        const std::shared_ptr<Di::ISceneObject> copy = reel->Instantiate(&reels, {});
        Engine::SceneObject& object = *Engine::SceneObject::From(copy.get());
        object.SetName("Reel" + std::to_string(i));
        // Taking 2 from the index centres five reels on the root: reel 0 sits at -2 steps, reel 2
        // at 0 and reel 4 at +2.
        object.Transform().SetLocalPosition(
            Vector3(Reels::ReelStep * static_cast<float>(i - 2), Reels::CellHeight, 0));
        // The order of this list is the reel order that the stops and the strips are matched
        // against.
        view._reelViews.emplace_back(object.GetComponent<SlotReelView>());
    }
    // The curve passes its target, reaching 1.05 at 0.8, and settles back to 1 at the end, which
    // gives the landing a small bounce.
    view._landingCurve = std::make_shared<Engine::AnimationCurve>(
        std::vector<Engine::Keyframe>{{0, 0}, {0.8f, 1.05f}, {1, 1}});

    // The anticipation: gold frames and sparks on the last two reels, a frame around the slot.
    Engine::SceneObject& frames = root.CreateChild("Anticipation");
    auto& anticipation = frames.AddComponent<OrchardBonusSlotAnticipationView>();
    // The field names count from one: _reel4Frame belongs to index 3, which stands at (3 - 2) = 1
    // reel step, and _reel5Frame to index 4 at 2 steps.
    anticipation._reel4Frame = &Frame(frames, "Reel4Frame", Reels::ReelStep, Shapes::Colors::Gold);
    anticipation._reel5Frame = &Frame(frames, "Reel5Frame", 2 * Reels::ReelStep, Shapes::Colors::Gold);
    Engine::SpriteRenderer& spark4 =
        Shapes::Picture(frames, "Reel4Fx", "UI/Circle", Vector3(Reels::ReelStep, 1.1f, 0), Shapes::LineOrder,
                        Shapes::Colors::Cream);
    spark4.Object().Transform().SetLocalScale(Vector3(0.5f, 0.5f, 1));
    // The effects stay off until ShowReelFrameFx turns one on for a reel that has landed on a hit.
    spark4.Object().SetActive(false);
    Engine::SpriteRenderer& spark5 =
        Shapes::Picture(frames, "Reel5Fx", "UI/Circle", Vector3(2 * Reels::ReelStep, 1.1f, 0),
                        Shapes::LineOrder, Shapes::Colors::Cream);
    spark5.Object().Transform().SetLocalScale(Vector3(0.5f, 0.5f, 1));
    spark5.Object().SetActive(false);
    anticipation._reel4Fx = &spark4.Object();
    anticipation._reel5Fx = &spark5.Object();
    Engine::SpriteRenderer& slotFrame = Shapes::Sliced(
        frames, "SlotFrame", "UI/Frame", Vector3(0, -Reels::CellHeight, 0),
        {Reels::ReelStep * Reels::ReelsCount + 0.5f, Reels::CellHeight * Reels::VisibleRows + 0.5f},
        Shapes::LineOrder, Shapes::Colors::Gold);
    slotFrame.Object().SetActive(false);
    // The animator sits on the parent of "SlotFrame", because the clips address the frame as a
    // child by that name.
    auto& frameAnimator = frames.AddComponent<Engine::Animator>();
    // Off, Highlighted and Spark at "state" 0, 1 and 2.
    frameAnimator.SetController(Shapes::StateController(
        "OrchardBonusSlotFrame", {{"Off", SlotFrameClip("SlotFrameOff", false, false)},
                                  {"Highlighted", SlotFrameClip("SlotFrameHighlighted", true, false)},
                                  {"Spark", SlotFrameClip("SlotFrameSpark", true, true)}}));
    anticipation._slotFrameAnimator = &frameAnimator;
    view._reelsAnticipationView = &anticipation;

    // The qualification bar under the slot.
    Engine::SceneObject& bar = root.CreateChild("Progress");
    bar.Transform().SetLocalPosition(Vector3(0, -8.7f, 0));
    // The bar is 0.6 narrower than the row of reels. The fill is made at this same full width on
    // purpose: the progress view measures it in OnStart and takes that as 100 percent.
    const float width = Reels::ReelStep * Reels::ReelsCount - 0.6f;
    Shapes::Sliced(bar, "Back", "UI/Panel", Vector3(0, 0, 0), {width, 0.7f}, Shapes::StripOrder,
                   Shapes::Colors::Cover);
    Engine::SpriteRenderer& fill = Shapes::Sliced(bar, "Fill", "UI/Panel", Vector3(0, 0, 0), {width, 0.7f},
                                                  Shapes::SymbolOrder, Shapes::Colors::Green);
    auto& progress = bar.AddComponent<OrchardBonusSlotProgressView>();
    progress._progressRenderer = &fill;
    Engine::SceneObject& locked = bar.CreateChild("Locked");
    Shapes::Text(locked, "Text", "Raise your bet to qualify", 9, Shapes::Colors::Dim, Vector3(0, -1.2f, 0),
                 Shapes::BadgeOrder);
    Engine::SceneObject& unlocked = bar.CreateChild("Unlocked");
    progress._unlockedText = &Shapes::Text(unlocked, "Text", "Spin more to qualify", 9, Shapes::Colors::Cream,
                                           Vector3(0, -1.2f, 0), Shapes::BadgeOrder);
    // The multiplier's object is a child of the unlocked state, and its text stands 0.7 in from
    // the right end of the bar. It starts off and is shown by SetMultiplier or by a progress of 1
    // or more.
    Engine::SceneObject& completed = unlocked.CreateChild("Completed");
    progress._unlockedMultiplierText = &Shapes::Text(completed, "Multiplier", "x1", 9, Shapes::Colors::Gold,
                                                     Vector3(width / 2 - 0.7f, 0, 0), Shapes::BadgeOrder);
    completed.SetActive(false);
    Engine::SceneObject& inProgress = bar.CreateChild("InProgress");
    Shapes::Text(inProgress, "Text", "Bonus round in progress", 9, Shapes::Colors::Gold, Vector3(0, -1.2f, 0),
                 Shapes::BadgeOrder);
    progress._lockedState = &locked;
    progress._unlockedState = &unlocked;
    progress._inProgressState = &inProgress;
    progress._unlockedCompletedState = &completed;
    // This must follow the assignments above, since SetState works through those references and
    // would have no object to switch without them. It leaves just the locked text showing.
    progress.SetState(OrchardBonusSlotProgressView::State::Locked);
    view._progressView = &progress;
    return view;
}

}  // namespace Tovak::SlotClient::OrchardBonusSlotTemplates
