/*
 * Builds the side menu in code: the sliding panel with its rows, the about pop-up, the room picker
 * and the notifications confirmation, storing the parts in the fields of the views that use them.
 * BuildMenu fills the root while it is inactive and activates it at the end. The animation clips
 * find their targets by path, so the names GRP_Slide and IMG_Panel must stay the same in
 * SlideController and in BuildMenu. The triggers are named by constants of the views, which ties
 * the controllers to them.
 */
#include "lobby/views/menu/MenuTemplate.h"

#include <memory>
#include <string>

#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/GenericPopUpView.h"
#include "framework/popups/PopUpTextView.h"
#include "lobby/views/hud/PlayerLevelTemplate.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/menu/AboutPopupView.h"
#include "lobby/views/menu/AppVersionView.h"
#include "lobby/views/menu/HostModeRoomPickPopupView.h"
#include "lobby/views/menu/MenuView.h"
#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Application::Views {

namespace {

using namespace LobbyKit;
using Engine::Color;
using Kit::Palette::Blue;
using Kit::Palette::Gold;
using Kit::Palette::Green;
using Kit::Palette::Ink;
using Kit::Palette::Purple;
using Kit::Palette::Soft;

// Over the top bar (40), under the overlay's pop-ups (50).
constexpr int MenuSortingOrder = 45;
// With this width PanelIn is 410 - 540 = -130, so the resting panel spans from -130 - 410 = -540
// to -130 + 410 = 280 about the canvas's centre.
constexpr float PanelWidth = 820;
// The panel's centre from the canvas's centre when it is in, and when it is out at the left.
constexpr float PanelIn = PanelWidth / 2 - 540;
// One full width further left: -130 - 820 = -950. The right edge is then at -540, exactly where
// the left edge rests when the panel is in.
constexpr float PanelOut = PanelIn - PanelWidth;
// Leaves 820 - 740 = 80 of the panel's width, 40 on each side of a centred row.
constexpr float RowWidth = 740;
constexpr float RowHeight = 92;

// The panel slides in from the left on "appear" and out on "disappear"; the backdrop comes and goes with it.
std::shared_ptr<Engine::AnimatorController> SlideController() {
    using Engine::AnimationCurve;
    using Engine::AnimatorConditionMode;
    // An "active" curve switches its object off at 0 and on at 1. Hidden holds the whole slide
    // off, so the backdrop takes no taps while the menu is away.
    auto hidden = std::make_shared<Engine::AnimationClip>("MenuHidden");
    hidden->SetCurve("GRP_Slide", "active", AnimationCurve::Constant(0, 0.25f, 0));
    auto appear = std::make_shared<Engine::AnimationClip>("MenuAppear");
    appear->SetCurve("GRP_Slide", "active", AnimationCurve::Constant(0, 0.25f, 1));
    appear->SetCurve("GRP_Slide/IMG_Panel", "localPosition.x",
                     AnimationCurve::EaseInOut(0, PanelOut, 0.25f, PanelIn));
    auto disappear = std::make_shared<Engine::AnimationClip>("MenuDisappear");
    // The slide stays on during the way out, or the panel would vanish before it had moved; the
    // Hidden state switches it off afterwards.
    disappear->SetCurve("GRP_Slide", "active", AnimationCurve::Constant(0, 0.25f, 1));
    disappear->SetCurve("GRP_Slide/IMG_Panel", "localPosition.x",
                        AnimationCurve::EaseInOut(0, PanelIn, 0.25f, PanelOut));
    auto controller = std::make_shared<Engine::AnimatorController>("Menu");
    const std::string in(MenuView::MenuAppearTriggerName);
    const std::string out(MenuView::MenuDisappearTriggerName);
    controller->AddParameter(in, Engine::AnimatorControllerParameterType::Trigger);
    controller->AddParameter(out, Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Hidden", hidden).AddTransition("Appear").AddCondition(AnimatorConditionMode::If, 0, in);
    auto& shown = layer.AddState("Appear", appear);
    shown.AddTransition("Disappear").AddCondition(AnimatorConditionMode::If, 0, out);
    auto& leaving = layer.AddState("Disappear", disappear);
    // An opening asked for while the panel is still leaving goes straight to Appear, without
    // passing through Hidden.
    leaving.AddTransition("Appear").AddCondition(AnimatorConditionMode::If, 0, in);
    // Exit time counts in clip lengths, so 1 is the end of the 0.25 s clip: Hidden follows by
    // itself, with no trigger.
    leaving.AddTransition("Hidden").SetExitTime(1);
    return controller;
}

// A settings row: its name on the left and a switch on the right.
Engine::Toggle& AddSwitchRow(Engine::SceneObject& list, const char* name, const char* caption,
                             Engine::SceneObject** row = nullptr) {
    // The position is zero because the list's layout group places the row; only the size counts
    // here.
    Engine::RectTransform& rect = Kit::PlaceFromTop(list, name, {0, 0}, {RowWidth, RowHeight});
    Kit::AddImage(rect, "UI/Panel", Color(0, 0, 0, 0.25f));
    Kit::AddLabel(PlaceFromTopLeft(rect.Object(), "TMP_Caption", {36, 0}, {480, RowHeight}), caption, 40,
                  Color::White(), Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    // The switch begins at 740 - 190 = 550 and ends at 700, 40 short of the row's edge; the
    // caption ends at 36 + 480 = 516, clear of it. The top offset of 16 centres it: (92 - 60) / 2.
    Engine::RectTransform& holder =
        PlaceFromTopLeft(rect.Object(), "GRP_Switch", {RowWidth - 190, 16}, {150, 60});
    Engine::Toggle& toggle = AddSwitch(holder.Object(), "TGL_Switch", {150, 60});
    // Handed out only on request, for callers that must cover or keep the whole row and not just
    // its switch.
    if (row != nullptr) {
        *row = &rect.Object();
    }
    return toggle;
}

// A full-width button for a list with a layout group: it is made at position zero and relies on
// the group to stack it.
Engine::Button& AddRow(Engine::SceneObject& list, const char* name, const char* caption, Color color,
                       Color captionColor = Color::White()) {
    return AddButton(list, name, {0, 0}, {RowWidth, RowHeight}, caption, color, 40, captionColor);
}

// Builds the about pop-up under the given object and returns its view with the parts set. The
// pages, the deletion and the copying are wired by the view itself when it starts.
AboutPopupView& AddAbout(Engine::SceneObject& canvas) {
    const PopUpFrame frame = AddPopUpFrame(canvas, "AboutPopUp", "ABOUT", {900, 1080});
    Engine::SceneObject& panel = *frame.panel;
    // The four buttons are 110 high at steps of 140 (230, 370, 510, 650), which leaves 30 between
    // them.
    Engine::Button& site = AddButton(panel, "BTN_Website", {0, 230}, {640, 110}, "OUR WEBSITE", Blue, 44);
    Engine::Button& terms = AddButton(panel, "BTN_Terms", {0, 370}, {640, 110}, "TERMS OF SERVICE", Blue, 44);
    Engine::Button& privacy =
        AddButton(panel, "BTN_Privacy", {0, 510}, {640, 110}, "PRIVACY POLICY", Blue, 44);
    Engine::Button& remove =
        AddButton(panel, "BTN_DeleteAccount", {0, 650}, {640, 110}, "DELETE ACCOUNT", Kit::Palette::Pink, 44);
    Kit::AddLabel(Kit::PlaceFromTop(panel, "TMP_PlayerIdCaption", {0, 800}, {780, 50}),
                  "Your player id (tap to copy)", 34, Ink, Engine::FontStyle::Normal);
    // Wide enough for a 36-character id.
    Engine::RectTransform& idRect = Kit::PlaceFromTop(panel, "BTN_PlayerId", {0, 860}, {820, 90});
    Engine::Image& idFace = Kit::AddImage(idRect, "UI/Panel", Kit::Palette::Cell);
    // Left empty here; the view writes the id when it starts.
    Engine::Label& id = Kit::AddLabel(Kit::Inset(idRect.Object(), "TMP_PlayerId", 20), "", 30, Purple);
    // Keeps the id on one line, so that it cannot break in two inside the 90-high box.
    id.SetWordWrapping(false);
    auto& idButton = idRect.Object().AddComponent<Engine::Button>();
    idButton.SetTargetGraphic(&idFace);
    // The "copied" tooltip pops over the id for a moment on "Play".
    Engine::RectTransform& tooltip = Kit::PlaceFromTop(panel, "GRP_Tooltip", {0, 960}, {260, 70});
    AddPill(tooltip, Green);
    Kit::AddLabel(Kit::Inset(tooltip.Object(), "TMP_Copied", 10), "COPIED!", 34, Color::White());
    // Folded from the start, before the animator has run. Depth stays at 1, since the clips drive
    // only x and y.
    tooltip.SetLocalScale({0, 0, 1});
    auto pop = std::make_shared<Engine::AnimationClip>("TooltipPlay");
    using Engine::Keyframe;
    for (const char* axis : {"x", "y"}) {
        // The empty path means the animator's own object, the tooltip. It grows to 1.1 at 0.15 s,
        // settles at 1 by 0.25 s, holds until 1.2 s and folds to 0 at 1.4 s.
        pop->SetCurve("", std::string("localScale.") + axis,
                      Engine::AnimationCurve({Keyframe(0, 0), Keyframe(0.15f, 1.1f), Keyframe(0.25f, 1),
                                              Keyframe(1.2f, 1), Keyframe(1.4f, 0)}));
    }
    // "Idle" keeps the tooltip folded, also when a slow frame passes the pop's end unsampled.
    auto folded = std::make_shared<Engine::AnimationClip>("TooltipIdle");
    for (const char* axis : {"x", "y"}) {
        folded->SetCurve("", std::string("localScale.") + axis, Engine::AnimationCurve::Constant(0, 0.1f, 0));
    }
    auto tooltipController = std::make_shared<Engine::AnimatorController>("Tooltip");
    tooltipController->AddParameter(std::string(AboutPopupView::Play),
                                    Engine::AnimatorControllerParameterType::Trigger);
    auto& layer = tooltipController->AddLayer("Base Layer");
    layer.AddState("Idle", folded)
        .AddTransition("Play")
        .AddCondition(Engine::AnimatorConditionMode::If, 0, std::string(AboutPopupView::Play));
    // Play falls back to Idle at the clip's end, 1.4 s, and the trigger is heard only in Idle, so
    // a tap during the pop does not restart it midway.
    layer.AddState("Play", pop).AddTransition("Idle").SetExitTime(1);
    auto& tooltipAnimator = tooltip.Object().AddComponent<Engine::Animator>(tooltipController);

    Engine::RectTransform& version = Kit::PlaceFromTop(panel, "TMP_Version", {0, 1030}, {400, 40});
    auto& versionView = version.Object().AddComponent<AppVersionView>();
    // The label sits on the same object as its view, so it goes too when AppVersionView destroys
    // that object at start.
    versionView._textVersion = &Kit::AddLabel(version, "", 28, Soft);

    MakePopUpAnimated(*frame.root);
    auto& view = frame.root->AddComponent<AboutPopupView>();
    view._closeButton = frame.closeButton;
    view._buttonTovakWebsite = &site;
    view._buttonTerms = &terms;
    view._buttonPrivacy = &privacy;
    view._buttonDeleteAccount = &remove;
    view._playerId = &id;
    view._playerIdButton = &idButton;
    view._idTooltipAnimator = &tooltipAnimator;
    return view;
}

// Builds the room picker with an empty list; the view fills it from the placeholder each time it
// opens.
HostModeRoomPickPopupView& AddRoomPicker(Engine::SceneObject& canvas) {
    const PopUpFrame frame = AddPopUpFrame(canvas, "HostModeRoomPickPopUp", "HOST A ROOM", {900, 960});
    Engine::SceneObject& panel = *frame.panel;
    Engine::RectTransform& content = Kit::PlaceFromTop(panel, "GRP_Content", {0, 210}, {760, 720});
    auto& layout = content.Object().AddComponent<Engine::VerticalLayoutGroup>();
    // A room button takes 120 + 24 = 144 of height, so five of them need 5 * 144 - 24 = 696 and
    // fit in the content's 720.
    layout.SetSpacing(24);
    // With control and forced expansion off, the group only positions the buttons and they keep
    // their own 700 by 120.
    layout.SetChildControlHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildAlignment(Engine::TextAnchor::UpperCenter);
    Engine::Button& placeholder = AddButton(content.Object(), "BTN_Room", {0, 0}, {700, 120}, "", Green, 48);
    // Must stay inactive, or an uncaptioned button would show above the rooms; the view activates
    // the clones, not this one.
    placeholder.Object().SetActive(false);

    MakePopUpAnimated(*frame.root);
    auto& view = frame.root->AddComponent<HostModeRoomPickPopupView>();
    view._closeButton = frame.closeButton;
    view._placeholderButton = &placeholder;
    view.content = &content.Object();
    return view;
}

Framework::GenericPopUpView& AddNotificationsConfirmation(Engine::SceneObject& canvas) {
    // Built on the first call and kept for the life of the program, so menus built later copy the
    // same template.
    static const std::shared_ptr<Engine::SceneTemplate> popUp = Framework::BuildGenericPopUpTemplate();
    Engine::SceneObject& copy = Engine::Instantiate(popUp->Root(), canvas);
    // Folded to nothing until the pop-up is opened.
    copy.Transform().SetLocalScale({0, 0, 1});
    // Used unchecked, here and in the return: the template's root must carry both the text view
    // and the pop-up view. The texts go to the copy, so the shared template keeps its own.
    auto* texts = copy.GetComponent<Framework::PopUpTextView>();
    texts->SetTitle("NOTIFICATIONS");
    texts->SetDescription("Turn notifications off? You may miss free credits and your hosts going live.");
    texts->SetConfirmButtonText("TURN OFF");
    return *copy.GetComponent<Framework::GenericPopUpView>();
}

}  // namespace

// Gives the menu a canvas of its own, with its sorting order and scaler. The other overload builds
// into a canvas whose order and scaling are the caller's concern.
MenuView& BuildMenu(Engine::Scene& scene) {
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("MenuCanvas").Object();
    canvas.AddComponent<Engine::Canvas>().SetSortingOrder(MenuSortingOrder);
    canvas.AddComponent<Engine::CanvasScaler>();
    return BuildMenu(canvas);
}

MenuView& BuildMenu(Engine::SceneObject& canvas) {
    Engine::RectTransform& holder = Stretch(canvas, "SideMenu");
    Engine::SceneObject& root = holder.Object();
    // Built inactive, so that the views' creation steps find their parts set.
    root.SetActive(false);
    auto& menu = root.AddComponent<MenuView>();

    Engine::RectTransform& slider = Stretch(root, "GRP_Slide");
    // Made before the panel and so drawn behind it: a tap on the panel stays there, and one beside
    // it reaches the backdrop and closes the menu.
    Engine::Image& backdrop = Fill(slider.Object(), "BTN_Backdrop", Dim);
    auto& backdropButton = backdrop.Object().AddComponent<Engine::Button>();
    backdropButton.SetTargetGraphic(&backdrop);
    Engine::RectTransform& panel = PlaceFromTopLeft(slider.Object(), "IMG_Panel", {0, 0}, {PanelWidth, 1920});
    // Replaces the top-left placement: centred across and stretched from bottom to top, so x
    // counts from the canvas's centre, as PanelIn and PanelOut do.
    panel.SetAnchors({0.5f, 0}, {0.5f, 1});
    panel.SetPivot({0.5f, 0.5f});
    panel.SetAnchoredPosition({PanelIn, 0});
    // On a stretched axis the size is a difference from the parent's, so 0 means full height and
    // the 1920 given above no longer matters.
    panel.SetSizeDelta({PanelWidth, 0});
    panel.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Panel);
    Engine::SceneObject& body = panel.Object();

    Engine::Button& close = AddIconButton(body, "BTN_Close", "Icons/Close", Kit::Palette::Pink, 90);
    // The cast relies on the icon button having a RectTransform, as UI objects here do.
    auto& closeRect = static_cast<Engine::RectTransform&>(close.GetTransform());
    closeRect.SetAnchors({1, 1}, {1, 1});
    closeRect.SetAnchoredPosition({-70, -80});
    menu._menuCloseButtons = {&close, &backdropButton};

    Engine::SceneObject& levelObject =
        PlaceFromTopLeft(body, "GRP_PlayerLevel", {40, 40}, {256, 120}).Object();
    PlayerLevelView& level = BuildPlayerLevelView(levelObject, Kit::Palette::Panel);
    menu._playerLevel = &level;
    menu._playerAvatar = level._avatar;
    auto& profile = levelObject.AddComponent<Engine::Button>();
    // The level view must be built before this, because the button borrows an image found beneath
    // it as its target graphic.
    profile.SetTargetGraphic(levelObject.GetComponentInChildren<Engine::Image>());
    menu._playerProfileButton = &profile;
    Engine::Label& greeting =
        Kit::AddLabel(PlaceFromTopLeft(body, "TMP_PlayerName", {40, 176}, {620, 70}), "", 44, Color::White(),
                      Engine::FontStyle::Bold, Engine::TextAlignment::Left);
    greeting.SetWordWrapping(false);
    menu._playerName = &greeting;
    // The level view ends at 40 + 256 = 296, so the badge starts 20 to its right.
    Engine::RectTransform& verified = PlaceFromTopLeft(body, "IMG_Verified", {316, 56}, {180, 56});
    AddPill(verified, Blue);
    Kit::AddLabel(Kit::Inset(verified.Object(), "TMP_Verified", 10), "VERIFIED", 28, Color::White());
    menu._playerVerifiedView = &verified.Object();

    // Starts below the name, which ends at 176 + 70 = 246, and reaches down to 270 + 1620 = 1890.
    Engine::RectTransform& list = Kit::PlaceFromTop(body, "GRP_Controls", {0, 270}, {RowWidth, 1620});
    auto& layout = list.Object().AddComponent<Engine::VerticalLayoutGroup>();
    // Each row takes 92 + 12 = 104, so 15 rows need 15 * 104 - 12 = 1548 and fit in the list's
    // 1620.
    layout.SetSpacing(12);
    layout.SetChildControlHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildForceExpandWidth(false);
    Engine::SceneObject& rows = list.Object();
    // The layout group stacks its children in the order they were added, so the order of these
    // calls is the order on screen.
    menu._toggleMusic = &AddSwitchRow(rows, "ROW_Music", "MUSIC");
    menu._toggleSound = &AddSwitchRow(rows, "ROW_Sound", "SOUND");
    menu._toggleVoice = &AddSwitchRow(rows, "ROW_Voice", "VOICE");
    Engine::SceneObject* notificationsRow = nullptr;
    menu._toggleNotifications = &AddSwitchRow(rows, "ROW_Notifications", "NOTIFICATIONS", &notificationsRow);
    // The whole row takes the taps; the switch only shows the state.
    Engine::Image& notificationsArea = Fill(*notificationsRow, "BTN_Notifications", Color::Clear());
    // The clear image lies over the switch because it was added after it, and it gives the button
    // an area to be tapped though nothing is drawn.
    auto& notificationsButton = notificationsArea.Object().AddComponent<Engine::Button>();
    notificationsButton.SetTargetGraphic(&notificationsArea);
    menu._buttonNotifications = &notificationsButton;
    Engine::SceneObject* hideGiftsRow = nullptr;
    menu._toggleHideGifts = &AddSwitchRow(rows, "ROW_HideGifts", "HIDE GIFTS", &hideGiftsRow);
    // The row is kept beside its toggle, so that caption and switch can be shown or hidden
    // together.
    menu._hideGifts = hideGiftsRow;

    menu._backToLobbyButton = &AddRow(rows, "BTN_BackToLobby", "BACK TO LOBBY", Gold, Ink);
    // Both halves of each log-in and log-out pair are built, and no row is switched off here.
    menu._facebookLoginButton = &AddRow(rows, "BTN_FacebookLogIn", "CONNECT FACEBOOK", Facebook);
    menu._facebookLogOutButton = &AddRow(rows, "BTN_FacebookLogOut", "LOG OUT OF FACEBOOK", Facebook);
    menu._googleLogInButton = &AddRow(rows, "BTN_GoogleLogIn", "CONNECT GOOGLE", Color::White(), Ink);
    menu._googleLogOutButton = &AddRow(rows, "BTN_GoogleLogOut", "LOG OUT OF GOOGLE", Color::White(), Ink);
    menu._appleSignInButton =
        &AddRow(rows, "BTN_AppleSignIn", "SIGN IN WITH APPLE", Color::FromBytes(20, 20, 24));
    menu._appleLogOutButton =
        &AddRow(rows, "BTN_AppleLogOut", "LOG OUT OF APPLE", Color::FromBytes(20, 20, 24));
    menu._inviteFriendButton = &AddRow(rows, "BTN_InviteFriend", "INVITE FRIENDS", Kit::Palette::Teal);
    menu._friendsButton = &AddRow(rows, "BTN_Friends", "FRIENDS", Kit::Palette::Teal);
    menu._referralCodeButton = &AddRow(rows, "BTN_ReferralCode", "ENTER A REFERRAL CODE", Kit::Palette::Teal);
    menu._emailShareButton = &AddRow(rows, "BTN_EmailShare", "SHARE YOUR E-MAIL", Kit::Palette::Teal);
    menu._aboutButton = &AddRow(rows, "BTN_About", "ABOUT", Purple);
    menu._buttonContactUs = &AddRow(rows, "BTN_ContactUs", "CONTACT US", Purple);
    menu._restorePurchases = &AddRow(rows, "BTN_RestorePurchases", "RESTORE PURCHASES", Purple);
    menu._buttonHostGameMode = &AddRow(rows, "BTN_HostGameMode", "HOST A ROOM", Kit::Palette::Pink);
    menu._buttonNormalMode = &AddRow(rows, "BTN_NormalMode", "BACK TO NORMAL MODE", Kit::Palette::Pink);
    menu._buttonShareAgoraLog = &AddRow(rows, "BTN_ShareAgoraLog", "SHARE THE VIDEO LOG", Kit::Palette::Pink);

    // The profile pop-up over the menu, made from its address the first time it opens.
    Engine::RectTransform& profileRect = Stretch(root, "PlayerProfile");
    profileRect.Object().SetActive(false);
    menu._playerProfileView = &profileRect.Object().AddComponent<PlayerProfileView>();

    // The pop-ups hang from the root and not from the slide, so they neither move with the panel
    // nor go off with it in Hidden. Added after the slide, they are drawn over it.
    menu._aboutPopupView = &AddAbout(root);
    menu._hostModeRoomPickPopup = &AddRoomPicker(root);
    menu._notificationsPopup = &AddNotificationsConfirmation(root);

    // Sits on the root because the clips' paths start at GRP_Slide, its direct child.
    menu._viewAnimator = &root.AddComponent<Engine::Animator>(SlideController());
    // Off before the root goes on, so that the open panel is not seen before the Hidden state
    // takes hold.
    slider.Object().SetActive(false);
    root.SetActive(true);
    return menu;
}

}  // namespace Tovak::Application::Views
