/*
 * Builds the info bubble in code: a small root that is placed at the item, a panel with the label
 * above it, and a show clip that scales the root. The root comes back inactive, and the caller
 * gets the view component on it.
 */
#include "room/contracts/views/InfoBubbleTemplate.h"

#include <memory>

#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/contracts/views/InfoBubbleView.h"

namespace Tovak::Application::InfoBubbleTemplate {

namespace Kit = Framework::ViewKit;

InfoBubbleView& Build(Engine::SceneObject& parent) {
    // Placed at the item: the bubble itself sits above it.
    Engine::RectTransform& rect =
        Kit::Place(parent, "GRP_InfoBubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    auto& bubble = rect.Object().AddComponent<InfoBubbleView>();
    // The pivot is at the bottom middle, so the offset of 100 places the bottom edge: the box
    // spans 100 to 190 units above the root.
    Engine::RectTransform& box =
        Kit::Place(rect.Object(), "IMG_Bubble", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 100}, {560, 90});
    Kit::AddImage(box, "UI/Panel", Kit::Palette::Ink);
    bubble._infoLabel = &Kit::AddLabel(Kit::Inset(box.Object(), "TMP_Info", 16), "", 36, Kit::Palette::Gold);
    auto clip = std::make_shared<Engine::AnimationClip>("BubbleShow");
    clip->SetLength(2.5f);
    // Keys are time and scale: it grows from 0.4 to 1.1 at 0.15 s, settles at 1 by 0.3 s, holds
    // until 2.3 s and shrinks to 0 at 2.5 s. The last key matches the clip's length, so change
    // both together.
    const Engine::AnimationCurve scale({{0, 0.4f}, {0.15f, 1.1f}, {0.3f, 1}, {2.3f, 1}, {2.5f, 0}});
    // Both axes share the curve, so the bubble keeps its proportions.
    clip->SetCurve("", "localScale.x", scale);
    clip->SetCurve("", "localScale.y", scale);
    auto& animation = rect.Object().AddComponent<Engine::Animation>();
    // The clip is to run only when Play is called, not by itself when the object becomes active.
    animation.SetPlayAutomatically(false);
    animation.SetClip(clip);
    rect.Object().SetActive(false);
    return bubble;
}

}  // namespace Tovak::Application::InfoBubbleTemplate
