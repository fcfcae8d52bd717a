/*
 * Builds the scene templates of four prompts: name change, rating, chat and slots. Each builder
 * makes the shared frame, adds its view component to the template's root, lays the content out on
 * the panel and stores the parts in the view's fields, through which the view reaches them later.
 * The name and chat prompts share AddTextField, and the name prompt alone uses the warning
 * controller. Vertical places are fixed distances from the panel's top, so a taller part means
 * moving those below it.
 */
#include "bingo/views/popups/PromptPopUpTemplates.h"

#include <string>

#include "bingo/views/RoundScreenColors.h"
#include "bingo/views/popups/BingoPopUpFrame.h"
#include "bingo/views/popups/ChangeNamePopup.h"
#include "bingo/views/popups/ChatPopupView.h"
#include "bingo/views/popups/PlaySlotsPopup.h"
#include "bingo/views/popups/RateUsPopupView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::BingoClient::PromptPopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Colors = RoundScreenColors;

// The warning line grows in while "enabled" is set and shrinks away when it is cleared.
std::shared_ptr<Engine::AnimatorController> MakeWarningController() {
    // Each clip lasts 0.2 seconds, one scaling from 0 to 1 and the other from 1 to 0. The empty
    // path aims the curves at the object that carries the animator, here the warning line itself.
    auto show = std::make_shared<Engine::AnimationClip>("WarningShow");
    auto hide = std::make_shared<Engine::AnimationClip>("WarningHide");
    for (const char* axis : {"x", "y", "z"}) {
        show->SetCurve("", std::string("localScale.") + axis,
                       Engine::AnimationCurve::EaseInOut(0, 0, 0.2f, 1));
        hide->SetCurve("", std::string("localScale.") + axis,
                       Engine::AnimationCurve::EaseInOut(0, 1, 0.2f, 0));
    }
    auto controller = std::make_shared<Engine::AnimatorController>("NameWarning");
    // Taken from the view's constant, so that the controller and the view agree on the parameter's
    // name.
    const std::string enabled(ChangeNamePopup::EnabledParameterName);
    controller->AddParameter(enabled, Engine::AnimatorControllerParameterType::Bool);
    auto& layer = controller->AddLayer("Base Layer");
    using Engine::AnimatorConditionMode;
    // Each state has one way out, to the other state, so the flag alone drives the line: setting
    // it leads from Hidden to Shown, clearing it leads back.
    layer.AddState("Hidden", hide).AddTransition("Shown").AddCondition(AnimatorConditionMode::If, 0, enabled);
    layer.AddState("Shown", show)
        .AddTransition("Hidden")
        .AddCondition(AnimatorConditionMode::IfNot, 0, enabled);
    return controller;
}

// A one-line text field in a gold rim, `at` from the panel's top: its text and placeholder in the ink.
Engine::InputField& AddTextField(Engine::SceneObject& panel, Engine::Vector2 at, Engine::Vector2 size,
                                 const char* name, const char* placeholder, float fontSize) {
    // Two nested panels make the rim: the white box is inset by 8 units, so a field of 680 by 150
    // holds a box of 664 by 134 and the gold shows around it. The input component sits on the
    // inner box, so a caller that needs the whole field has to go to the box's parent.
    Engine::RectTransform& field = Kit::PlaceFromTop(panel, "InputField", at, size);
    Kit::AddImage(field, "UI/Panel", Colors::Gold);
    Engine::RectTransform& box = Kit::Inset(field.Object(), name, 8);
    Kit::AddImage(box, "UI/Panel", Engine::Color::White());
    auto& input = box.Object().AddComponent<Engine::InputField>();
    input.SetTextComponent(&Kit::AddLabel(Kit::Inset(box.Object(), "Text", 40), "", fontSize,
                                          Kit::Palette::Ink, Engine::FontStyle::Bold,
                                          Engine::TextAlignment::Left));
    // Has the same inset, size and alignment as the text, so typed letters begin where the
    // placeholder did.
    input.SetPlaceholder(&Kit::AddLabel(Kit::Inset(box.Object(), "Placeholder", 40), placeholder, fontSize,
                                        Engine::Color::FromBytes(150, 140, 170), Engine::FontStyle::Italic,
                                        Engine::TextAlignment::Left));
    return input;
}

}  // namespace

