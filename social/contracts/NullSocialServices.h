#pragma once

#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/IInboxService.h"
#include "social/contracts/IPlayerMessageService.h"
#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Application {

// Bound until the social features are built: they answer nothing and record nothing.
class NullInboxService final : public IInboxService {
public:
    bool TryAddToInbox(const Api::BonusReward&, std::function<Rx::Observable<Rx::Unit>()>) override { return false; }
};

class NullFriendInviteService final : public IFriendInviteService {
public:
    bool IsReferralSystemEnabled() const override { return false; }
    Core::Event<>& OnDataUpdated() override { return onDataUpdated_; }
    void InviteFriend() override {}
    void OpenFriendsPopup(InvitePopupShowTrigger) override {}

private:
    Core::Event<> onDataUpdated_;
};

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

class NullReferralCodeService final : public IReferralCodeService {
public:
    Core::Event<bool>& SendCodeResponseHandled() override { return sendCodeResponseHandled_; }

private:
    Core::Event<bool> sendCodeResponseHandled_;
};

class NullPlayerMessageService final : public IPlayerMessageService {};

}  // namespace Tovak::Application
