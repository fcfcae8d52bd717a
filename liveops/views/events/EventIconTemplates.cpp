#include "liveops/views/events/EventIconTemplates.h"

#include <string>
#include <utility>

#include "framework/ui/IconScrollSettle.h"
#include "framework/ui/ViewKit.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "liveops/views/events/EventIconHolderView.h"
#include "liveops/views/events/EventIconView.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"

namespace Tovak::Application::Views::EventIconTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::AnimationCurve;
using Engine::AnimatorConditionMode;
using Engine::Color;
using Engine::Keyframe;
using Engine::RectTransform;

constexpr float Frame = 180;
// How far the pending badge rises over the frame's top edge: the lobby's icon starts that far above its
// frame, so that the badge lies inside the icon's own rectangle and clear of the icon above it.
constexpr float BadgeRise = 14;
// The timer's and the progress bar's pills: opaque, so that nothing behind the icon shows through their
// texts.
constexpr Color PillColor{0.08f, 0.03f, 0.18f, 1};
// The lobby's icons stand a little smaller than the column's other icons, so that three fit between the
// league icon and the bottom bar.
constexpr float LobbyScale = 0.8f;
// The top bar's icons fill the height of its second row.
constexpr float TopBarScale = 0.38f;
// There the timer's pill, across the frame's foot, is wider than the frame and its text larger, so that at
// the bar's scale it reads at the size of the column's countdowns (about 15 px); the icon is as wide as its
// pill, so that two side by side fill the bar's place beside the inbox without touching.
constexpr float TopBarPillWidth = 204;
constexpr float TopBarPillHeight = 58;
constexpr float TopBarTimerText = 40;

// The icon's animator scales its content, so that a container's scale on the icon itself stays.
void Scale(Engine::AnimationClip& clip, const AnimationCurve& curve) {
    for (const char* axis : {"x", "y"}) {
        clip.SetCurve("GRP_Content", std::string("localScale.") + axis, curve);
    }
}

std::shared_ptr<Engine::AnimationClip> ScaleClip(std::string name, AnimationCurve curve, bool loop = false) {
    auto clip = std::make_shared<Engine::AnimationClip>(std::move(name));
    Scale(*clip, curve);
    if (loop) {
        clip->SetWrapMode(Engine::WrapMode::Loop);
    }
    return clip;
}

// Every state goes to the state of the value the parameter takes.
std::shared_ptr<Engine::AnimatorController> IconController() {
    auto controller = std::make_shared<Engine::AnimatorController>("EventIcon");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    struct Row {
        const char* name;
        int value;
        std::shared_ptr<Engine::AnimationClip> clip;
    };
    const Row rows[] = {
        {"Idle", 1, ScaleClip("EventIconIdle", AnimationCurve::Constant(0, 0.1f, 1))},
        {"Hidden", 0, ScaleClip("EventIconHidden", AnimationCurve::Constant(0, 0.1f, 0))},
        {"Rising", 2,
         ScaleClip("EventIconRising",
                   AnimationCurve({Keyframe(0, 1), Keyframe(0.3f, 1.06f), Keyframe(0.6f, 1)}), true)},
        {"Completed", 3,
         ScaleClip("EventIconCompleted",
                   AnimationCurve({Keyframe(0, 1), Keyframe(0.15f, 1.2f), Keyframe(0.4f, 1)}))},
    };
    for (const Row& from : rows) {
        auto& state = layer.AddState(from.name, from.clip);
        for (const Row& to : rows) {
            if (to.value != from.value) {
                state.AddTransition(to.name).AddCondition(AnimatorConditionMode::Equals,
                                                          static_cast<float>(to.value), "state");
            }
        }
    }
    return controller;
}

