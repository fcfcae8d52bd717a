/*
 * Opens the shell's own pop-ups and forwards address-based requests to ShowPopUpFromAddress. Each
 * pop-up built here goes through the Show template with a callback that receives the view, so
 * texts, icons and actions are written to the view before it opens rather than when the method is
 * called. The account pop-ups share ShowAccountPopUp and differ in address, wording, icons and
 * confirm action. The callbacks look up icons through the injected image service, so Init has to
 * run before a pop-up with an icon is prepared.
 */
#include "app/overlaypopups/OverlayPopUpService.h"

#include <utility>

#include "app/contracts/popups/ShellPopUpAddresses.h"
#include "framework/Config.h"
#include "framework/assets/AssetCollections.h"
#include "framework/images/IImageService.h"
#include "framework/popups/PopUpFilling.h"
#include "framework/popups/PopUpIconView.h"
#include "platform/engine/ui/RichText.h"

namespace Tovak::Application {
namespace {

namespace Addresses = ShellPopUpAddresses;
using Framework::SystemIcon;

}  // namespace

void OverlayPopUpService::Init(std::shared_ptr<Framework::IImageService> imageService) {
    _imageService = std::move(imageService);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPopUpOfKind(
    const std::string& address, const Framework::PopUpViewKind& kind,
    std::function<void(Framework::APopUpView&)> doBeforeOpen, bool onTop) {
    // Passes no ready stream; ShowPopUpOfKindWhenReady takes the same path with one. The callback
    // is moved because this is its last use.
    return ShowPopUpFromAddress(address, kind, std::move(doBeforeOpen), onTop);
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowPopUpOfKindWhenReady(
    const std::string& address, const Framework::PopUpViewKind& kind, Stream ready,
    std::function<void(Framework::APopUpView&)> doBeforeOpen) {
    // The fixed false fills the onTop position, so a pop-up that waits for its ready stream can't
    // be asked to go on top through this method.
    return ShowPopUpFromAddress(address, kind, std::move(doBeforeOpen), false, std::move(ready));
}

std::shared_ptr<Engine::Sprite> OverlayPopUpService::SystemIconOrNone(SystemIcon icon) const {
    return Framework::PopUpFilling::SystemIconOrNone(*_imageService, icon, "OverlayPopUpService");
}

// --- Account pop-ups -------------------------------------------------------------------------------------

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowAccountPopUp(std::string_view address, std::string title,
                                                               std::string description, SystemIcon icon,
                                                               std::optional<SystemIcon> smallIcon,
                                                               Action doOnConfirm) {
    // The texts, icons and action are captured by value because the callback can outlive this
    // call. The service itself is captured as a plain pointer, so it has to be alive when the
    // callback runs.
    return Show<Generic>(address, [this, title, description, icon, smallIcon, doOnConfirm](Generic& view) {
        Framework::PopUpFilling::SetTexts(view, title, description);
        // A view without an icon part still gets its texts and action; just the icons are skipped.
        if (Framework::PopUpIconView* icons = view.Icon.Get()) {
            icons->SetIcon(SystemIconOrNone(icon));
            // With no small icon, null is passed instead of skipping the call, so the view is told
            // that there is no badge. The Apple pop-ups take this path, while the Facebook ones
            // pass a sprite for Yes, No or LogOut.
            icons->SetSmallIcon(smallIcon ? SystemIconOrNone(*smallIcon) : nullptr);
        }
        // An empty action converts to false, and the view's confirm action is then left alone. The
        // connected and disconnected pop-ups pass {} and so end up here.
        if (doOnConfirm) {
            view.SetDoOnConfirm(doOnConfirm);
        }
    });
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowConnectedToFacebookPopUp() {
    return ShowAccountPopUp(Addresses::LogInOutSuccessPopUp, "Success", "Connected to Facebook.",
                            SystemIcon::FacebookRounded, SystemIcon::Yes, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDisconnectedFromFacebookPopUp() {
    return ShowAccountPopUp(Addresses::LogInOutSuccessPopUp, "Disconnected", "Disconnected from Facebook.",
                            SystemIcon::FacebookRounded, SystemIcon::No, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowConnectedToApplePopUp() {
    return ShowAccountPopUp(Addresses::LogInOutSuccessPopUp, "Success", "Connected to Apple Sign In.",
                            SystemIcon::AppleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDisconnectedFromApplePopUp() {
    return ShowAccountPopUp(Addresses::LogInOutSuccessPopUp, "Disconnected",
                            "Disconnected from Apple Sign In.", SystemIcon::AppleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowConnectedToGooglePopUp() {
    return ShowAccountPopUp(Addresses::LogInOutSuccessPopUp, "Success", "Connected to Google Sign In.",
                            SystemIcon::GoogleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDisconnectedFromGooglePopUp() {
    return ShowAccountPopUp(Addresses::LogInOutSuccessPopUp, "Disconnected", "Disconnected from Google.",
                            SystemIcon::GoogleRounded, std::nullopt, {});
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) {
    // The wording carries its own line breaks, placed for the log-out template, whose title and
    // description are empty until this text is set. The confirm action is the one the caller wants
    // run on LOG OUT.
    return ShowAccountPopUp(
        Addresses::LogOutConfirmationPopUp, "Are you sure you want to\nlog out from Apple Sign In?",
        "You will keep your progress, only\nif your device is linked to\nthis Apple Sign In "
        "account.",
        SystemIcon::Apple, std::nullopt, std::move(doOnConfirm));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) {
    return ShowAccountPopUp(
        Addresses::LogOutConfirmationPopUp, "Are you sure you want to\nlog out from Facebook?",
        "You will keep your progress, only\nif your device is linked to\nthis Facebook account.",
        SystemIcon::Facebook, SystemIcon::LogOut, std::move(doOnConfirm));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) {
    return ShowAccountPopUp(
        Addresses::LogOutConfirmationPopUp, "Are you sure you want to\nlog out from Google?",
        "You will keep your progress, only\nif your device is linked to\nthis Google account.",
        SystemIcon::GoogleRounded, SystemIcon::LogOut, std::move(doOnConfirm));
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowDeepLinkExpiredPopUp() {
    // The title and description are already in the template for this address, so the callback has
    // just the icon left to set.
    return Show<Generic>(Addresses::DeepLinkExpiredPopUp, [this](Generic& view) {
        if (Framework::PopUpIconView* icons = view.Icon.Get()) {
            icons->SetIcon(SystemIconOrNone(SystemIcon::Warning));
        }
    });
}

// Builds the note from one number that feeds both sentences, with each plural chosen separately.
// For 5 it reads "5 BINGO rounds" and "Action is limited to 5 uses/day."; for 1 it reads "1 BINGO
// round" and "1 use/day.". The result holds rich-text tags, so it must not be escaped afterwards.
std::string OverlayPopUpService::FriendInviteDescription(int rounds) {
    // Below 1 the limit sentence is dropped. ShowFriendInvitePopUp doesn't reach this case, since
    // it replaces such a count with 5 first.
    const std::string limit = rounds < 1 ? std::string()
                                         : "Action is limited to " + std::to_string(rounds) + " use" +
                                               (rounds == 1 ? "" : "s") + "/day.";
    return "<b>NOTE:</b> You'll receive your reward once\nyour friend completes " + std::to_string(rounds) +
           " BINGO round" + (rounds < 2 ? "" : "s") + "\n" + limit;
}

Rx::Observable<Rx::Unit> OverlayPopUpService::ShowFriendInvitePopUp(
    const std::string& refCode, const std::vector<Framework::InventoryItem>& /*payout*/,
    Action doOnShareCode) {
    // The configuration's count, 5 when the server sent less than 1.
    const int configured = Framework::Config::RefCodeInviteeRoundsPlayedThreshold();
    const std::string description = FriendInviteDescription(configured < 1 ? 5 : configured);
    // An empty code is passed as no title rather than as an empty one. Any other code is escaped,
    // so characters that look like rich-text tags appear as text. The code is copied into the
    // callback because the parameter is a reference to the caller's string.
    return Show<Generic>(
        Addresses::FriendInvitePopUp, [this, refCode, description, doOnShareCode](Generic& view) {
            // The code is the player's own, but shown as typed.
            Framework::PopUpFilling::SetTexts(
                view, refCode.empty() ? std::nullopt : std::optional(Engine::RichText::Escape(refCode)),
                description);
            if (Framework::PopUpIconView* icons = view.Icon.Get()) {
                icons->SetIcon(SystemIconOrNone(SystemIcon::Icon));
            }
            // Confirming here means sharing the code, so closing on confirm is switched off for
            // this view.
            view.CloseOnConfirm = false;
            // Set without a test for an empty action, unlike in ShowAccountPopUp, so whatever the
            // caller passes replaces the view's confirm action.
            view.SetDoOnConfirm(doOnShareCode);
        });
}

}  // namespace Tovak::Application
