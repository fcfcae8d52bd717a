#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The social features' session-wide services in the overlay's context: the referral programme and the
// friends system (FriendInviteService as IFriendInviteService and IFriendInviteViewModel), the inbox
// (InboxService), the operators' message queue (PlayerMessageService) and the bonus codes
// (ReferralCodeService).
class SocialSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