std::shared_ptr<Engine::AnimatorController> TimerController() {
    auto shown = std::make_shared<Engine::AnimationClip>("EventTimerShown");
    shown->SetCurve("IMG_Pill", "active", AnimationCurve::Constant(0, 0.1f, 1));
    auto hidden = std::make_shared<Engine::AnimationClip>("EventTimerHidden");
    hidden->SetCurve("IMG_Pill", "active", AnimationCurve::Constant(0, 0.1f, 0));
    auto controller = std::make_shared<Engine::AnimatorController>("EventIconTimer");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Shown", shown)
        .AddTransition("Hidden")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    layer.AddState("Hidden", hidden)
        .AddTransition("Shown")
        .AddCondition(AnimatorConditionMode::Equals, 1, "state");
    return controller;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildEventIcon(bool compact) {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EventIcon");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetSizeDelta(compact ? Engine::Vector2{TopBarPillWidth, Frame}
                                  : Engine::Vector2{IconWidth, IconHeight});
    auto& view = root.AddComponent<EventIconView>();
    auto& contentRect = root.CreateChild<RectTransform>("GRP_Content");
    contentRect.SetAnchors({0, 0}, {1, 1});
    contentRect.SetSizeDelta({0, 0});
    Engine::SceneObject& content = contentRect.Object();
    // The top bar's icon is its frame alone; the lobby's holds the badge above the frame and the progress
    // bar under the timer inside its height.
    const float top = compact ? 0 : BadgeRise;

    RectTransform& rim = Kit::PlaceFromTop(content, "BTN_Open", {0, top}, {Frame, Frame});
    Engine::Image& rimImage = Kit::AddImage(rim, "UI/Panel", Kit::Palette::Gold);
    RectTransform& face = Kit::Centred(rim.Object(), "IMG_Face", {Frame - 12, Frame - 12});
    Kit::AddImage(face, "UI/Panel", Kit::Palette::Panel).SetRaycastTarget(false);
    RectTransform& picture = Kit::Centred(rim.Object(), "RAW_Icon", {Frame - 36, Frame - 36});
    auto& raw = picture.Object().AddComponent<Engine::RawImage>();
    raw.SetRaycastTarget(false);
    // The picture until the event's own arrives, and when it cannot be loaded.
    if (auto star = Engine::DrawnSprites::Find("Icons/Star")) {
        raw.SetTexture(star->Texture());
    }
    view._iconImage = &raw;
    auto& button = rim.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&rimImage);
    view._openPopupButton = &button;

    RectTransform& loading = Kit::Centred(rim.Object(), "GRP_Loading", {90, 90});
    Kit::AddImage(loading, "UI/Ring", Kit::Palette::Soft, Engine::ImageType::Simple).SetRaycastTarget(false);
    loading.Object().SetActive(false);
    view._loading = &loading.Object();

    const Engine::Vector2 pillSize =
        compact ? Engine::Vector2{TopBarPillWidth, TopBarPillHeight} : Engine::Vector2{172, 46};
    RectTransform& timerHolder =
        Kit::PlaceFromTop(content, "GRP_Timer", {0, top + Frame - pillSize.y + 12}, pillSize);
    RectTransform& pill = Kit::Centred(timerHolder.Object(), "IMG_Pill", pillSize);
    Kit::AddImage(pill, "UI/Pill", PillColor).SetRaycastTarget(false);
    Engine::Label& timerText = Kit::AddLabel(Kit::Inset(pill.Object(), "TMP_Timer", compact ? 3 : 14), "",
                                             compact ? TopBarTimerText : 28, Color::White());
    timerText.SetWordWrapping(false);
    auto& timer = timerHolder.Object().AddComponent<EventIconTimerView>();
    timer._timerText = &timerText;
    view._eventIconTimer = &timer;
    view._timerAnimator = &timerHolder.Object().AddComponent<Engine::Animator>(TimerController());

    if (!compact) {
        // Right under the timer's pill, so that it reads as this icon's and nothing behind shows between
        // them.
        view._progressBar = &EventWidgetTemplates::BuildIconProgressBar(content, {0, top + Frame + 12},
                                                                        {IconWidth - 10, 44}, PillColor);
    }
    view._badge = &EventWidgetTemplates::BuildPendingBadge(content, {Frame / 2 - 28, top - BadgeRise}, 58);

    RectTransform& title = Kit::PlaceFromTop(content, "TMP_Title", {0, top - 40}, {IconWidth + 20, 36});
    Engine::Label& titleText = Kit::AddLabel(title, "", 28, Kit::Palette::Gold);
    titleText.SetWordWrapping(false);
    title.Object().SetActive(false);
    view._title = &title.Object();
    view._titleText = &titleText;

    view._iconAnimator = &root.AddComponent<Engine::Animator>(IconController());
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildLobbyHolder() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EventIconHolder");
    Engine::SceneObject& root = made->Root();
    EventWidgetTemplates::StackFromTop(root, 12);
    auto& holder = root.AddComponent<EventIconHolderView>();
    holder._eventIconTemplate = BuildEventIcon();
    holder.useBiggerIcon = true;
    holder._iconScale = {LobbyScale, LobbyScale, 1};
    return made;
}

std::shared_ptr<Engine::SceneTemplate> BuildTopBarHolder() {
    // The holder fills the bar's place, two icons wide: more events than fit scroll across in a row that
    // stands at the place's right edge, by the inbox, the earliest end there and the later ones to its left,
    // and comes to rest with no icon cut at either edge.
    auto made = Engine::SceneTemplate::Create<RectTransform>("TopBarEventIconHolder");
    Engine::SceneObject& root = made->Root();
    auto& rect = root.TransformAs<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    root.AddComponent<Engine::RectMask2D>();
    RectTransform& row = Kit::Place(root, "Content", {1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {0, 0});
    auto& layout = row.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.SetSpacing(4);
    layout.SetReverseArrangement(true);
    layout.SetChildAlignment(Engine::TextAnchor::UpperRight);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildScaleWidth(true);
    layout.SetChildScaleHeight(true);
    row.Object().AddComponent<Engine::ContentSizeFitter>().SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& scroll = root.AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&row);
    scroll.SetVertical(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    root.AddComponent<Framework::IconScrollSettle>()._scroll = &scroll;
    auto& holder = root.AddComponent<EventIconHolderView>();
    holder._eventIconTemplate = BuildEventIcon(true);
    holder._iconsParent = &row.Object();
    holder.useBiggerIcon = true;
    holder._iconScale = {TopBarScale, TopBarScale, 1};
    return made;
}

}  // namespace Tovak::Application::Views::EventIconTemplates
