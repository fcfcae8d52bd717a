/*
 * Null implementations of the social interfaces, so that callers can use them without checking
 * whether a feature is there. Queries answer empty, zero or false, and commands do nothing.
 * Streams end instead of hanging: a step the caller waits for yields one unit, while data that
 * does not exist completes without a value. The events and reactive members are real objects that
 * can be subscribed to, but nothing in these classes raises or changes them.
 */
#pragma once

#include "social/contracts/IFriendInviteService.h"
#include "social/contracts/IFriendInviteViewModel.h"
#include "social/contracts/IInboxService.h"
#include "social/contracts/IPlayerMessageService.h"
#include "social/contracts/IReferralCodeService.h"

namespace Tovak::Application {

// Bound until the social features are built: they answer nothing and record nothing.
// An empty inbox that takes nothing.
class NullInboxService final : public IInboxService {
public:
    const MessageList& Messages() const override { return messages_; }
    Rx::ReadOnlyReactiveProperty<int> NewMessages() const override { return newMessages_; }
    void ShowPopup() override {}
    // False tells the caller that the reward was not taken, so it stays with the caller; the step
    // factory is dropped without being run.
    bool TryAddToInbox(const Api::BonusReward&, std::function<Rx::Observable<Rx::Unit>()>) override {
        return false;
    }
    void ReceiveNewMessage(const Api::PlayerMessageData&) override {}

private:
    // A member, since Messages hands out a reference that must outlive the call.
    MessageList messages_;
    Rx::ReactiveProperty<int> newMessages_{0};
};

// The referral programme reads as switched off, and both pop-up requests are ignored.
class NullFriendInviteService final : public IFriendInviteService {
public:
    bool IsReferralSystemEnabled() const override { return false; }
    Core::Event<>& OnDataUpdated() override { return onDataUpdated_; }
    void InviteFriend() override {}
    void OpenFriendsPopup(InvitePopupShowTrigger) override {}

private:
    // Held only so that OnDataUpdated has something to refer to; listeners must not outlive their
    // use of this service's event.
    Core::Event<> onDataUpdated_;
};

// No referral track, no friends, no inviter (the stream completes without a value), no pop-up; every player
// reads as absent and a friendship change is not taken (NullSocialServices.cpp). The test scenes' mock
// extends it.
class NullFriendInviteViewModel : public IFriendInviteViewModel {
public:
    std::vector<Framework::InventoryItem> InviteFriendReward() const override { return {}; }
    GoalInfos ReferralTrackGoalInfos() const override;
    std::vector<Api::Friend> FriendRequests() const override;
    std::vector<Api::Friend> SuggestedFriends() const override;
    int InviterLoginReward() const override { return 0; }
    int EligibilityCriteriaAmount() const override { return 0; }
    std::string InviterId() const override { return {}; }
    bool IsUniquePlayer() const override { return false; }
    bool HasNewFriends() const override { return false; }
    bool HasNewFriendsRequestsOrSuggestions() const override { return false; }
    int NewInvitesCount() const override { return 0; }
    std::vector<Api::RewardItem> GetGoalPayout(Api::ReferralTrackGoalStage stage) const override;
    void SaveShowedInviteProgress() override {}
    void SaveShowedInviteProgress(int) override {}
    // The unit stands for a pop-up that has closed, so a chain waiting on it goes on at once.
    Rx::Observable<Rx::Unit> ShowFriendInvitePopUp() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> ShowFriendsPopUp(InvitePopupShowTrigger, bool, bool) override {
        return Rx::Observable<>::ReturnUnit();
    }
    // Both progress calls return a value-initialised record, so the last shown and the current
    // progress agree and there is nothing to replay between them.
    Api::InviteStageCompletedInfo GetLastInviteProgress() override { return {}; }
    Api::InviteStageCompletedInfo GetCurrentInviteProgress() override { return {}; }
    Rx::Observable<Rx::Unit> CollectReward(Api::ReferralTrackGoalStage) override {
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<Rx::Unit> UpdateInfo() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<std::shared_ptr<const Api::FriendsLeaderboardResponse>> UpdateLeaderboards(int,
                                                                                              int) override {
        // Ends without a value, as the interface has it for a failed fetch; a subscriber's value
        // handler does not run.
        return Rx::Observable<>::Empty<std::shared_ptr<const Api::FriendsLeaderboardResponse>>();
    }
    Rx::Observable<bool> UpdateFriendshipStatus(const std::string&, Api::FriendshipOperation) override {
        // One value and not an empty stream: the caller learns that the change was refused.
        return Rx::Observable<>::Return(false);
    }
    Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string&) override {
        // The enumeration is only declared in the included contract, without its enumerators, so
        // the value is made by a cast from its fixed underlying type, int.
        return Rx::Observable<>::Return(static_cast<Api::FriendshipStatus>(0));
    }
    Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> GetInviterInfo() override {
        return Rx::Observable<>::Empty<std::shared_ptr<const Api::InviterInfoResponse>>();
    }
    void InviteNative() override {}
    void InviteFacebook() override {}
    void ResetNewFriendsNotification() override {}
};

// Takes codes without an answer, so a caller must not block its screen until
// SendCodeResponseHandled is raised.
class NullReferralCodeService final : public IReferralCodeService {
public:
    Core::Event<bool>& SendCodeResponseHandled() override { return sendCodeResponseHandled_; }
    // No code is sent and no answer comes.
    void TrySendCode(const std::string&) override {}
    // Yields as if the warning had been closed, though none is shown.
    Rx::Observable<Rx::Unit> HandleInvalidRefCode() override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<bool> sendCodeResponseHandled_;
};

// No queue: nothing is kept and nothing is shown.
class NullPlayerMessageService final : public IPlayerMessageService {
public:
    void ReceiveNewMessage(const Api::PlayerMessageData&) override {}
    // Finishes at once, as a queue with no messages would.
    Rx::Observable<Rx::Unit> ShowAllMessages() override { return Rx::Observable<>::ReturnUnit(); }
};

}  // namespace Tovak::Application
