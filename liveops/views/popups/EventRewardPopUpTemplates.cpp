#include "liveops/views/popups/EventRewardPopUpTemplates.h"

#include <string>
#include <utility>

#include "framework/ui/ViewKit.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "liveops/views/popups/EventRewardPopUpView.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Application::Views::EventRewardPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::Keyframe;
using Engine::RectTransform;

constexpr float Width = 940;
constexpr float Height = 1180;
constexpr Color Dim = Color(0.05f, 0.02f, 0.12f, 0.8f);
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);

std::shared_ptr<Engine::AnimationClip> RimScale(std::string name, const AnimationCurve& curve) {
    auto clip = std::make_shared<Engine::AnimationClip>(std::move(name));
    for (const char* axis : {"x", "y"}) {
        clip->SetCurve("Rim", std::string("localScale.") + axis, curve);
    }
    return clip;
}

// Closed at 0; open, scaled in, at each count of rewards from 1 to 4. Hiding keeps the count, so the panel
// stays until the pop-up goes.
std::shared_ptr<Engine::AnimatorController> RewardCountController() {
    using Engine::AnimatorConditionMode;
    auto controller = std::make_shared<Engine::AnimatorController>("EventRewardPopUp");
    controller->AddParameter("state", Engine::AnimatorControllerParameterType::Int);
    auto& layer = controller->AddLayer("Base Layer");
    auto& closed =
        layer.AddState("Closed", RimScale("EventRewardClosed", AnimationCurve::Constant(0, 0.1f, 0)));
    for (int count = 1; count <= EventRewardPopUpView::MaximumRewardsSupportedByAnimation; ++count) {
        closed.AddTransition("Open").AddCondition(AnimatorConditionMode::Equals, static_cast<float>(count),
                                                  "state");
    }
    layer
        .AddState("Open", RimScale("EventRewardOpen", AnimationCurve({Keyframe(0, 0), Keyframe(0.2f, 1.08f),
                                                                      Keyframe(0.28f, 1)})))
        .AddTransition("Closed")
        .AddCondition(AnimatorConditionMode::Equals, 0, "state");
    return controller;
}

Engine::Button& AddButton(RectTransform& rect, const char* text, Color color) {
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", color);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Label", 30), text, 54, Color::White())
        .SetWordWrapping(false);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildEventRewardPopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EventRewardPopUp");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    auto& backdrop = root.CreateChild<RectTransform>("Backdrop");
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.SetSizeDelta({0, 0});
    backdrop.Object().AddComponent<Engine::Image>().SetColor(Dim);
    RectTransform& rim = Kit::Centred(root, "Rim", {Width + 16, Height + 16});
    Kit::AddImage(rim, "UI/Panel", Kit::Palette::Gold);
    RectTransform& panelRect = Kit::Centred(rim.Object(), "Panel", {Width, Height});
    Kit::AddImage(panelRect, "UI/Panel", Kit::Palette::Panel);
    Engine::SceneObject& panel = panelRect.Object();
    auto& view = root.AddComponent<EventRewardPopUpView>();

    // Behind the other buttons: a press anywhere on the panel hurries the collection.
    RectTransform& speedUp = Kit::Inset(panel, "BTN_SpeedUp", 0);
    auto& speedUpFace = speedUp.Object().AddComponent<Engine::Image>();
    speedUpFace.SetColor(Color::Clear());
    auto& speedUpButton = speedUp.Object().AddComponent<Engine::Button>();
    speedUpButton.SetTargetGraphic(&speedUpFace);
    view._buttonSpeedUp = &speedUpButton;

    RectTransform& band = Kit::PlaceFromTop(panel, "Band", {0, -56}, {Width - 160, 124});
    Kit::AddImage(band, "UI/Button", Kit::Palette::Gold).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(band.Object(), "TMP_Title", 50), "STAGE COMPLETE!", 54, Ink);
    view._badge = &EventWidgetTemplates::BuildPendingBadge(band.Object(), {(Width - 160) / 2 - 10, -20}, 72);

    RectTransform& title = Kit::PlaceFromTop(panel, "RAW_Title", {0, 110}, {760, 300});
    auto& titleImage = title.Object().AddComponent<Engine::RawImage>();
    titleImage.SetRaycastTarget(false);
    title.Object().SetActive(false);
    view._titleImage = &titleImage;

    RectTransform& line = Kit::PlaceFromTop(panel, "TMP_Description", {0, 440}, {Width - 120, 120});
    Kit::AddLabel(line, "Your reward for the stage:", 46, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    view._rewardView = &EventRewardTiles::BuildRow(panel, {0, 590}, 4);

    RectTransform& collect = Kit::PlaceFromTop(panel, "BTN_Collect", {0, Height - 200}, {520, 140});
    view._confirmButton = &AddButton(collect, "COLLECT", Kit::Palette::Green);

    root.AddComponent<Engine::Animator>(RewardCountController());
    return made;
}

}  // namespace Tovak::Application::Views::EventRewardPopUpTemplates
