#pragma once

#include <string>

#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/NullSocialServices.h"

namespace Tovak::Mock {

// The friend invitations of the test scenes: the referral programme off, no friends, requests, suggestions or
// rewards. Lists are new and empty on each call; pop-ups, track fetches and collections give one value at
// once; the leaderboard, the inviter and the friendship query complete without one; a change gives false.
// OnDataUpdated is never raised. It stores nothing.
class MockFriendInviteService final : public Application::NullFriendInviteViewModel,
                                      public Application::IFriendInviteService {
public:
    Core::Event<>& OnDataUpdated() override { return onDataUpdated_; }
    bool IsReferralSystemEnabled() const override { return false; }
    void InviteFriend() override {}
    void OpenFriendsPopup(Application::InvitePopupShowTrigger) override {}
    Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string&) override;

private:
    Core::Event<> onDataUpdated_;
};

}  // namespace Tovak::Mock
