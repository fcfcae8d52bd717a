#pragma once

#include <string>
#include <vector>

#include "social/contracts/IFriendInviteService.h"

namespace Tovak::Application {

// Records the invitations and the friends pop-ups asked for; a test raises OnDataUpdated.
class FakeFriendInviteService final : public IFriendInviteService {
public:
    bool IsReferralSystemEnabled() const override { return referralSystemEnabled; }
    Core::Event<>& OnDataUpdated() override { return onDataUpdated; }
    void InviteFriend() override { calls.emplace_back("InviteFriend"); }
    void OpenFriendsPopup(InvitePopupShowTrigger trigger) override {
        calls.push_back("OpenFriendsPopup " + std::to_string(static_cast<int>(trigger)));
    }

    bool referralSystemEnabled = false;
    Core::Event<> onDataUpdated;
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
