/*
 * Builds the log-in canvas in code: a title, the log-in screen, the age screen and the guest
 * pop-up under one root, with the view's references set along the way. The root stays inactive
 * while this goes on, so switching it on has to be the last step. Places are given as offsets from
 * the top of the parent, so neighbours depend on each other's numbers. The scene overload only
 * makes a canvas and hands it to the other one.
 */
#include "lobby/views/login/LogInScreenTemplate.h"

#include <string>

#include "lobby/contracts/views/GameTitle.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/login/AgePickerItem.h"
#include "lobby/views/login/GuestLogInPopupView.h"
#include "lobby/views/login/LogInView.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"

namespace Tovak::Application::Views {

namespace {

using namespace LobbyKit;
using Engine::Color;
using Kit::Palette::Background;
using Kit::Palette::Blue;
using Kit::Palette::Gold;
using Kit::Palette::Green;
using Kit::Palette::Ink;
using Kit::Palette::Panel;
using Kit::Palette::Purple;
using Kit::Palette::Soft;

constexpr float ButtonWidth = 760;
constexpr float ButtonHeight = 140;
// The age wheel's slots and their height.
constexpr int AgeSlots = 5;
// Also handed to the picker as its item height, so the slots, the selection band and the picker's
// steps agree.
constexpr float AgeSlotHeight = 110;

void AddTitle(Engine::SceneObject& canvas) {
    // The title takes 170 to 340 from the top, and the tagline begins right there.
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Title", {0, 170}, {1000, 170}), GameTitle, GameTitleSize,
                  Gold);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Tagline", {0, 340}, {1000, 70}),
                  "LIVE BINGO WITH REAL HOSTS", 44, Soft, Engine::FontStyle::Normal);
    Engine::RectTransform& balls = Kit::PlaceFromTop(canvas, "GRP_Balls", {0, 450}, {900, 160});
    const int numbers[] = {3, 19, 41, 58, 72};
    // The count must match the list of numbers above.
    for (int index = 0; index < 5; ++index) {
        // Balls of 160 stand 180 apart, at 10, 190, 370, 550 and 730. The last ends at 890, so the
        // row of 900 keeps a margin of 10 on either side.
        Engine::RectTransform& ball =
            PlaceFromTopLeft(balls.Object(), "Ball" + std::to_string(numbers[index]),
                             {10.0f + 180.0f * static_cast<float>(index), 0}, {160, 160});
        // The balls are decoration and must not catch taps.
        Kit::AddImage(ball, Engine::DrawnSprites::Ball(numbers[index]), Color::White(),
                      Engine::ImageType::Simple)
            .SetRaycastTarget(false);
    }
}

