#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/InventoryItem.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "protocol/InviteStageCompletedInfo.h"
#include "social/contracts/InvitePopupShowTrigger.h"

namespace Tovak::Api {
class Friend;
class FriendsLeaderboardResponse;
class InviterInfoResponse;
class ReferralTrackGoalInfo;
class RewardItem;
enum FriendshipOperation : int;
enum FriendshipStatus : int;
enum ReferralTrackGoalStage : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The friend invitations, the referral track and the friendships as their views see them. Lists are copies.
class IFriendInviteViewModel {
public:
    using GoalInfos = std::map<Api::ReferralTrackGoalStage, Api::ReferralTrackGoalInfo>;

    virtual ~IFriendInviteViewModel() = default;

    // The base client configuration's reward for an invited friend.
    virtual std::vector<Framework::InventoryItem> InviteFriendReward() const = 0;
    // The track's goals by stage, empty before the first fetch.
    virtual GoalInfos ReferralTrackGoalInfos() const = 0;
    // The players who asked to be friends, and the suggested ones, of the last fetch.
    virtual std::vector<Api::Friend> FriendRequests() const = 0;
    virtual std::vector<Api::Friend> SuggestedFriends() const = 0;
    // The amount of the first item of the inviter's log-in reward; 0 without one.
    virtual int InviterLoginReward() const = 0;
    // The rounds an invited friend plays before the invite counts.
    virtual int EligibilityCriteriaAmount() const = 0;
    // The player who invited this install, empty when none.
    virtual std::string InviterId() const = 0;
    // An inviter is known and the install came from a campaign.
    virtual bool IsUniquePlayer() const = 0;
    virtual bool HasNewFriends() const = 0;
    virtual bool HasNewFriendsRequestsOrSuggestions() const = 0;
    // Invites counted since the player last saw the track.
    virtual int NewInvitesCount() const = 0;

    // The payout of the goal of the stage; empty when the track has no such goal.
    virtual std::vector<Api::RewardItem> GetGoalPayout(Api::ReferralTrackGoalStage stage) const = 0;
    // The current count of invites is now the last one shown.
    virtual void SaveShowedInviteProgress() = 0;
    // The invites up to a reached goal's target have been shown (its reward collected): the count is kept,
    // at most the current one, so that an interrupted replay goes on from the next goal.
    virtual void SaveShowedInviteProgress(int shownInvites) = 0;
    // The single invite pop-up; yields when it has closed.
    virtual Rx::Observable<Rx::Unit> ShowFriendInvitePopUp() = 0;
    // The friends pop-up when the referral feature is on, finishing when it has closed; else at once.
    virtual Rx::Observable<Rx::Unit> ShowFriendsPopUp(InvitePopupShowTrigger trigger, bool openOnLeaderboard,
                                                      bool showImmediately) = 0;
    // The track progress of the count last shown, and of the current count.
    virtual Api::InviteStageCompletedInfo GetLastInviteProgress() = 0;
    virtual Api::InviteStageCompletedInfo GetCurrentInviteProgress() = 0;
    // Collects the pending track rewards of the stage's goal; one unit per reward collected.
    virtual Rx::Observable<Rx::Unit> CollectReward(Api::ReferralTrackGoalStage stage) = 0;
    // Fetches the referral track; a server refusal switches the referral feature off and finishes.
    virtual Rx::Observable<Rx::Unit> UpdateInfo() = 0;
    // One window of the friends leaderboard; a failure is logged and ends without a value.
    virtual Rx::Observable<std::shared_ptr<const Api::FriendsLeaderboardResponse>> UpdateLeaderboards(
        int startPosition, int endPosition) = 0;
    // Changes the friendship (an invite from the chat...); true when the server took it.
    virtual Rx::Observable<bool> UpdateFriendshipStatus(const std::string& friendId,
                                                        Api::FriendshipOperation operation) = 0;
    // The player's friendship with another player (a bot by its id and name); one value, then the end.
    virtual Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string& friendId) = 0;
    // The details of the player who invited this one; fails with the request's errors.
    virtual Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> GetInviterInfo() = 0;
    // The friends pop-up's invite buttons: the share sheet and the social network.
    virtual void InviteNative() = 0;
    virtual void InviteFacebook() = 0;
    // The new-friends mark has been seen.
    virtual void ResetNewFriendsNotification() = 0;
};

}  // namespace Tovak::Application
