/*
 * Builds the code-entry pop-up, the invitee greeting and the top bar's code icon as object trees,
 * and wires the created widgets into the fields of their views. Both pop-ups follow one path: a
 * template is created, its view is added to the root, a frame supplies the panel, and the panel is
 * filled from the top down. The views get direct pointers to the widgets, so a widget that is
 * replaced here must also be assigned again. Registration gives the catalog factories rather than
 * finished templates.
 */
#include "social/views/codes/CodePopUpTemplates.h"

#include <string>

#include "framework/popups/PopUpTextView.h"
#include "framework/ui/ViewKit.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "social/contracts/popups/SocialPopUpAddresses.h"
#include "social/views/codes/ReferralCodeButtonView.h"
#include "social/views/codes/ReferralCodePopUpView.h"
#include "social/views/hud/SocialHudTemplates.h"
#include "social/views/popups/ReferralFriendInviteePopupView.h"
#include "social/views/popups/SocialPopUpKit.h"

namespace Tovak::Application::Views::CodePopUpTemplates {
namespace {

namespace Kit = Framework::ViewKit;
namespace Palette = Kit::Palette;
using Engine::Color;
using Engine::RectTransform;
using Engine::SceneObject;
using SocialPopUpKit::Button;
using SocialPopUpKit::Frame;
using SocialPopUpKit::Text;

// One button of the greeting's log-in row. Only the horizontal offset and colour vary; the shared
// 250 by 100 size is what the row's spacing relies on.
Engine::Button& LogInButton(SceneObject& parent, std::string name, std::string caption, float x,
                            Color color) {
    return Button(parent, std::move(name), std::move(caption), {x, 0}, {250, 100}, color);
}

}  // namespace

std::shared_ptr<Engine::SceneTemplate> BuildReferralCodePopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("ReferralCodePopUp");
    // The view must exist before the frame is built, because Frame takes it as an argument.
    auto& view = popUp->Root().AddComponent<ReferralCodePopUpView>();
    SceneObject& panel = Frame(*popUp, {900, 800}, "ENTER CODE", view);
    RectTransform& badge = Kit::PlaceFromTop(panel, "IMG_Ticket", {0, 170}, {150, 150});
    Kit::AddImage(badge, "Icons/Ticket", Color::White(), Engine::ImageType::Simple);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Description", {0, 340}, {780, 110}),
                  "Got a code from a friend or an offer? Type it in for your reward.", 40, Color::White());
    view._inputCode = &SocialPopUpKit::TextField(panel, "INP_Code", {0, 470}, {640, 130}, "Your code", 56);
    // The field takes 2 characters more than the longest valid code, 12 against 10, so an overlong
    // code can still be entered and be refused by the length check in Submit instead of being cut
    // to a valid length.
    view._inputCode->SetCharacterLimit(ReferralCodePopUpView::MaxCodeLength + 2);
    // Offsets are measured from the panel's top: the field ends at 470 + 130 = 600, the button
    // starts 40 below it and ends at 760, inside the panel's 800.
    view._submitButton = &Button(panel, "BTN_Submit", "SUBMIT", {0, 640}, {420, 120}, Palette::Green);
    return popUp;
}

std::shared_ptr<Engine::SceneTemplate> BuildFriendInviteePopUp() {
    auto popUp = Engine::SceneTemplate::Create<RectTransform>("FriendInviteePopUp");
    auto& view = popUp->Root().AddComponent<ReferralFriendInviteePopupView>();
    SceneObject& panel = Frame(*popUp, {900, 1000}, "WELCOME!", view);
    RectTransform& avatar = Kit::PlaceFromTop(panel, "GRP_Avatar", {0, 180}, {260, 260});
    Kit::AddImage(avatar, "UI/Circle", Palette::Gold, Engine::ImageType::Simple);
    // The face is 230 wide inside a 260 disc, which leaves a border of 15 on each side. The ring
    // is added after the face and has the disc's full size, so it frames the picture.
    RectTransform& face = Kit::Centred(avatar.Object(), "IMG_InviterAvatar", {230, 230});
    view._inviterAvatar = &Kit::AddImage(face, "Icons/Smile", Palette::Purple, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(avatar.Object(), "IMG_Ring", {260, 260}), "UI/Ring", Palette::Pink,
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    RectTransform& name = Kit::PlaceFromTop(panel, "TMP_InviterName", {0, 470}, {760, 80});
    // The name starts empty, and the view keeps the label so that it can be filled in later.
    view._inviterName = &Text(name, "", 60, Palette::Gold);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_Description", {0, 560}, {760, 120}),
                  "invited you to play! Enjoy your welcome gift and win together.", 40, Color::White());

    Engine::Button& play = Button(panel, "BTN_General", "LET'S PLAY", {0, 800}, {460, 124}, Palette::Green);
    // One button fills both roles, so the two fields must keep pointing at the same object unless
    // a second button is added.
    view._generalButton = &play;
    view._confirmButton = &play;
    // The log-in row starts at the same height as the play button, 800, so the two would overlap
    // if both were shown; the row therefore starts inactive. Its buttons are 250 wide with centres
    // 280 apart, which leaves gaps of 30 and takes 810 of the group's 820.
    RectTransform& logIns = Kit::PlaceFromTop(panel, "GRP_LoginButtons", {0, 800}, {820, 110});
    view._facebookButton = &LogInButton(logIns.Object(), "BTN_Facebook", "FACEBOOK", -280, Palette::Blue);
    view._googleButton = &LogInButton(logIns.Object(), "BTN_Google", "GOOGLE", 0, Palette::Pink);
    view._appleButton = &LogInButton(logIns.Object(), "BTN_Apple", "APPLE", 280, Palette::Ink);
    logIns.Object().SetActive(false);
    view._loginButtons = &logIns.Object();
    return popUp;
}

ReferralCodeButtonView& BuildReferralCodeButton(SceneObject& holder) {
    // Below the friends icon.
    RectTransform& icon =
        Kit::PlaceFromTop(holder, "BTN_ReferralCode", {0, SocialHudTemplates::IconSize + 16},
                          {SocialHudTemplates::IconSize, SocialHudTemplates::IconSize});
    // The disc is kept because it becomes the button's target graphic. The ticket on top of it is
    // no raycast target, so it does not catch presses meant for the disc.
    Engine::Image& disc = Kit::AddImage(icon, "UI/Circle", Palette::Teal, Engine::ImageType::Simple);
    Kit::AddImage(Kit::Centred(icon.Object(), "IMG_Ticket", {64, 64}), "Icons/Ticket", Color::White(),
                  Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    auto& button = icon.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&disc);
    auto& view = icon.Object().AddComponent<ReferralCodeButtonView>();
    view._iconButton = &button;
    view._needToHideInHierarchy = true;
    return view;
}

// Each address is copied into a string for the catalog, and each factory call builds a new
// template, so no tree is shared between calls.
void Add(Engine::AssetCatalog& catalog) {
    namespace Addresses = SocialPopUpAddresses;
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::ReferralPopUp),
                                       [] { return BuildReferralCodePopUp(); });
    catalog.Add<Engine::SceneTemplate>(std::string(Addresses::FriendInviteePopUp),
                                       [] { return BuildFriendInviteePopUp(); });
}

}  // namespace Tovak::Application::Views::CodePopUpTemplates
