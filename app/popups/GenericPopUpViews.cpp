/*
 * Describes each kind of pop-up as a look and stores the template built from it in the matching
 * public field of the service. The helpers take a look by value and return the changed copy, so
 * they can be nested. Looks with empty texts get theirs from the service's fill when the pop-up is
 * shown, and buttons or timers chosen here must match what that fill sets.
 */
#include "app/popups/GenericPopUpViews.h"

#include <map>
#include <memory>

#include "app/popups/GenericPopUpLayout.h"
#include "app/popups/GenericPopUpService.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/ui/ViewKit.h"

namespace Tovak::Application {
namespace {

using Framework::SystemIcon;

// Purple is the usual header; orange marks maintenance, and red marks a blocked account and
// account deletion, where it also colours the confirming button.
constexpr Engine::Color Purple = Engine::Color::FromBytes(74, 35, 128);
constexpr Engine::Color Orange = Engine::Color::FromBytes(239, 108, 0);
constexpr Engine::Color Red = Engine::Color::FromBytes(198, 40, 40);

// The drawn system icons (a glyph on a coloured disc), by icon.
std::map<SystemIcon, std::shared_ptr<Engine::Sprite>> SystemIcons() {
    std::map<SystemIcon, std::shared_ptr<Engine::Sprite>> icons;
    const std::shared_ptr<Framework::SystemIconCollection> drawn =
        Framework::DefaultAssetCollections::BuildSystemIcons();
    for (const Framework::SystemIconEntry& entry : drawn->entries) {
        // If an icon is listed twice, the later entry wins.
        icons[entry.SystemIcon] = entry.Icon;
    }
    return icons;
}

GenericPopUpLook Look(std::string name, Engine::Color header, std::string title, std::string description) {
    return BasicGenericPopUpLook(std::move(name), header, std::move(title), std::move(description));
}

// Replaces the default single closing button by two. The closing text comes first, as in "NO",
// "YES": the left button closes and the right one confirms.
GenericPopUpLook WithButtons(GenericPopUpLook look, std::string closeText, std::string confirmText) {
    look.buttons = PopUpButtons::CloseAndConfirm;
    look.closeText = std::move(closeText);
    look.confirmText = std::move(confirmText);
    return look;
}

GenericPopUpLook WithIcon(GenericPopUpLook look, std::shared_ptr<Engine::Sprite> icon) {
    look.icon = std::move(icon);
    return look;
}

}  // namespace

// Has to run before the service shows anything, since its template fields are empty until then. A
// missing icon makes the map's at() throw, which leaves the fields after that point unset.
void BuildGenericPopUpViews(GenericPopUpService& service) {
    const auto icons = SystemIcons();

    service._infoPopUpView =
        BuildGenericPopUpView(WithIcon(Look("InfoPopUp", Purple, "", ""), icons.at(SystemIcon::Icon)));

    // No icon is given because the service picks one for each error as it is requested.
    GenericPopUpLook error = Look("ErrorPopUp", Purple, "Error", "Something went wrong.");
    // A confirming button, not a closing one, because the service attaches the optional support
    // action to confirm.
    error.buttons = PopUpButtons::WideConfirm;
    // 120 units more than the default 260, and the panel grows by the same room.
    error.descriptionHeight = 380;
    service._errorPopupView = BuildGenericPopUpView(error);

    // "OK" closes, while "CONTACT US" is the confirming button, to which the service attaches
    // opening support.
    service._logInFailPopupView = BuildGenericPopUpView(WithButtons(
        WithIcon(
            Look("LogInFailPopUp", Purple, "LOG IN FAILED",
                 "We could not log you in. Please try again, or contact our support if it keeps happening."),
            icons.at(SystemIcon::ConnectionError)),
        "OK", "CONTACT US"));

    GenericPopUpLook forceUpdate =
        WithIcon(Look("ForceUpdatePopUp", Purple, "UPDATE REQUIRED",
                      "A new version of <b>Corvel Bingo</b> is out! Update now to keep playing."),
                 icons.at(SystemIcon::Icon));
    // Without the cross, the wide "UPDATE" button is the one control this look offers for closing,
    // and closing is what opens the store page.
    forceUpdate.cross = false;
    forceUpdate.closeText = "UPDATE";
    service._forceUpdatePopupView = BuildGenericPopUpView(forceUpdate);

    service._exitPopUpView = BuildGenericPopUpView(
        WithButtons(WithIcon(Look("ExitPopUp", Purple, "", ""), icons.at(SystemIcon::LogOut)), "NO", "YES"));

    GenericPopUpLook maintenance =
        WithIcon(Look("MaintenancePopUp", Orange, "MAINTENANCE",
                      "The bingo hall is closed for maintenance. We will be back soon!"),
                 icons.at(SystemIcon::Warning));
    // The timer gets its end time from the service's fill, as do those of the banned and muted
    // pop-ups.
    maintenance.timer = true;
    service._maintenancePopUpView = BuildGenericPopUpView(maintenance);

    GenericPopUpLook banned =
        WithButtons(WithIcon(Look("PlayerBannedPopUp", Red, "ACCOUNT BLOCKED",
                                  "Your account has been blocked for breaking the rules.\nTime remaining:"),
                             icons.at(SystemIcon::Ban)),
                    "OK", "CONTACT US");
    banned.timer = true;
    service._playerBannedPopUpView = BuildGenericPopUpView(banned);

    // Keeps the default single closing button, as the service sets no confirm callback for this
    // pop-up.
    GenericPopUpLook muted = WithIcon(Look("PlayerMutedPopUp", Purple, "CHAT MUTED",
                                           "You cannot post to the chat for a while.\nTime remaining:"),
                                      icons.at(SystemIcon::Ban));
    muted.timer = true;
    service._playerMutedPopUpView = BuildGenericPopUpView(muted);

    service._choosePopUpView = BuildGenericPopUpView(
        WithButtons(WithIcon(Look("ChoosePopUp", Purple, "", ""), icons.at(SystemIcon::Icon)), "NO", "YES"));

    GenericPopUpLook deleteAccount = WithButtons(
        WithIcon(
            Look("DeleteAccountPopUp", Red, "DELETE ACCOUNT",
                 "Do you want all of your data deleted? Your progress, achievements and support history will "
                 "be lost for good."),
            icons.at(SystemIcon::Warning)),
        "CANCEL", "DELETE");
    // Replaces the green that the basic look gives a confirming button, since this one deletes
    // data.
    deleteAccount.confirmColor = Red;
    deleteAccount.descriptionHeight = 320;
    service._deleteAccountPopUpView = BuildGenericPopUpView(deleteAccount);
}

}  // namespace Tovak::Application
