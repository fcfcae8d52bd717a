#pragma once

#include "platform/core/Event.h"
#include "social/contracts/InvitePopupShowTrigger.h"

namespace Tovak::Application {

// The friend invitations as the top bar's icons, the side menu and the not-enough-funds pop-up see them.
class IFriendInviteService {
public:
    virtual ~IFriendInviteService() = default;

    // Raised whenever the track data, the count of new invites or the referral switch changes.
    virtual Core::Event<>& OnDataUpdated() = 0;
    // The referral configuration's switch: the whole programme is off while it is false.
    virtual bool IsReferralSystemEnabled() const = 0;
    // Shows the single invite pop-up with the player's referral code.
    virtual void InviteFriend() = 0;
    // Shows the friends pop-up on its friends tab.
    virtual void OpenFriendsPopup(InvitePopupShowTrigger trigger) = 0;
};

}  // namespace Tovak::Application
