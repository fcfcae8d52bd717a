/*
 * Lets a test check which shell pop-ups were asked for without showing any. Each method passes a
 * fixed name to the inherited Shown and returns the stream it gives, so the record and the answers
 * are handled in the base class. Confirming a log-out is up to the test, which runs the stored
 * action.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/contracts/popups/IShellPopUps.h"
#include "framework/contracts/testing/FakePopUpRecord.h"

namespace Tovak::Application {

// Records each of the shell's own pop-ups asked for in its record (FakePopUpRecord), by name; keeps the last
// log-out confirmation's action.
class FakeShellPopUps final : public Framework::FakePopUps, public IShellPopUps {
public:
    using Action = IShellPopUps::Action;
    using Stream = IShellPopUps::Stream;

    Stream ShowConnectedToFacebookPopUp() override { return Shown("ConnectedToFacebook"); }
    Stream ShowDisconnectedFromFacebookPopUp() override { return Shown("DisconnectedFromFacebook"); }
    Stream ShowConnectedToApplePopUp() override { return Shown("ConnectedToApple"); }
    Stream ShowDisconnectedFromApplePopUp() override { return Shown("DisconnectedFromApple"); }
    Stream ShowConnectedToGooglePopUp() override { return Shown("ConnectedToGoogle"); }
    Stream ShowDisconnectedFromGooglePopUp() override { return Shown("DisconnectedFromGoogle"); }
    Stream ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) override {
        // The action is stored, not run. All three log-out confirmations share this one slot, so a
        // later one replaces the action of an earlier one, whichever provider it was for.
        logOutConfirm = std::move(doOnConfirm);
        return Shown("AppleLogOutConfirmation");
    }
    Stream ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) override {
        logOutConfirm = std::move(doOnConfirm);
        return Shown("FacebookLogOutConfirmation");
    }
    Stream ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) override {
        logOutConfirm = std::move(doOnConfirm);
        return Shown("GoogleLogOutConfirmation");
    }
    Stream ShowDeepLinkExpiredPopUp() override { return Shown("DeepLinkExpired"); }
    // The arguments are dropped, the action included, so a test can see that an invite was shown
    // but cannot check or run what came with it.
    Stream ShowFriendInvitePopUp(const std::string&, const std::vector<Framework::InventoryItem>&,
                                 Action) override {
        return Shown("FriendInvite");
    }

    Action logOutConfirm;
};

}  // namespace Tovak::Application