// From the top down, the field covers 360 to 510, the warning 540 to 630 and the rule 640 to 710,
// with the save button placed at 780. The warning has its own band, so showing it covers neither
// the field nor the rule.
std::shared_ptr<Engine::SceneTemplate> BuildChangeNamePopUp() {
    BingoPopUpFrame frame = BingoPopUpFrame::Build("ChangeNamePopUp", "YOUR NAME",
                                                   "Choose the name other players see in the room.", 1000);
    auto& view = frame.popUp->Root().AddComponent<ChangeNamePopup>();
    view._closeButton = frame.closeButton;

    Engine::InputField& input =
        AddTextField(*frame.panel, {-60, 360}, {680, 150}, "INP_Name", "Your name", 62);
    Engine::SceneObject& box = input.Object();
    // The parent of the input's box is the outer field with its rim, which is what has to move
    // while the player types.
    auto& field = box.Parent()->TransformAs<Engine::RectTransform>();
    view._nameInput = &input;
    view._inputField = &field;
    // Keeps the x the field was placed with and adds 120 to its y, so the field shifts only
    // vertically. If the -60 in the placement changes, this one must change with it.
    view._inputEditPos = {-60, field.AnchoredPosition().y + 120};

    Engine::RectTransform& cursor = Kit::Centred(box, "Cursor", {6, 70});
    // The cursor lies over the input, so it takes no raycasts and leaves taps to the field.
    Kit::AddImage(cursor, "UI/Panel", Kit::Palette::Purple, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // Starts hidden; the view holds the reference it needs to show it.
    cursor.Object().SetActive(false);
    view._inputCursor = &cursor;

    // The button spans 310 to 430 across, 30 units clear of the field, which ends at -60 + 340 =
    // 280. Both have their middle 435 below the top: 375 + 60 and 360 + 75.
    Engine::RectTransform& refresh = Kit::PlaceFromTop(*frame.panel, "BTN_Refresh", {370, 375}, {120, 120});
    Engine::Image& disc =
        Kit::AddImage(refresh, "UI/Circle", Kit::Palette::Purple, Engine::ImageType::Simple);
    Engine::RectTransform& icon = Kit::Centred(refresh.Object(), "Icon", {72, 72});
    Kit::AddImage(icon, "Icons/Refresh", Engine::Color::White(), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._refreshButton = &refresh.Object().AddComponent<Engine::Button>();
    view._refreshButton->SetTargetGraphic(&disc);
    // As large as the button and translucent, so the icon stays visible beneath it.
    Engine::RectTransform& spinner = Kit::Centred(refresh.Object(), "RefreshAnimation", {120, 120});
    Kit::AddImage(spinner, "UI/Circle", Engine::Color(1, 1, 1, 0.35f), Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    // The view gets the object, not the image, as it shows and hides the whole spinner.
    view._refreshAnimation = &spinner.Object();

    Engine::RectTransform& warning = Kit::PlaceFromTop(*frame.panel, "Warning", {0, 540}, {820, 90});
    // Matches the first key of the show clip, so the empty line stays invisible until a warning
    // grows in.
    warning.SetLocalScale({0, 0, 0});
    view._warningText = &Kit::AddLabel(warning, "", 42, Kit::Palette::Pink, Engine::FontStyle::Bold);
    view._warningMaxSymbols = &warning.Object().AddComponent<Engine::Animator>(MakeWarningController());

    Engine::RectTransform& rule = Kit::PlaceFromTop(*frame.panel, "TMP_Rule", {0, 640}, {820, 70});
    // Fixed text that repeats the view's length and symbol rules, so a change to those rules has
    // to be made here as well.
    Kit::AddLabel(rule, "3 to 10 letters, digits or spaces", 38, Colors::Soft, Engine::FontStyle::Normal);

    view._acceptButton = &frame.AddButton("BTN_Accept", "SAVE", 0, 780, 460, true);
    return frame.popUp;
}

// The frame's own message stays empty; the question gets a label of its own, which starts blank
// and is handed to the view as its title.
std::shared_ptr<Engine::SceneTemplate> BuildRateUsPopUp() {
    BingoPopUpFrame frame = BingoPopUpFrame::Build("RateUsPopUp", "RATE US", "", 900);
    auto& view = frame.popUp->Root().AddComponent<RateUsPopupView>();
    view._closeButton = frame.closeButton;
    Engine::RectTransform& question = Kit::PlaceFromTop(*frame.panel, "TMP_Question", {0, 130}, {820, 180});
    view._title = &Kit::AddLabel(question, "", 56, Engine::Color::White());

    Engine::RectTransform& disc = Kit::PlaceFromTop(*frame.panel, "IMG_Heart", {0, 350}, {240, 240});
    Kit::AddImage(disc, "UI/Circle", Colors::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& heart = Kit::Centred(disc.Object(), "Icon", {150, 150});
    Kit::AddImage(heart, "Icons/Heart", Kit::Palette::Pink, Engine::ImageType::Simple)
        .SetRaycastTarget(false);

    // At 215 units either side of the middle and 390 wide, the buttons cover -410 to -20 and 20 to
    // 410, which leaves a gap of 40.
    view._yesButton = &frame.AddButton("BTN_Yes", "YES!", -215, 660, 390, true);
    view._noButton = &frame.AddButton("BTN_No", "NO", 215, 660, 390, false);
    return frame.popUp;
}

// There is no send button: the view sends when the edit of this field ends, so the input and the
// close button are all it is given.
std::shared_ptr<Engine::SceneTemplate> BuildChatPopUp() {
    BingoPopUpFrame frame =
        BingoPopUpFrame::Build("ChatPopUp", "ROOM CHAT", "Say hello to the other players in the room!", 760);
    auto& view = frame.popUp->Root().AddComponent<ChatPopupView>();
    view._closeButton = frame.closeButton;
    view.inputField =
        &AddTextField(*frame.panel, {0, 380}, {800, 150}, "INP_Message", "Type a message...", 54);
    return frame.popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildPlaySlotsPopUp() {
    BingoPopUpFrame frame = BingoPopUpFrame::Build("PlaySlotsPopUp", "PLAY SLOTS",
                                                   "Spin the slots while you wait for the next round!", 900);
    auto& view = frame.popUp->Root().AddComponent<PlaySlotsPopup>();
    view._closeButton = frame.closeButton;
    // The disc and its icon are decoration and are not handed to the view, which gets just the
    // close and play buttons.
    Engine::RectTransform& disc = Kit::PlaceFromTop(*frame.panel, "IMG_Slots", {0, 340}, {240, 240});
    Kit::AddImage(disc, "UI/Circle", Colors::Gold, Engine::ImageType::Simple);
    Engine::RectTransform& icon = Kit::Centred(disc.Object(), "Icon", {150, 150});
    Kit::AddImage(icon, "Icons/Ticket", Kit::Palette::Purple, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    view._playButton = &frame.AddButton("BTN_Play", "PLAY", 0, 660, 460, true);
    return frame.popUp;
}

}  // namespace Tovak::BingoClient::PromptPopUpTemplates
