#pragma once

#include "platform/core/Event.h"
#include "social/contracts/InvitePopupShowTrigger.h"

namespace Tovak::Application {

// The friend invitations.
class IFriendInviteService {
public:
    virtual ~IFriendInviteService() = default;

    // The referral configuration's switch.
    virtual bool IsReferralSystemEnabled() const = 0;
    virtual Core::Event<>& OnDataUpdated() = 0;
    // Shows the friend-invite pop-up.
    virtual void InviteFriend() = 0;
    virtual void OpenFriendsPopup(InvitePopupShowTrigger trigger) = 0;
};

}  // namespace Tovak::Application
