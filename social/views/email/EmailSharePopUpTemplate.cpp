/*
 * Builds the pop-up as a scene template: a root that carries the view, a common frame, and two
 * groups laid over the same rectangle, one for the address and one for the code. The builders
 * store pointers to the widgets in the view's public fields, which is how the view reaches them
 * later. The address group is left active and the code group inactive; after that the view
 * switches between them. Add registers a factory for the template in the catalog.
 */
#include "social/views/email/EmailSharePopUpTemplate.h"

#include <string>
#include <utility>

#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "onboarding/contracts/popups/OnboardingPopUpAddresses.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "social/views/email/EmailSharePopupView.h"
#include "social/views/popups/SocialPopUpKit.h"

namespace Tovak::Application::Views::EmailSharePopUpTemplate {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using SocialPopUpKit::Button;
using SocialPopUpKit::Frame;
using SocialPopUpKit::Text;
using SocialPopUpKit::TextField;

constexpr float Width = 900;
// Both groups start 160 below the panel's top and are Height - 170 = 990 high, so they end at
// 1150, 10 short of the panel's end.
constexpr float Height = 1160;

// A faint plate with a gold caption, used for the two links. The plate's image is the target
// graphic, so the button's states show on the plate and not on the caption.
Engine::Button& LinkButton(SceneObject& parent, std::string name, std::string caption, Engine::Vector2 at) {
    RectTransform& rect = Kit::PlaceFromTop(parent, std::move(name), at, {300, 70});
    Engine::Image& face = Kit::AddImage(rect, "UI/Button", Color(1, 1, 1, 0.12f));
    Text(Kit::Inset(rect.Object(), "TMP_Caption", 10), std::move(caption), 34, Palette::Gold);
    auto& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

void BuildEmailPanel(SceneObject& panel, EmailSharePopupView& view) {
    RectTransform& group = Kit::PlaceFromTop(panel, "GRP_EmailShare", {0, 160}, {Width, Height - 170});
    Kit::AddImage(Kit::PlaceFromTop(group.Object(), "IMG_Mail", {0, 20}, {150, 150}), "Icons/Mail",
                  Palette::Gold, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(group.Object(), "TMP_Description", {0, 190}, {780, 110}),
                  "Share your e-mail address and get news, offers and a reward!", 40, Color::White());
    view._emailInputField =
        &TextField(group.Object(), "INP_Email", {0, 330}, {760, 120}, "your@email.com", 38);

    // The box is the toggle's own image and the mark a smaller child, 60 in 80, so the box stays
    // visible while the mark is off.
    RectTransform& toggleRect = Kit::PlaceFromTop(group.Object(), "TGL_Policy", {-330, 490}, {80, 80});
    Engine::Image& box = Kit::AddImage(toggleRect, "UI/Panel", Color::White());
    RectTransform& check = Kit::Centred(toggleRect.Object(), "IMG_Check", {60, 60});
    Engine::Image& checkImage =
        Kit::AddImage(check, "Icons/Check", Palette::Green, Engine::ImageType::Simple);
    // The mark lies over the box and takes no pointer hits, so a press there lands on the box.
    checkImage.SetRaycastTarget(false);
    auto& toggle = toggleRect.Object().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(&box);
    toggle.SetGraphic(&checkImage);
    // Acceptance starts unticked, set without raising the change event. The view reads the toggle
    // itself when it starts, so it does not depend on that event.
    toggle.SetIsOnWithoutNotify(false);
    view._policyToggle = &toggle;
    Kit::AddLabel(Kit::PlaceFromTop(group.Object(), "TMP_Policy", {50, 480}, {620, 100}),
                  "I accept the Terms of Service and the Privacy Policy", 34, Palette::Soft,
                  Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // The two links are 340 apart and 300 wide, which leaves 40 between them.
    view._termsOfServiceButton = &LinkButton(group.Object(), "BTN_Terms", "TERMS", {-170, 610});
    view._privacyPolicyButton = &LinkButton(group.Object(), "BTN_Privacy", "PRIVACY", {170, 610});
    view._sendEmailButton =
        &Button(group.Object(), "BTN_Send", "SEND CODE", {0, 760}, {480, 124}, Palette::Green);
    view._emailSharePanel = &group.Object();
}

void BuildCodePanel(SceneObject& panel, EmailSharePopupView& view) {
    // The same envelope heads the code step, so that both steps fill the one frame alike.
    RectTransform& group = Kit::PlaceFromTop(panel, "GRP_CodeConfirm", {0, 160}, {Width, Height - 170});
    Kit::AddImage(Kit::PlaceFromTop(group.Object(), "IMG_Mail", {0, 20}, {150, 150}), "Icons/Mail",
                  Palette::Gold, Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(group.Object(), "TMP_Sent", {0, 200}, {780, 60}),
                  "We sent a six-digit code to", 40, Color::White());
    // Blank for now; the view writes the address here when it sends it.
    view._userEmailText =
        &Text(Kit::PlaceFromTop(group.Object(), "TMP_UserEmail", {0, 265}, {780, 70}), "", 44, Palette::Gold);
    view._codeInputField = &TextField(group.Object(), "INP_Code", {0, 370}, {520, 140}, "000000", 70);
    // ParseCode tests the length against the same constant, so the field's limit and the check
    // change together.
    view._codeInputField->SetCharacterLimit(EmailSharePopupView::CodeLength);
    // ParseCode still checks each character for itself and does not rely on this setting.
    view._codeInputField->SetContentType(Engine::InputContentType::IntegerNumber);
    Engine::Label& wrong = Text(Kit::PlaceFromTop(group.Object(), "TMP_WrongCode", {0, 540}, {700, 60}),
                                "Wrong code, try again", 38, Color::FromBytes(0xFF, 0x6E, 0x6E));
    // The same tint as above, as 0x6E / 255 is about 0.43, but with alpha 0: the text stays unseen
    // until the view fades it in.
    wrong.SetColor(Color(1.0f, 0.43f, 0.43f, 0));
    view._wrongCodeText = &wrong;
    view._confirmCodeButton =
        &Button(group.Object(), "BTN_Confirm", "CONFIRM", {0, 630}, {480, 124}, Palette::Green);
    // The countdown's line, and in its place once it ends the button that asks for a new code.
    view._resendCodeText = &Text(Kit::PlaceFromTop(group.Object(), "TMP_Resend", {0, 825}, {700, 60}),
                                 "Resend code in 180 s", 38, Palette::Soft);
    // At 800 to 910 from the top it covers the countdown's line, which takes 825 to 885.
    view._resendCodeButton =
        &Button(group.Object(), "BTN_Resend", "RESEND CODE", {0, 800}, {480, 110}, Palette::Purple);
    view._resendCodeButton->Object().SetActive(false);
    group.Object().SetActive(false);
    view._codeConfirmPanel = &group.Object();
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> Build() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("EmailSharePopUp");
    auto& view = popUp->Root().AddComponent<EmailSharePopupView>();
    // Frame takes the view as an argument, so the view has to be on the root before this call.
    SceneObject& panel = Frame(*popUp, {Width, Height}, "VERIFY E-MAIL", view);
    BuildEmailPanel(panel, view);
    BuildCodePanel(panel, view);
    return popUp;
}

void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(std::string(OnboardingPopUpAddresses::EmailSharePopUp),
                                       [] { return Build(); });
}

}  // namespace Tovak::Application::Views::EmailSharePopUpTemplate
