/*
 * Builds the events' small widgets in code: progress bars, the pending badge, the item picture,
 * and the animator controllers that move or hide them. Each Build function places a rect under the
 * parent, adds its images and labels, then attaches the view component and points its references
 * at those parts. Children created later are drawn over earlier ones, so the order of creation is
 * also the order of layers. The clips find children by name, so an object's name and the path in
 * its clip must change together.
 */
#include "liveops/views/events/EventWidgetTemplates.h"

#include <memory>
#include <string>

#include "framework/ui/ViewKit.h"
#include "liveops/views/events/EventIconProgressBar.h"
#include "liveops/views/events/EventItemCollectionIconView.h"
#include "liveops/views/events/EventProgressBar.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Selectable.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Application::Views::EventWidgetTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Keyframe;
using Engine::RectTransform;

// Anchors on the parent's corners with no size difference make the child follow the parent's size,
// whatever it becomes.
RectTransform& Stretched(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

// Both axes share one curve, so the object keeps its proportions while it grows and shrinks.
void Scale(Engine::AnimationClip& clip, const AnimationCurve& curve) {
    for (const char* axis : {"x", "y"}) {
        clip.SetCurve("", std::string("localScale.") + axis, curve);
    }
}

// A pulse on the trigger "update", back to rest at the pulse's end.
std::shared_ptr<Engine::AnimatorController> BadgeController() {
    using Engine::AnimatorConditionMode;
    auto pulse = std::make_shared<Engine::AnimationClip>("BadgeUpdate");
    // Grows to 1.3 times the size at 0.1 and is back to 1 at 0.25.
    Scale(*pulse, AnimationCurve({Keyframe(0, 1), Keyframe(0.1f, 1.3f), Keyframe(0.25f, 1)}));
    auto rest = std::make_shared<Engine::AnimationClip>("BadgeRest");
    // Resting writes the scale as well, so the badge returns to exactly 1 after a pulse.
    Scale(*rest, AnimationCurve::Constant(0, 0.1f, 1));
    auto controller = std::make_shared<Engine::AnimatorController>("PendingBadge");
    controller->AddParameter("update", Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Idle", rest).AddTransition("Update").AddCondition(AnimatorConditionMode::If, 0, "update");
    auto& updating = layer.AddState("Update", pulse);
    // The state also leads to itself, so a trigger arriving in the middle of a pulse starts it
    // afresh instead of waiting for the end.
    updating.AddTransition("Update").AddCondition(AnimatorConditionMode::If, 0, "update");
    // No condition here: reaching the end of the clip, exit time 1, is enough to go back to rest.
    updating.AddTransition("Idle").SetExitTime(1);
    return controller;
}

// The box rests at state 0 and swells open, gold, at state 1.
std::shared_ptr<Engine::AnimatorController> BoxController() {
    using Engine::AnimatorConditionMode;
    auto closed = std::make_shared<Engine::AnimationClip>("BoxClosed");
    Scale(*closed, AnimationCurve::Constant(0, 0.1f, 1));
    // The path is relative to the object with the animator, so the lid must be a direct child of
    // the box under this very name, as BuildProgressBar creates it.
    closed->SetCurve("IMG_Lid", "active", AnimationCurve::Constant(0, 0.1f, 1));
    auto open = std::make_shared<Engine::AnimationClip>("BoxOpen");
    // Overshoots to 1.25 and settles at 1.1, so an open box stays a little larger than a closed
    // one.
    Scale(*open, AnimationCurve({Keyframe(0, 1), Keyframe(0.15f, 1.25f), Keyframe(0.3f, 1.1f)}));
    open->SetCurve("IMG_Lid", "active", AnimationCurve::Constant(0, 0.3f, 0));
    auto controller = std::make_shared<Engine::AnimatorController>("EventRewardBox");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Closed", closed)
        .AddTransition("Open")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    // The int keeps its value, unlike a trigger, so the box stays open until "state" is set to 0
    // again.
    layer.AddState("Open", open)
        .AddTransition("Closed")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    return controller;
}

// A rounded track with its fill, as a non-interactive slider.
Engine::Slider& AddSlider(RectTransform& rect, Color fill, Color track = SliderTrack) {
    // Neither the track nor the fill takes raycasts, so taps reach whatever lies under the gauge,
    // such as an icon's picture.
    Kit::AddImage(rect, "UI/Button", track).SetRaycastTarget(false);
    RectTransform& area = Kit::Inset(rect.Object(), "GRP_FillArea", 6);
    area.SetSizeDelta({-12, -12});
    // The fill sits in an area of its own, not directly on the track, so that a margin of the
    // track stays visible around it.
    RectTransform& fillRect = Stretched(area.Object(), "IMG_Fill");
    Kit::AddImage(fillRect, "UI/Button", fill).SetRaycastTarget(false);
    auto& slider = rect.Object().AddComponent<Engine::Slider>();
    slider.SetFillRect(&fillRect);
    // Only a gauge: no state look, so that not being interactable leaves the track in its own colour
    // instead of fading it.
    slider.SetTransition(Engine::SelectableTransition::None);
    slider.SetInteractable(false);
    return slider;
}

}  // namespace

EventIconProgressBar& BuildIconProgressBar(Engine::SceneObject& parent, Engine::Vector2 at,
                                           Engine::Vector2 size, Color track) {
    RectTransform& rect = Kit::PlaceFromTop(parent, "GRP_ProgressBar", at, size);
    auto& bar = rect.Object().AddComponent<EventIconProgressBar>();
    bar._progressBarSlider = &AddSlider(rect, Kit::Palette::Green, track);
    // Created after the slider so that the text lies over the fill. Its size follows the bar's
    // height: a bar 30 high gets 18.6.
    bar._progressText =
        &Kit::AddLabel(Stretched(rect.Object(), "TMP_Progress"), "", size.y * 0.62f, Color::White());
    bar._animationStartDelay = 200;
    bar._animationShortLength = 300;
    bar._animationLongLength = 800;
    return bar;
}

EventProgressBar& BuildProgressBar(Engine::SceneObject& parent, Engine::Vector2 at, Engine::Vector2 size) {
    RectTransform& rect = Kit::PlaceFromTop(parent, "GRP_ProgressBar", at, size);
    auto& bar = rect.Object().AddComponent<EventProgressBar>();
    // The track leaves room at its right end for the box, which overlaps it by a third.
    const float box = size.y * 1.6f;
    // For a bar of 400 by 50 the box is 80 wide and the track 400 - 52.8 = 347.2 long. The box
    // begins at 320, so the two share 27.2 units, about a third of the box.
    RectTransform& track = Kit::Place(rect.Object(), "GRP_Track", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0},
                                      {size.x - box * 0.66f, size.y});
    bar._progressBarSlider = &AddSlider(track, Kit::Palette::Green);
    bar._progressText =
        &Kit::AddLabel(Stretched(track.Object(), "TMP_Progress"), "", size.y * 0.6f, Color::White());
    // Held to the right edge and centred on the bar's height. At 1.6 times that height it stands
    // out above and below: by 15 units each way for a bar 50 high.
    RectTransform& boxRect =
        Kit::Place(rect.Object(), "GRP_RewardBox", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {box, box});
    Kit::AddImage(boxRect, "UI/Panel", Kit::Palette::Gold).SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(boxRect.Object(), "IMG_Star", {box * 0.6f, box * 0.6f}), "Icons/Star",
                  Kit::Palette::Pink, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // Spans the box's whole width along its top edge, 24 high for a box of 80. It comes after the
    // star and laps over the top of the star's square, which starts 16 down.
    RectTransform& lid =
        Kit::Place(boxRect.Object(), "IMG_Lid", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, box * 0.3f});
    Kit::AddImage(lid, "UI/Panel", Kit::Palette::Purple).SetRaycastTarget(false);
    // The animator sits on the box, not on the bar, so the swelling leaves the track and its text
    // alone.
    auto& animator = boxRect.Object().AddComponent<Engine::Animator>();
    animator.SetController(BoxController());
    bar._boxAnimator = &animator;
    bar._animationStartDelay = 300;
    bar._animationShortLength = 500;
    bar._animationLongLength = 1200;
    return bar;
}

