#include "liveops/views/popups/EventPopUpTemplates.h"

#include <string>
#include <utility>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/ui/ViewKit.h"
#include "liveops/views/events/EventWidgetTemplates.h"
#include "liveops/views/popups/EventPopUpView.h"
#include "liveops/views/rewards/EventRewardTiles.h"
#include "liveops/views/rewards/SortedRewardViews.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common.pb.h"

namespace Tovak::Application::Views::EventPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
using Engine::Color;
using Engine::RectTransform;

constexpr float Width = 940;
constexpr float Height = 1340;
constexpr Color Dim = Color(0.05f, 0.02f, 0.12f, 0.8f);
constexpr Color Ink = Color::FromBytes(0x4A, 0x25, 0x00);

RectTransform& Stretched(Engine::SceneObject& parent, std::string name) {
    auto& rect = parent.CreateChild<RectTransform>(std::move(name));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect;
}

Engine::Button& AddCloseButton(Engine::SceneObject& panel) {
    RectTransform& close = Kit::PlaceFromTop(panel, "BTN_Close", {Width / 2 - 24, -44}, {96, 96});
    Engine::Image& disc = Kit::AddImage(close, "UI/Circle", Kit::Palette::Pink, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(close.Object(), "Icon", {52, 52}), "Icons/Close", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = close.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    return button;
}

// The body: the stage, the task's picture and text, the bar, the badge and the payout.
OneRewardEventLogicView& BuildLogicView(Engine::SceneObject& panel) {
    RectTransform& body = Kit::PlaceFromTop(panel, "GRP_Logic", {0, 530}, {Width, 600});
    auto& logic = body.Object().AddComponent<OneRewardEventLogicView>();
    logic._eventTasksData = EventTasksData::Make();

    RectTransform& stage = Kit::PlaceFromTop(body.Object(), "GRP_Stage", {0, 0}, {280, 64});
    Kit::AddImage(stage, "UI/Pill", Kit::Palette::Gold).SetRaycastTarget(false);
    logic._targetText = &Kit::AddLabel(Kit::Inset(stage.Object(), "TMP_Stage", 20), "", 40, Ink);
    logic._target = &stage.Object();

    RectTransform& icons = Kit::PlaceFromTop(body.Object(), "GRP_TaskIcons", {-340, 90}, {140, 140});
    Kit::AddImage(icons, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    for (const EventTaskViewData& task : logic._eventTasksData._taskViewDatas) {
        RectTransform& icon =
            Kit::Centred(icons.Object(), "IMG_" + Api::PlayerEvent_Name(task.Task), {90, 90});
        Kit::AddImage(icon, task.Icon, Color::White(), Engine::ImageType::Simple).SetRaycastTarget(false);
        icon.Object().SetActive(false);
        logic._eventTaskIconData.push_back({task.Task, task.ItemId});
        logic._eventTaskIcons.emplace_back(&icon.Object());
    }
    RectTransform& title = Kit::PlaceFromTop(body.Object(), "TMP_Task", {80, 90}, {660, 140});
    Engine::Label& titleText =
        Kit::AddLabel(title, "", 54, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    titleText.SetWordWrapping(true);
    logic._titleText = &titleText;

    logic._eventProgressBar = &EventWidgetTemplates::BuildProgressBar(body.Object(), {0, 270}, {800, 72});
    logic._badge = &EventWidgetTemplates::BuildPendingBadge(body.Object(), {360, 232}, 64);
    logic._rewardView = &EventRewardTiles::BuildRow(body.Object(), {0, 380}, 4);
    return logic;
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildEventPopUp() {
    auto made = Engine::SceneTemplate::Create<RectTransform>("EventPopUp");
    Engine::SceneObject& root = made->Root();
    auto& rootRect = root.TransformAs<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.SetSizeDelta({0, 0});
    Stretched(root, "Backdrop").Object().AddComponent<Engine::Image>().SetColor(Dim);
    RectTransform& rim = Kit::Centred(root, "Rim", {Width + 16, Height + 16});
    Kit::AddImage(rim, "UI/Panel", Kit::Palette::Gold);
    RectTransform& panelRect = Kit::Centred(rim.Object(), "Panel", {Width, Height});
    Kit::AddImage(panelRect, "UI/Panel", Kit::Palette::Panel);
    Engine::SceneObject& panel = panelRect.Object();
    auto& view = root.AddComponent<EventPopUpView>();

    RectTransform& frame = Kit::PlaceFromTop(panel, "GRP_Picture", {0, 30}, {Width - 60, 390});
    Kit::AddImage(frame, "UI/Panel", Color(0.08f, 0.03f, 0.18f, 1)).SetRaycastTarget(false);
    RectTransform& picture = Kit::Inset(frame.Object(), "RAW_Picture", 10);
    picture.SetSizeDelta({-20, -20});
    auto& raw = picture.Object().AddComponent<Engine::RawImage>();
    raw.SetRaycastTarget(false);
    view._picture = &raw;
    RectTransform& loading = Kit::Centred(frame.Object(), "GRP_Loading", {120, 120});
    Kit::AddImage(loading, "UI/Ring", Kit::Palette::Soft, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._loading = &loading.Object();
    RectTransform& fresh = Kit::PlaceFromTop(frame.Object(), "GRP_NewEvent", {-310, 20}, {200, 64});
    Kit::AddImage(fresh, "UI/Pill", Kit::Palette::Pink).SetRaycastTarget(false);
    Kit::AddLabel(Kit::Inset(fresh.Object(), "TMP_New", 16), "NEW!", 38, Color::White());
    fresh.Object().SetActive(false);
    view._newEventText = &fresh.Object();

    RectTransform& timer = Kit::PlaceFromTop(panel, "GRP_Timer", {0, 440}, {440, 64});
    Kit::AddImage(timer, "UI/Pill", Color(0.08f, 0.03f, 0.18f, 0.92f)).SetRaycastTarget(false);
    RectTransform& endsIn =
        Kit::Place(timer.Object(), "TMP_EndsIn", {0, 0}, {0.5f, 1}, {0, 0.5f}, {30, 0}, {-30, 0});
    Kit::AddLabel(endsIn, "ENDS IN", 34, Kit::Palette::Soft, Engine::FontStyle::Bold,
                  Engine::TextAlignment::Left);
    RectTransform& left =
        Kit::Place(timer.Object(), "TMP_Timer", {0.5f, 0}, {1, 1}, {1, 0.5f}, {-30, 0}, {-30, 0});
    Engine::Label& timerText =
        Kit::AddLabel(left, "", 38, Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Right);
    timerText.SetWordWrapping(false);
    view._timer = &timer.Object();
    view._timerText = &timerText;

    view._logicView = &BuildLogicView(panel);

    RectTransform& button = Kit::PlaceFromTop(panel, "BTN_Play", {0, Height - 190}, {580, 140});
    Engine::Image& face = Kit::AddImage(button, "UI/Button", Kit::Palette::Green);
    Engine::Label& label =
        Kit::AddLabel(Kit::Inset(button.Object(), "TMP_Label", 30), "", 54, Color::White());
    label.SetWordWrapping(false);
    auto& confirm = button.Object().AddComponent<Engine::Button>();
    confirm.SetTargetGraphic(&face);
    view._buttonImage = &face;
    view._buttonText = &label;
    view._confirmButton = &confirm;
    view._closeButton = &AddCloseButton(panel);

    // The panel scales in and out; the backdrop covers the screen throughout.
    root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController("Rim"));
    return made;
}

}  // namespace Tovak::Application::Views::EventPopUpTemplates
