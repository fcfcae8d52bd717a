/*
 * Builds the collection bar's object tree in code and wires its parts into CollectionTopHudView
 * and its slots component. The Scene overload makes a canvas and passes it to the other overload,
 * which adds the root, the animated bar with its two frames, the places and the flying image. The
 * order of creation matters: later siblings draw over earlier ones, and the order in which places
 * are appended gives the indexes that the slots component uses. The animator states made here are
 * those the view steps through during a flight.
 */
#include "collections/views/CollectionTopHudTemplate.h"

#include <memory>
#include <string>

#include "collections/views/CollectionTopHudCollectionItemView.h"
#include "collections/views/CollectionTopHudView.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/views/TopHudLayout.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Application::Views::CollectionTopHudTemplate {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::RectTransform;

// Over the top bar (40) and under the pop-ups' layers.
constexpr int SortingOrder = 45;
constexpr float BarTop = TopHudHeight + 50;
constexpr float BarWidth = 1000;
constexpr float RowHeight = 160;
constexpr float PlaceSize = 120;
// Leaves 18 units between places of 120. Seven places span 6 * 138 + 120 = 948, which fits the
// bar's width of 1000.
constexpr float PlaceStep = 138;
// Two more than the first row, one extra at each end, so places 6 to 10 stand exactly under places
// 0 to 4.
constexpr int SecondRowPlaces = 7;

// The same curve drives x and y, so the shape keeps its proportions; z is not animated.
std::shared_ptr<Engine::AnimationClip> Scaled(const char* name, const AnimationCurve& curve) {
    auto clip = std::make_shared<Engine::AnimationClip>(name);
    for (const char* axis : {"x", "y"}) {
        clip->SetCurve("", std::string("localScale.") + axis, curve);
    }
    return clip;
}

// Away at rest; "state" 1 scales it in, 2 pulses it, 0 scales it away.
std::shared_ptr<Engine::AnimatorController> BarController() {
    using Engine::AnimatorConditionMode;
    auto controller = std::make_shared<Engine::AnimatorController>("CollectionTopHud");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    // Holds the scale at 0 until the parameter becomes 1.
    layer.AddState("Idle", Scaled("Idle", AnimationCurve::Constant(0, 0.1f, 0)))
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    auto& shown =
        layer.AddState("Shown", Scaled("Shown", AnimationCurve({Keyframe(0, 0.2f), Keyframe(0.3f, 1)})));
    // From Shown the bar can pulse first or go straight away. Landed leads only to Hidden, so
    // setting 1 there has no effect until 0 has been passed.
    shown.AddTransition("Landed").AddCondition(AnimatorConditionMode::Equals, 2, "state");
    shown.AddTransition("Hidden").AddCondition(AnimatorConditionMode::Equals, 0, "state");
    layer
        .AddState(
            "Landed",
            Scaled("Landed", AnimationCurve({Keyframe(0, 1), Keyframe(0.2f, 1.08f), Keyframe(0.5f, 1)})))
        .AddTransition("Hidden")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    // Starts at scale 1, where both Shown and Landed end, so there is no jump. The way back to
    // Shown lets one bar serve flight after flight.
    layer.AddState("Hidden", Scaled("Hidden", AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 0)})))
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    return controller;
}

// Two nested images: the panel is 12 smaller than the gold rim in both directions, which leaves a
// border of 6 on each side. Neither takes raycasts, so the frame does not block input to what lies
// beneath.
Engine::Image& Frame(Engine::SceneObject& bar, const char* name, float height) {
    RectTransform& rim = Kit::PlaceFromTop(bar, name, {0, 0}, {BarWidth, height});
    Engine::Image& image = Kit::AddImage(rim, "UI/Panel", Kit::Palette::Gold);
    image.SetRaycastTarget(false);
    Kit::AddImage(Kit::Centred(rim.Object(), "IMG_Panel", {BarWidth - 12, height - 12}), "UI/Panel",
                  Kit::Palette::Panel)
        .SetRaycastTarget(false);
    return image;
}

