#include "liveops/views/popups/EventRewardPopUpTemplates.h"

#include <string>
#include <utility>

#include "framework/ui/ViewKit.h"
#include "framework/ui/ViewKitPopUps.h"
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
// The title picture's height and the gap under it.
constexpr float TitleSpace = 330;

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

// Re-anchors a part placed from the top of a panel `height` tall to the panel's bottom, where it stays.
void StandOnBottom(RectTransform& part, float height) {
    const Engine::Vector2 at = part.AnchoredPosition();
    const float bottom = height + at.y - part.SizeDelta().y;
    part.SetAnchors({0.5f, 0}, {0.5f, 0});
    part.SetPivot({0.5f, 0});
    part.SetAnchoredPosition({at.x, bottom});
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
    backdrop.Object().AddComponent<Engine::Image>().SetColor(Kit::PopUpDim);
    // The panel is as tall as what it shows: the title picture's place is taken only while it shows.
    RectTransform& rim = Kit::Centred(root, "Rim", {Width + 16, Height + 16});
    Kit::AddImage(rim, "UI/Panel", Kit::Palette::Gold);
    RectTransform& panelRect =
        Kit::Place(rim.Object(), "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16});
    Kit::AddImage(panelRect, "UI/Panel", Kit::Palette::Panel);
    Engine::SceneObject& panel = panelRect.Object();
    auto& view = root.AddComponent<EventRewardPopUpView>();
    view._panel = &rim;
    view._panelHeight = Height + 16;
    view._titleSpace = TitleSpace;

    // Behind the other buttons: a press anywhere on the panel hurries the collection.
    RectTransform& speedUp = Kit::Inset(panel, "BTN_SpeedUp", 0);
    auto& speedUpFace = speedUp.Object().AddComponent<Engine::Image>();
    speedUpFace.SetColor(Color::Clear());
    auto& speedUpButton = speedUp.Object().AddComponent<Engine::Button>();
    speedUpButton.SetTargetGraphic(&speedUpFace);
    view._buttonSpeedUp = &speedUpButton;

    // The band over the panel's top edge; the badge of stage rewards still waiting at its right end, inside,
    // the title kept clear of it at both ends.
    constexpr float BandNarrower = 160;
    constexpr float BandWidth = Width - BandNarrower;
    constexpr float BandHeight = 124;
    constexpr float BadgeSide = 72;
    Engine::SceneObject& band = *Kit::AddPopUpTitleBand(panel, "STAGE COMPLETE!",
                                                        {.top = -56,
                                                         .narrower = BandNarrower,
                                                         .height = BandHeight,
                                                         .fontSize = 50,
                                                         .titleInset = BadgeSide + 30})
                                     .Object()
                                     .Parent();
    view._badge = &EventWidgetTemplates::BuildPendingBadge(
        band, {BandWidth / 2 - 20 - BadgeSide / 2, (BandHeight - BadgeSide) / 2}, BadgeSide);

    RectTransform& title = Kit::PlaceFromTop(panel, "RAW_Title", {0, 110}, {760, 300});
    auto& titleImage = title.Object().AddComponent<Engine::RawImage>();
    titleImage.SetRaycastTarget(false);
    title.Object().SetActive(false);
    view._titleImage = &titleImage;

    // The rest stands on the panel's bottom, so it follows the panel's top down when no picture shows.
    RectTransform& line = Kit::PlaceFromTop(panel, "TMP_Description", {0, 440}, {Width - 120, 120});
    Kit::AddLabel(line, "Your reward for the stage:", 46, Kit::Palette::Soft, Engine::FontStyle::Normal)
        .SetWordWrapping(true);
    view._rewardView = &EventRewardTiles::BuildRow(panel, {0, 590}, 4);
    RectTransform& collect = Kit::PlaceFromTop(panel, "BTN_Collect", {0, Height - 200}, {520, 140});
    view._confirmButton = &AddButton(collect, "COLLECT", Kit::Palette::Green);
    for (RectTransform* part : {&line, &view._rewardView->Object().TransformAs<RectTransform>(), &collect}) {
        StandOnBottom(*part, Height);
    }

    root.AddComponent<Engine::Animator>(RewardCountController());
    return made;
}

}  // namespace Tovak::Application::Views::EventRewardPopUpTemplates
