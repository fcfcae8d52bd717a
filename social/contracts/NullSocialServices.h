#pragma once

#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/IInboxService.h"
#include "social/contracts/IPlayerMessageService.h"
#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Application {

// Bound until the social features are built: they answer nothing and record nothing.
class NullInboxService final : public IInboxService {};

class NullFriendInviteService final : public IFriendInviteService {};

// No referral track, no inviter (the stream completes without a value), no friends pop-up.
class NullFriendInviteViewModel final : public IFriendInviteViewModel {
public:
    Rx::Observable<Rx::Unit> UpdateInfo() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> GetInviterInfo() override {
        return Rx::Observable<>::Empty<std::shared_ptr<const Api::InviterInfoResponse>>();
    }
    Rx::Observable<Rx::Unit> ShowFriendsPopUp(InvitePopupShowTrigger, bool, bool) override {
        return Rx::Observable<>::ReturnUnit();
    }
    // No friends: every player reads as absent and an invite is not taken.
    Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string&) override {
        return Rx::Observable<>::Return(static_cast<Api::FriendshipStatus>(0));
    }
    Rx::Observable<bool> UpdateFriendshipStatus(const std::string&, Api::FriendshipOperation) override {
        return Rx::Observable<>::Return(false);
    }
};

class NullReferralCodeService final : public IReferralCodeService {};

class NullPlayerMessageService final : public IPlayerMessageService {};

}  // namespace Tovak::Application