void AddLogInScreen(Engine::SceneObject& canvas, LogInView& view) {
    Engine::RectTransform& screen = Stretch(canvas, "GRP_LogInScreen");
    view._logInScreen = &screen.Object();
    Engine::RectTransform& panel = Kit::PlaceFromTop(screen.Object(), "IMG_Panel", {0, 700}, {900, 900});
    Kit::AddImage(panel, "UI/Panel", Panel);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Heading", {0, 50}, {800, 80}), "WELCOME!", 64,
                  Color::White());
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Prompt", {0, 130}, {800, 60}),
                  "Play now, or pick up where you left off", 38, Soft, Engine::FontStyle::Normal);

    // Both sets of log-in buttons live in this one group, so the view can show or hide them
    // together, and it swaps the sets button by button.
    Engine::RectTransform& buttons = Stretch(panel.Object(), "GRP_TwoScreensLogInButtons");
    view._twoScreensLogInButtons = &buttons.Object();
    Engine::SceneObject& group = buttons.Object();
    // These two take 240 to 380 and 420 to 560, which leaves a gap of 40.
    view._newPlayerButton =
        &AddButton(group, "BTN_NewPlayer", {0, 240}, {ButtonWidth, ButtonHeight}, "NEW PLAYER", Green, 60);
    view._returningPlayerButton = &AddButton(group, "BTN_ReturningPlayer", {0, 420},
                                             {ButtonWidth, ButtonHeight}, "RETURNING PLAYER", Blue, 56);
    // The second set has lower buttons, 120 high at steps of 150, which leaves gaps of 30. It uses
    // the same space as the first set, so the two must not be shown together.
    view._facebookButton = &AddButton(group, "BTN_Facebook", {0, 220}, {ButtonWidth, 120},
                                      "CONTINUE WITH FACEBOOK", Facebook, 42);
    view._googleLogInButton = &AddButton(group, "BTN_Google", {0, 370}, {ButtonWidth, 120},
                                         "CONTINUE WITH GOOGLE", Color::White(), 42, Ink);
    view._guestButton =
        &AddButton(group, "BTN_Guest", {0, 520}, {ButtonWidth, 120}, "PLAY AS GUEST", Purple, 46);
    view._appleSignInButton = &AddButton(group, "BTN_Apple", {0, 670}, {ButtonWidth, 120},
                                         "SIGN IN WITH APPLE", Color::FromBytes(20, 20, 24), 46);
    // The list needs no null check, as all four references were set just above.
    for (Engine::Button* hidden : {view._facebookButton.Get(), view._googleLogInButton.Get(),
                                   view._guestButton.Get(), view._appleSignInButton.Get()}) {
        hidden->Object().SetActive(false);
    }

    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_RefCode", {0, 660}, {800, 50}),
                  "Got a referral code?", 36, Soft, Engine::FontStyle::Normal);
    // A child of the panel and not of the button group, so the one field serves both sets of
    // buttons. It ends at 840, inside the panel's 900.
    view._refCodeInputField =
        &AddTextField(panel.Object(), "INP_RefCode", {0, 720}, {640, 120}, "Referral code (optional)", 44);
    view._refCodeInputField->SetCharacterLimit(10);

    // The panel ends at 1600, so the link stands 120 below it, outside the frame.
    Engine::RectTransform& privacy =
        Kit::PlaceFromTop(screen.Object(), "BTN_PrivacyPolicy", {0, 1720}, {600, 90});
    Engine::Label& privacyLabel =
        Kit::AddLabel(privacy, "Privacy Policy", 40, Gold, Engine::FontStyle::Normal);
    // The link has no picture behind it, so its text has to catch the taps; without this the
    // button would get none.
    privacyLabel.SetRaycastTarget(true);
    auto& privacyButton = privacy.Object().AddComponent<Engine::Button>();
    privacyButton.SetTargetGraphic(&privacyLabel);
    view._privacyPolicyButton = &privacyButton;
}