// A row of places centred on the bar, `count` wide.
void AddRow(CollectionTopHudCollectionItemView& slots, int count, float rowTop) {
    // Centre of the leftmost place: -276 for 5 places, -414 for 7.
    const float first = -PlaceStep * static_cast<float>(count - 1) / 2;
    for (int index = 0; index < count; ++index) {
        // Numbering continues from the places already present, so the second row starts at
        // Place_05.
        const int number = static_cast<int>(slots._petHolders.size());
        RectTransform& place = Kit::PlaceFromTop(
            slots.Object(), "Place_" + std::string(number < 10 ? "0" : "") + std::to_string(number),
            {first + PlaceStep * static_cast<float>(index), rowTop + (RowHeight - PlaceSize) / 2},
            {PlaceSize, PlaceSize});
        // Stays hidden until SetupHud assigns an item to it.
        place.Object().SetActive(false);
        slots._petHolders.emplace_back(&place);
    }
}

}  // namespace

CollectionTopHudView& Build(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject<RectTransform>("CollectionTopHudCanvas").Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(SortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    return Build(canvas);
}

CollectionTopHudView& Build(Engine::SceneObject& canvas) {
    auto& rootRect = canvas.CreateChild<RectTransform>("CollectionTopHud");
    // Anchored to all four corners with no size difference, so the root always covers its canvas.
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Engine::SceneObject& root = rootRect.Object();
    // Built inactive, so that the view's creation step finds its parts set.
    root.SetActive(false);
    auto& view = root.AddComponent<CollectionTopHudView>();

    RectTransform& bar = Kit::PlaceFromTop(root, "GRP_Bar", {0, BarTop}, {BarWidth, 2 * RowHeight});
    // With the pivot on the top edge the bar scales downwards from there instead of around its
    // middle. The position is set again afterwards because it is measured to the pivot.
    bar.SetPivot({0.5f, 1});
    bar.SetAnchoredPosition({0, -BarTop});
    // Matches the Idle state, so the bar is invisible even before the animator has first run.
    bar.SetLocalScale({0, 0, 1});
    view._animator = &bar.Object().AddComponent<Engine::Animator>(BarController());
    Frame(bar.Object(), "IMG_Frame", RowHeight);
    // Starts at the same top edge as the one-row frame and covers it when active; the view
    // switches it for each collection.
    view._frameTwoRows = &Frame(bar.Object(), "IMG_FrameTwoRows", 2 * RowHeight).Object();

    RectTransform& slotsRect = Kit::Inset(bar.Object(), "GRP_Collection", 0);
    auto& slots = slotsRect.Object().AddComponent<CollectionTopHudCollectionItemView>();
    // The header art is the collection's badge, hung on the frame's top edge.
    RectTransform& tab = Kit::PlaceFromTop(slotsRect.Object(), "IMG_CollectionName", {0, -70}, {88, 88});
    Engine::Image& header =
        Kit::AddImage(tab, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple);
    header.SetRaycastTarget(false);
    header.SetPreserveAspect(true);
    slots._collectionName = &header;
    // The five-place row must be added first, since GetHolderIndex counts places 0 to 4 as the
    // first row.
    AddRow(slots, CollectionTopHudCollectionItemView::FirstRowPlaces, 0);
    AddRow(slots, SecondRowPlaces, RowHeight);
    // The view switches the slots on once they are filled.
    slotsRect.Object().SetActive(false);
    view._collection = &slots;

    // Its image is one unit square: the flight scales it to the size it is given.
    RectTransform& flying = Kit::Centred(root, "GRP_FlyingItem", {1, 1});
    // Position and size are kept apart: the view moves the outer object and scales this inner one.
    // Both sit under the root, outside the bar, so the bar's scaling does not affect them.
    RectTransform& image = Kit::Centred(flying.Object(), "IMG_FlyingItem", {1, 1});
    Kit::AddImage(image, "UI/Circle", Engine::Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._flyingItemImage = image.Object().GetComponent<Engine::Image>();
    view._flyingItem = &flying.Object();
    flying.Object().SetActive(false);

    root.SetActive(true);
    return view;
}

}  // namespace Tovak::Application::Views::CollectionTopHudTemplate
