/*
 * Builds the lobby's pop-ups and the room-closing hint as scene objects, without any asset file
 * for their layout. Each pop-up builder first lets LobbyPopUpFrame make the shared card, then adds
 * its view, places its own content between the description and the buttons, and points the view's
 * references at the parts. The views hold the behaviour; here they only receive their parts. Add
 * wraps three of the builders in factories for the catalog, while the welcome pop-up and the hint
 * are built by calling their functions directly. Offsets count down from the card's top, so
 * changing one height means checking the parts below it.
 */
#include "lobby/views/popups/LobbyViewTemplates.h"

#include <memory>
#include <string>

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/views/HostIconView.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/popups/LobbyPopUpFrame.h"
#include "lobby/views/popups/LobbyTokenPopUpView.h"
#include "lobby/views/popups/MultipleRoomChangePopUpView.h"
#include "lobby/views/popups/MultipleRoomTopHudHint.h"
#include "lobby/views/popups/TutorialPopUpViews.h"
#include "lobby/views/schedule/HostSchedulePopUpView.h"
#include "lobby/views/schedule/HostSchedulePopUpViewMonoInstaller.h"
#include "lobby/views/schedule/HostScheduleView.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "platform/di/Context.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Application::Views::LobbyViewTemplates {
namespace {

namespace Kit = Framework::ViewKit;

// A round picture with a rim, `size` across, its top `top` units below the parent's top.
Engine::Image& RoundPicture(Engine::SceneObject& parent, std::string name, Engine::Vector2 at, float size) {
    // The name is used for the rim before it is moved into the picture: "IMG_Avatar" gives a rim
    // called "IMG_AvatarRim".
    Engine::RectTransform& rim = Kit::PlaceFromTop(parent, name + "Rim", at, {size, size});
    return LobbyKit::AddRoundPicture(rim, Kit::Palette::Gold, LobbyKit::CardBody, 8, std::move(name),
                                     LobbyKit::EmptyHostSprite());
}

// The host's card of the room-change pop-up: the picture, the name and two short facts.
HostIconView& HostCard(Engine::SceneObject& parent, float top) {
    // Takes 420 units from `top`; with 400, as the room-change pop-up passes, it ends at 820,
    // above the first button at 860.
    Engine::RectTransform& card = Kit::PlaceFromTop(parent, "HostIcon", {0, top}, {760, 420});
    auto& icon = card.Object().AddComponent<HostIconView>();
    Engine::Image& picture = RoundPicture(card.Object(), "IMG_Avatar", {0, 0}, 240);
    icon._avatar = &picture;
    // Covers the picture inside its rim: 240 less 8 on both sides is 224, starting 8 down. The
    // view gets it as a separate object, so it can be switched without touching the avatar.
    Engine::RectTransform& noImage = Kit::PlaceFromTop(card.Object(), "IMG_NoImage", {0, 8}, {224, 224});
    Kit::AddImage(noImage, LobbyKit::EmptyHostSprite(), Engine::Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    icon._noImage = &noImage.Object();
    Engine::RectTransform& name = Kit::PlaceFromTop(card.Object(), "TMP_Name", {0, 256}, {760, 70});
    icon._name = &Kit::AddLabel(name, "Host", 54, Kit::Palette::Gold);
    Engine::RectTransform& first = Kit::PlaceFromTop(card.Object(), "TMP_Meta1", {0, 326}, {760, 50});
    icon._firstMetaString = &Kit::AddLabel(first, "", 38, Kit::Palette::Soft, Engine::FontStyle::Normal);
    Engine::RectTransform& second = Kit::PlaceFromTop(card.Object(), "TMP_Meta2", {0, 374}, {760, 50});
    icon._secondMetaString = &Kit::AddLabel(second, "", 38, Kit::Palette::Soft, Engine::FontStyle::Normal);
    return icon;
}

// One line of the schedule: the host's picture, name and start time.
HostScheduleView& ScheduleLine(Engine::SceneObject& parent) {
    auto& line = parent.CreateChild<Engine::RectTransform>("HostScheduleLine");
    line.SetSizeDelta({780, 128});
    auto& view = line.Object().AddComponent<HostScheduleView>();
    Kit::AddImage(line, "UI/Panel", LobbyKit::Night).SetRaycastTarget(false);
    // Centred in the line's height: 14 + 100 + 14 = 128. Its left edge is at -360, 30 inside the
    // line's edge at -390.
    Engine::RectTransform& picture = Kit::PlaceFromTop(line.Object(), "IMG_HostRim", {-310, 14}, {100, 100});
    view._hostImage = &LobbyKit::AddRoundPicture(picture, Kit::Palette::Gold, LobbyKit::Night, 4, "IMG_Host",
                                                 LobbyKit::EmptyHostSprite());
    // The view keeps the placeholder sprite as well, because _hostImage has a single image for
    // both a real picture and none.
    view._noImageSprite = LobbyKit::EmptyHostSprite();
    Engine::RectTransform& name = Kit::PlaceFromTop(line.Object(), "TMP_Name", {30, 30}, {420, 70});
    view._name = &Kit::AddLabel(name, "Host", 46, Engine::Color::White(), Engine::FontStyle::Bold,
                                Engine::TextAlignment::Left);
    Engine::RectTransform& time = Kit::PlaceFromTop(line.Object(), "TMP_Schedule", {240, 30}, {260, 70});
    view._schedule = &Kit::AddLabel(time, "", 44, Kit::Palette::Gold, Engine::FontStyle::Bold,
                                    Engine::TextAlignment::Right);
    // The time stays on one line, since the row's height is fixed.
    view._schedule->SetWordWrapping(false);
    return view;
}

// The hint's band slides between its place and `hidden` units above it.
std::shared_ptr<Engine::AnimatorController> HintController(float hidden) {
    // All states drive the same property of the child named "IMG_Hint", so that name must match
    // the band made in BuildRoomClosingHint. Equal `from` and `to` hold the band still.
    const auto slide = [hidden](std::string name, float from, float to) {
        auto clip = std::make_shared<Engine::AnimationClip>(std::move(name));
        clip->SetLength(0.3f);
        clip->SetCurve("IMG_Hint", "anchoredPosition.y", Engine::AnimationCurve::EaseInOut(0, from, 0.3f, to));
        return clip;
    };
    auto controller = std::make_shared<Engine::AnimatorController>("RoomClosingHint");
    controller->AddParameter(MultipleRoomTopHudHint::ShowParameterName, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    // The resting state before the first showing. It is separate from "Hide", whose clip starts at
    // 0 and would bring the band into view for a moment. Transitions name their target, so this
    // one can point at a state added below.
    layer.AddState("Hidden", slide("HintHidden", hidden, hidden))
        .AddTransition("Show")
        .AddCondition(Engine::AnimatorConditionMode::If, 0, MultipleRoomTopHudHint::ShowParameterName);
    // With `hidden` at 130 the band goes from 130 to 0 in 0.3 seconds, and stays in place until
    // the bool is cleared.
    layer.AddState("Show", slide("HintShow", hidden, 0))
        .AddTransition("Hide")
        .AddCondition(Engine::AnimatorConditionMode::IfNot, 0, MultipleRoomTopHudHint::ShowParameterName);
    // After the first showing the controller moves only between "Show" and "Hide"; no transition
    // leads back to "Hidden".
    layer.AddState("Hide", slide("HintHide", 0, hidden))
        .AddTransition("Show")
        .AddCondition(Engine::AnimatorConditionMode::If, 0, MultipleRoomTopHudHint::ShowParameterName);
    return controller;
}

}  // namespace

LobbyTokenPopUpView& BuildLobbyTokenPopUp(Engine::SceneObject& root) {
    // Height 760 holds the field from 360 to 490 and the button from 560 to 680, leaving 80 below.
    LobbyPopUpFrame frame = LobbyPopUpFrame::Build(root, "ROOM CODE", "This room asks for a code. Type it below to join.", 760);
    auto& view = root.AddComponent<LobbyTokenPopUpView>();
    Engine::RectTransform& field = Kit::PlaceFromTop(*frame.panel, "INP_Code", {0, 360}, {640, 130});
    // The gold panel shows only as an 8 unit border around the white box laid over it.
    Kit::AddImage(field, "UI/Panel", Kit::Palette::Gold);
    Engine::RectTransform& box = Kit::Inset(field.Object(), "Box", 8);
    Kit::AddImage(box, "UI/Panel", Engine::Color::White());
    // The input sits on the box and needs both labels: one for the typed code, one for the prompt
    // shown while the field is empty.
    auto& input = box.Object().AddComponent<Engine::InputField>();
    input.SetTextComponent(&Kit::AddLabel(Kit::Inset(box.Object(), "Text", 36), "", 56, Kit::Palette::Ink));
    input.SetPlaceholder(&Kit::AddLabel(Kit::Inset(box.Object(), "Placeholder", 36), "Room code", 52,
                                        Engine::Color::FromBytes(150, 140, 170), Engine::FontStyle::Italic));
    input.SetCharacterLimit(32);
    view._inputCode = &input;
    view._submitButton = &frame.AddButton("BTN_Submit", "SUBMIT", 0, 560, 420, true);
    view._closeButton = frame.closeButton;
    return view;
}

MultipleRoomChangePopUpView& BuildMultipleRoomChangePopUp(Engine::SceneObject& root) {
    // The title and description start empty because MultipleRoomChangePopUpView::SetData writes
    // both, depending on whether the player can still stay.
    LobbyPopUpFrame frame = LobbyPopUpFrame::Build(root, "", "", 1160);
    auto& view = root.AddComponent<MultipleRoomChangePopUpView>();
    view._title = frame.title;
    view._description = frame.description;
    view._host = &HostCard(*frame.panel, 400);
    // Shares the host card's area, 420 to 800 against 400 to 820. SetData activates just one of
    // the two, so they are not seen together.
    Engine::RectTransform& offline = Kit::PlaceFromTop(*frame.panel, "IMG_Offline", {0, 420}, {380, 380});
    Kit::AddImage(offline, "UI/Circle", LobbyKit::Night, Engine::ImageType::Simple).SetRaycastTarget(false);
    Engine::RectTransform& offlineText = Kit::Inset(offline.Object(), "TMP_Offline", 30);
    Kit::AddLabel(offlineText, "OFF AIR", 56, Kit::Palette::Soft);
    view._offline = &offline.Object();
    view._confirmButton = &frame.AddButton("BTN_Join", "JOIN MAIN ROOM", 0, 860, 600, true);
    Engine::Button& back = frame.AddButton("BTN_Return", "STAY HERE", 0, 1000, 420, false);
    view._return = &back;
    // One button fills two roles: SetData hides it through _return, and as the alternative close
    // button it dismisses the pop-up.
    view._closeButtonAlternative = &back;
    view._closeButton = frame.closeButton;
    return view;
}

HostSchedulePopUpView& BuildHostSchedulePopUp(Engine::SceneObject& root) {
    LobbyPopUpFrame frame = LobbyPopUpFrame::Build(root, "TODAY'S HOSTS", "Who hosts today, and when:", 1360);
    // The list starts inside the description's box, which runs from 180 to 360, so the description
    // has room only down to 290. Rows of 128 with gaps of 16 fit six times: 6 * 128 + 5 * 16 = 848
    // of 900; a seventh would reach 992.
    Engine::RectTransform& list = Kit::PlaceFromTop(*frame.panel, "GRP_List", {0, 290}, {780, 900});
    auto& column = list.Object().AddComponent<Engine::VerticalLayoutGroup>();
    column.SetSpacing(16);
    // The group only positions the rows; they keep the 780 x 128 size set in ScheduleLine.
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandHeight(false);
    column.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    // The template hangs under the card and not under the list, so the layout group gives it no
    // row, and it is inactive so that it is not drawn.
    HostScheduleView& line = ScheduleLine(*frame.panel);
    line.Object().SetActive(false);
    auto& installer = root.AddComponent<HostSchedulePopUpViewMonoInstaller>();
    installer._hostScheduleViewTemplate = &line;
    installer._hostSchedulePool = &list;
    auto& view = root.AddComponent<HostSchedulePopUpView>();
    view._closeButton = frame.closeButton;
    view._confirmButton = &frame.AddButton("BTN_Ok", "OK", 0, 1210, 360, true);
    return view;
}

TutorialWelcomePopupView& BuildTutorialWelcomePopUp(Engine::SceneObject& root) {
    LobbyPopUpFrame frame = LobbyPopUpFrame::Build(
        root, "WELCOME!", "Play your first round with a live host. We will show you how bingo works here.", 760);
    auto& view = root.AddComponent<TutorialWelcomePopupView>();
    // The star ends at 380 + 160 = 540, 40 above the button.
    Engine::RectTransform& star = Kit::PlaceFromTop(*frame.panel, "IMG_Star", {0, 380}, {160, 160});
    Kit::AddImage(star, "Icons/Star", Kit::Palette::Gold, Engine::ImageType::Simple).SetRaycastTarget(false);
    view._confirmButton = &frame.AddButton("BTN_Join", "LET'S PLAY", 0, 580, 480, true);
    view._closeButton = frame.closeButton;
    return view;
}

MultipleRoomTopHudHint& BuildRoomClosingHint(Engine::SceneObject& parent, float top) {
    constexpr float height = 130;
    // Out of sight above the slot, which clips the band to itself.
    constexpr float hidden = height;
    // The slot stays put and does the clipping while the band moves inside it, so the mask must be
    // on the slot and not on the band.
    Engine::RectTransform& slot = Kit::PlaceFromTop(parent, "GRP_RoomClosingHint", {0, top}, {1000, height});
    slot.Object().AddComponent<Engine::RectMask2D>();
    auto& hint = slot.Object().AddComponent<MultipleRoomTopHudHint>();
    Engine::RectTransform& band = LobbyKit::Stretch(slot.Object(), "IMG_Hint");
    // Positive y is up, so the band starts exactly one slot height above its place, the same
    // offset the "Hidden" clip holds.
    band.SetAnchoredPosition({0, hidden});
    Kit::AddImage(band, "UI/Panel", Kit::Palette::Pink).SetRaycastTarget(false);
    Engine::RectTransform& text = Kit::Inset(band.Object(), "TMP_Hint", 30);
    hint._hintText = &Kit::AddLabel(text, "", 36, Engine::Color::White());
    hint._hintText->SetWordWrapping(true);
    // Replaces the view's plain default. {0} takes the escaped game name, so only the tags written
    // here act as rich text.
    hint._hintTextFormat = "<b>{0}</b> closes after this round.\nNext up: Main Room!";
    // The animator goes on the slot because its clips look for "IMG_Hint" beneath it.
    hint._animator = &slot.Object().AddComponent<Engine::Animator>(HintController(hidden));
    return hint;
}

void Add(Engine::AssetCatalog& catalog) {
    const auto add = [&catalog](std::string_view address, const char* name, auto build) {
        // Captured by value, so the factory still works after Add has returned. `name` is copied
        // as a pointer only, so callers must pass a string that lives on, such as a literal.
        catalog.Add<Engine::SceneTemplate>(std::string(address), [name, build] {
            // The root must be made with a RectTransform, since LobbyPopUpFrame::Build reads its
            // transform as one.
            auto popUp = Engine::SceneTemplate::Create<Engine::RectTransform>(name);
            build(popUp->Root());
            return popUp;
        });
    };
    add(LobbyTokenPopup, "LobbyTokenPopUp", [](Engine::SceneObject& root) { BuildLobbyTokenPopUp(root); });
    add(MultipleRoomChangePopUp, "MultipleRoomChangePopUp",
        [](Engine::SceneObject& root) { BuildMultipleRoomChangePopUp(root); });
    add(HostSchedulePopUp, "HostSchedulePopUp", [](Engine::SceneObject& root) { BuildHostSchedulePopUp(root); });
}

}  // namespace Tovak::Application::Views::LobbyViewTemplates
