/*
 * Builds the two anticipation frames under one child of the machine's root and wires them to a
 * ReelsAnticipationView. The reel frame is moved and switched by the view itself; the frame around
 * the machine is switched by an animator, whose two clips are made here. Both frames start hidden.
 */
#include "slots/room/views/ReelsAnticipationTemplates.h"

#include <memory>

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "slots/room/views/ReelsAnticipationView.h"
#include "slots/room/views/SlotReelTemplates.h"
#include "slots/room/views/SlotShapes.h"

namespace Tovak::SlotClient::ReelsAnticipationTemplates {

namespace {

namespace Reels = SlotReelTemplates;
namespace Shapes = SlotShapes;
using Engine::Vector3;

// The slot frame's clips: off, or shown and pulsing.
std::shared_ptr<Engine::AnimationClip> SlotFrameClip(const char* name, bool shown) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    // The off clip just holds the frame inactive, so its length hardly matters; the shown clip
    // lasts one full beat.
    const float length = shown ? 0.8f : 0.05f;
    clip->SetLength(length);
    clip->SetCurve("SlotFrame", "active", Engine::AnimationCurve::Constant(0, length, shown ? 1 : 0));
    if (shown) {
        // The beat grows the frame by 3% at 0.4 s and is back at 1 by 0.8 s, the clip's length, so
        // the loop restarts without a jump.
        const Engine::AnimationCurve beat({{0, 1}, {0.4f, 1.03f}, {0.8f, 1}});
        clip->SetCurve("SlotFrame", "localScale.x", beat);
        clip->SetCurve("SlotFrame", "localScale.y", beat);
        clip->SetWrapMode(Engine::WrapMode::Loop);
    }
    return clip;
}

}  // namespace

ReelsAnticipationView& Build(Engine::SceneObject& root, float top) {
    const float window = Reels::CellHeight * Reels::VisibleRows;
    // The window's centre is taken as one cell below top, the middle of the first row.
    const float middle = top - Reels::CellHeight;
    Engine::SceneObject& frames = root.CreateChild("ReelsAnticipation");
    auto& view = frames.AddComponent<ReelsAnticipationView>();

    // A reel's own position is its slot 0, one cell above the window's first row.
    Engine::SceneObject& reelFrame = frames.CreateChild("ReelFrame");
    reelFrame.Transform().SetLocalPosition(Vector3(0, top + Reels::CellHeight, 0));
    // The frame's origin is at top + CellHeight, so two cells down puts the drawing at top -
    // CellHeight, the same height as middle. The view can then move the frame to a reel's own
    // position with no offset.
    Shapes::Sliced(reelFrame, "Glow", "UI/Frame", Vector3(0, -2 * Reels::CellHeight, 0),
                   {Reels::ReelStep + 0.1f, window + 0.3f}, Shapes::LineOrder, Shapes::Colors::Green);
    reelFrame.SetActive(false);
    view._reelFrameTransform = &reelFrame.Transform();

    Engine::SpriteRenderer& slotFrame = Shapes::Sliced(
        frames, "SlotFrame", "UI/Frame", Vector3(0, middle, 0),
        {Reels::ReelStep * Reels::ReelsCount + 0.8f, window + 0.8f}, Shapes::LineOrder, Shapes::Colors::Red);
    slotFrame.Object().SetActive(false);
    // The animator sits on the parent, so the clips can switch SlotFrame off without switching off
    // the animator that must show it again. The clips find it by name.
    auto& animator = frames.AddComponent<Engine::Animator>();
    // The order of the states matters: Off is 0 and Shown is 1, the values the view writes to
    // "state".
    animator.SetController(Shapes::StateController("ReelsAnticipationSlotFrame",
                                                   {{"Off", SlotFrameClip("ReelsSlotFrameOff", false)},
                                                    {"Shown", SlotFrameClip("ReelsSlotFrameShown", true)}}));
    view._slotFrameAnimator = &animator;
    return view;
}

}  // namespace Tovak::SlotClient::ReelsAnticipationTemplates
