#pragma once

#include <string>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/InventoryItem.h"

namespace Tovak::Application {

// The shell's own pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): the accounts linked and unlinked, the log-out questions, the friend
// invitation and the expired link. Main thread only.
class IShellPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;

    virtual ~IShellPopUps() = default;

    virtual Stream ShowConnectedToFacebookPopUp() = 0;
    virtual Stream ShowDisconnectedFromFacebookPopUp() = 0;
    virtual Stream ShowConnectedToApplePopUp() = 0;
    virtual Stream ShowDisconnectedFromApplePopUp() = 0;
    virtual Stream ShowConnectedToGooglePopUp() = 0;
    virtual Stream ShowDisconnectedFromGooglePopUp() = 0;
    virtual Stream ShowAppleLogOutConfirmationPopUp(Action doOnConfirm) = 0;
    virtual Stream ShowFacebookLogOutConfirmationPopUp(Action doOnConfirm) = 0;
    virtual Stream ShowGoogleLogOutConfirmationPopUp(Action doOnConfirm) = 0;
    virtual Stream ShowDeepLinkExpiredPopUp() = 0;
    // Stays open on share; the stream yields when the player closes it.
    virtual Stream ShowFriendInvitePopUp(const std::string& refCode,
                                         const std::vector<Framework::InventoryItem>& payout,
                                         Action doOnShareCode) = 0;
};

}  // namespace Tovak::Application