void AddAgeScreen(Engine::SceneObject& canvas, LogInView& view) {
    Engine::RectTransform& screen = Stretch(canvas, "GRP_AgeValidation");
    view._ageValidation = &screen.Object();
    Engine::RectTransform& panel = Kit::PlaceFromTop(screen.Object(), "IMG_Panel", {0, 700}, {900, 1000});
    Kit::AddImage(panel, "UI/Panel", Panel);
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Heading", {0, 50}, {800, 80}), "HOW OLD ARE YOU?",
                  60, Color::White());
    Kit::AddLabel(Kit::PlaceFromTop(panel.Object(), "TMP_Prompt", {0, 130}, {800, 60}),
                  "Turn the wheel to your age", 38, Soft, Engine::FontStyle::Normal);

    // Five slots of 110 make a wheel 550 high. It starts at 220 and ends at 770, and the submit
    // button follows at 820, so more or higher slots mean moving the button.
    const float wheelHeight = AgeSlots * AgeSlotHeight;
    Engine::RectTransform& wheel =
        Kit::PlaceFromTop(panel.Object(), "GRP_AgeWheel", {0, 220}, {420, wheelHeight});
    Kit::AddImage(wheel, "UI/Panel", Color(0, 0, 0, 0.25f));
    // One slot high and centred, the band marks the place of the chosen entry. It catches no taps,
    // which leaves dragging to the wheel's own picture.
    Engine::RectTransform& band = Kit::Centred(wheel.Object(), "IMG_Selection", {420, AgeSlotHeight});
    Kit::AddImage(band, "UI/Panel", Gold).SetRaycastTarget(false);
    auto& picker = wheel.Object().AddComponent<Framework::WheelPicker>();
    picker._itemHeight = AgeSlotHeight;
    for (int slot = 0; slot < AgeSlots; ++slot) {
        // The slots are all created on the same centre; setting them apart is left to the picker.
        Engine::RectTransform& item =
            Kit::Centred(wheel.Object(), "Age" + std::to_string(slot), {400, AgeSlotHeight});
        // With five slots, 5 / 2 gives slot 2, with two slots on either side. An even count would
        // have no true middle. This slot gets larger, dark text to read well on the gold band.
        const bool middle = slot == AgeSlots / 2;
        auto& age = item.Object().AddComponent<AgePickerItem>();
        // The text starts empty, because the item writes it when it is filled with an index.
        age._ageText = &Kit::AddLabel(item, "", middle ? 76 : 56, middle ? Ink : Soft);
        picker._items.emplace_back(&age);
    }
    view._agePicker = &picker;
    view._submitAgeButton = &AddButton(panel.Object(), "BTN_SubmitAge", {0, 820}, {ButtonWidth, ButtonHeight},
                                       "SUBMIT", Green, 60);
}

void AddGuestPopUp(Engine::SceneObject& canvas, LogInView& view) {
    const PopUpFrame frame = AddPopUpFrame(canvas, "GuestLogInPopUp", "WELCOME!", {900, 760});
    Engine::SceneObject& panel = *frame.panel;
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Description", {0, 230}, {780, 70}), "You are playing as", 46,
                  Ink, Engine::FontStyle::Normal);
    // Left empty here, as the pop-up writes the player's name when it opens.
    Engine::Label& name =
        Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_GuestName", {0, 320}, {840, 100}), "", 64, Purple);
    // Keeps a long name on one line, clear of the hint below.
    name.SetWordWrapping(false);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Hint", {0, 440}, {780, 90}),
                  "You can change your name later in your profile", 34, Ink, Engine::FontStyle::Normal);
    Engine::Button& confirm = AddButton(panel, "BTN_Confirm", {0, 560}, {520, 140}, "LET'S PLAY!", Green, 56);

    MakePopUpAnimated(*frame.root);
    // The pop-up's part goes on the frame's root. Its confirm and close buttons are handed to
    // inherited references, and the view learns of closing through the pop-up and not from the
    // buttons.
    auto& popUp = frame.root->AddComponent<GuestLogInPopupView>();
    popUp._guestNameText = &name;
    popUp._confirmButton = &confirm;
    popUp._closeButton = frame.closeButton;
    view._guestLogInPopUp = &popUp;
}

}  // namespace

LogInView& BuildLogInScreen(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("LogInCanvas").Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    return BuildLogInScreen(canvas);
}

LogInView& BuildLogInScreen(Engine::SceneObject& canvas) {
    Engine::RectTransform& root = Stretch(canvas, "LogInScreen");
    // Built inactive, so that the view's creation step finds its parts set.
    root.Object().SetActive(false);
    root.Object().AddComponent<Engine::Image>().SetColor(Background);
    auto& view = root.Object().AddComponent<LogInView>();
    AddTitle(root.Object());
    AddLogInScreen(root.Object(), view);
    AddAgeScreen(root.Object(), view);
    AddGuestPopUp(root.Object(), view);
    // This starts the view's creation step, which hides the log-in and age screens until the model
    // asks for one of them.
    root.Object().SetActive(true);
    return view;
}

}  // namespace Tovak::Application::Views
