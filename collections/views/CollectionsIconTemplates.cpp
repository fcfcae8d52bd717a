#include "collections/views/CollectionsIconTemplates.h"

#include <string>

#include "collections/views/CollectionsIconView.h"
#include "collections/views/CollectionsViewKit.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::CollectionsIconTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

// Hidden at 0, shown at 1: the object scales in.
std::shared_ptr<Engine::AnimatorController> StateController(const std::string& name) {
    using Engine::AnimatorConditionMode;
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    auto scaled = [&](const char* clipName, const Engine::AnimationCurve& curve) {
        auto clip = std::make_shared<Engine::AnimationClip>(clipName);
        for (const char* axis : {"x", "y"}) {
            clip->SetCurve("", std::string("localScale.") + axis, curve);
        }
        return clip;
    };
    auto& hidden = layer.AddState("Hidden", scaled("Hidden", Engine::AnimationCurve::Constant(0, 0.1f, 0)));
    hidden.AddTransition("Shown").AddCondition(AnimatorConditionMode::Equals, 1, "state");
    layer
        .AddState(
            "Shown",
            scaled("Shown", Engine::AnimationCurve({Engine::Keyframe(0, 0.6f), Engine::Keyframe(0.2f, 1)})))
        .AddTransition("Hidden")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    return controller;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildIcon() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("CollectionsIcon");
    Engine::SceneObject& root = made->Root();
    root.TransformAs<RectTransform>().SetSizeDelta({240, 300});
    auto& view = root.AddComponent<CollectionsIconView>();

    RectTransform& icon = Kit::PlaceFromTop(root, "GRP_Icon", {0, 0}, {220, 220});
    Engine::Image& face = Kit::AddImage(icon, "UI/Button", Kit::Palette::Purple);
    CollectionsViewKit::Disc(icon.Object(), "IMG_Badge", 130, Kit::Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(icon.Object(), "TMP_Glyph", {0, 40}, {130, 110}), "\u2605", 80,
                  Color::White())
        .SetWordWrapping(false);
    Kit::AddLabel(Kit::PlaceFromTop(icon.Object(), "TMP_Label", {0, 168}, {210, 44}), "COLLECTIONS", 26,
                  Color::White())
        .SetWordWrapping(false);
    auto& button = icon.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    view._openButton = &button;
    view._iconAnimator = &icon.Object().AddComponent<Engine::Animator>(StateController("CollectionsIcon"));

    RectTransform& badge =
        Kit::Place(icon.Object(), "GRP_Notification", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-12, -12}, {70, 70});
    Kit::AddImage(badge, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._notificationsCounter =
        &Kit::AddLabel(Kit::Centred(badge.Object(), "TMP_Counter", {64, 64}), "0", 40, Color::White());
    view._notificationObject = &badge.Object();
    badge.Object().SetActive(false);

    RectTransform& timer = Kit::PlaceFromTop(root, "GRP_Timer", {0, 232}, {230, 60});
    Kit::AddImage(timer, "UI/Button", Color(0, 0, 0, 0.45f)).SetRaycastTarget(false);
    RectTransform& timerIcon =
        Kit::Place(timer.Object(), "IMG_Timer", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {8, 0}, {44, 44});
    Kit::AddImage(timerIcon, "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._timerIconObject = &timerIcon.Object();
    timerIcon.Object().SetActive(false);
    view._timerLabel = &Kit::AddLabel(
        Kit::Place(timer.Object(), "TMP_Timer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {22, 0}, {-60, 0}), "", 34,
        Color::White());
    view._timerAnimator =
        &timer.Object().AddComponent<Engine::Animator>(StateController("CollectionsIconTimer"));
    return made;
}

namespace {

// The bar icon's parts over a bar's button. Over the top bar's a clear area takes the button's taps and the
// timer hangs under it; over the bottom bar's, at the screen's foot, the button keeps its taps and the timer
// stands on it.
enum class Over { TopBar, BottomBar };

std::shared_ptr<Engine::SceneTemplate> BuildOverButton(const char* name, Over over) {
    auto made = Engine::SceneTemplate::Create<RectTransform>(name);
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& view = root.AddComponent<CollectionsIconView>();

    RectTransform& icon = CollectionsViewKit::Stretched(root, "GRP_Icon");
    if (over == Over::TopBar) {
        Engine::Image& area = icon.Object().AddComponent<Engine::Image>();
        area.SetColor(Color(1, 1, 1, 0));
        auto& button = icon.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&area);
        view._openButton = &button;
    }
    view._iconAnimator = &icon.Object().AddComponent<Engine::Animator>(StateController(std::string(name)));

    // The eggs' count stands inside the button's rectangle: over the top bar's right end, clear of the
    // events' icons beside it and of the strip's gold edge above; over the bottom bar's button at its icon's
    // top right, under the bar's top edge.
    RectTransform& badge = over == Over::TopBar ? Kit::Place(icon.Object(), "GRP_Notification", {1, 1},
                                                             {1, 1}, {1, 1}, {-2, -2}, {40, 40})
                                                : Kit::Place(icon.Object(), "GRP_Notification", {0.5f, 1},
                                                             {0.5f, 1}, {0.5f, 1}, {50, -8}, {48, 48});
    Kit::AddImage(badge, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._notificationsCounter =
        &Kit::AddLabel(Kit::Centred(badge.Object(), "TMP_Counter", {40, 40}), "0", 26, Color::White());
    view._notificationObject = &badge.Object();
    badge.Object().SetActive(false);

    // Under the top bar's button the pill hangs as a tab just below its foot, clear of its caption and inside
    // the bar, above the room's ball strip, in the strip's colour so it reads on any backdrop; over the
    // bottom bar's button it stands above it. Each pill is as wide as its longest text with the ring.
    const bool top = over == Over::TopBar;
    RectTransform& timer =
        top ? Kit::Place(root, "GRP_Timer", {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {0, -2}, {170, 26})
            : Kit::Place(root, "GRP_Timer", {0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {0, 6}, {210, 44});
    Kit::AddImage(timer, "UI/Button", top ? Color::FromBytes(0x2E, 0x15, 0x5C) : Color(0, 0, 0, 0.55f))
        .SetRaycastTarget(false);
    const float ring = top ? 20 : 32;
    RectTransform& timerIcon =
        Kit::Place(timer.Object(), "IMG_Timer", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {6, 0}, {ring, ring});
    Kit::AddImage(timerIcon, "UI/Ring", Kit::Palette::Gold, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._timerIconObject = &timerIcon.Object();
    timerIcon.Object().SetActive(false);
    // Centred in the pill: "INCUBATE!" shows without the ring, and a count down is short enough to stay clear
    // of it.
    view._timerLabel = &Kit::AddLabel(
        Kit::Place(timer.Object(), "TMP_Timer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, 0}), "",
        top ? 20 : 26, Color::White());
    view._timerAnimator =
        &timer.Object().AddComponent<Engine::Animator>(StateController(std::string(name) + "Timer"));
    return made;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildBarIcon() {
    return BuildOverButton("CollectionsBarIcon", Over::TopBar);
}

std::shared_ptr<Engine::SceneTemplate> BuildBottomBarIcon() {
    return BuildOverButton("CollectionsBottomBarIcon", Over::BottomBar);
}

}  // namespace Tovak::Application::Views::CollectionsIconTemplates