// The counter's "0" is only a filler: SetCounter writes the real number and decides whether the
// badge is shown.
PendingBadgeView& BuildPendingBadge(Engine::SceneObject& parent, Engine::Vector2 at, float diameter) {
    RectTransform& rect = Kit::PlaceFromTop(parent, "GRP_PendingBadge", at, {diameter, diameter});
    Kit::AddImage(rect, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    auto& badge = rect.Object().AddComponent<PendingBadgeView>();
    badge._counterText =
        &Kit::AddLabel(Stretched(rect.Object(), "TMP_Counter"), "0", diameter * 0.55f, Color::White());
    auto& animator = rect.Object().AddComponent<Engine::Animator>();
    animator.SetController(BadgeController());
    badge._animator = &animator;
    // Starting inactive also means that the first count above the threshold makes the badge appear
    // without a pulse, since SetCounter pulses only a badge that was already active.
    rect.Object().SetActive(false);
    return badge;
}

EventItemCollectionIconView& BuildItemCollectionIcon(Engine::SceneObject& parent, Engine::Vector2 at,
                                                     float side) {
    RectTransform& rect = Kit::PlaceFromTop(parent, "IMG_EventItem", at, {side, side});
    Engine::Image& image = Kit::AddImage(rect, "Icons/Heart", Color::White(), Engine::ImageType::Simple);
    // Item pictures need not be square; this fits them into the square without stretching.
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    // Hidden until an item-collection event runs.
    image.SetEnabled(false);
    auto& view = rect.Object().AddComponent<EventItemCollectionIconView>();
    // Only the image is set; the view's sprite renderer stays empty and is skipped whenever the
    // view refreshes.
    view._iconImage = &image;
    return view;
}

void StackFromTop(Engine::SceneObject& root, float spacing) {
    auto& rect = root.TransformAs<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& layout = root.AddComponent<Engine::VerticalLayoutGroup>();
    layout.SetSpacing(spacing);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The layout only positions the children: with control and forced expansion off, they keep the
    // size they were built with and gather at the top instead of spreading over the height.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // Counts a child at its scaled size: one 250 high at scale 0.8 takes up 200. Without this,
    // shrunken children would stand too far apart.
    layout.SetChildScaleWidth(true);
    layout.SetChildScaleHeight(true);
}

// The path should name a child, not the animator's own object: an animator on an inactive object
// stops running and could not bring it back. Both clips and the controller take their names from
// `name`, so "Timer" gives "TimerShown" and "TimerHidden".
std::shared_ptr<Engine::AnimatorController> ShownController(const std::string& name,
                                                            const std::string& path) {
    auto shown = std::make_shared<Engine::AnimationClip>(name + "Shown");
    shown->SetCurve(path, "active", AnimationCurve::Constant(0, 0.1f, 1));
    auto hidden = std::make_shared<Engine::AnimationClip>(name + "Hidden");
    hidden->SetCurve(path, "active", AnimationCurve::Constant(0, 0.1f, 0));
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Shown", shown)
        .AddTransition("Hidden")
        .AddCondition(Engine::AnimatorConditionMode::Equals, 0, "state");
    layer.AddState("Hidden", hidden)
        .AddTransition("Shown")
        .AddCondition(Engine::AnimatorConditionMode::Equals, 1, "state");
    return controller;
}

}  // namespace Tovak::Application::Views::EventWidgetTemplates
