/*
 * Answers a view model's properties and calls from fields that a test fills, and logs the commands
 * as text. Some commands also move those fields: saving progress, updating the info and resetting
 * the notification change the counts or the flag that later reads return. The two invite counts
 * and goalInfos feed the progress getters, which work the progress out afresh at each read. A
 * stream that the test must answer is made from a subject appended to a list at the call, so an
 * entry's index gives the order of asking.
 */
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/Subject.h"
#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/common/ReferralTrackGoalInfo.pb.h"
#include "social/contracts/IFriendInviteViewModel.h"

namespace Tovak::Application {

// Records "UpdateInfo", "GetInviterInfo", "ShowFriendsPopUp(3, false, false)", "GetFriendshipStatus(p-1)",
// "UpdateFriendshipStatus(p-1, 5)", "UpdateLeaderboards(0, 0)", "CollectReward(1)",
// "SaveShowedInviteProgress", "SaveShowedInviteProgress(3)", "ShowFriendInvitePopUp", "InviteNative",
// "InviteFacebook" and "ResetNewFriendsNotification" in calls, which a test may share with other fakes.
// Streams finish at once; the inviter is none (the stream completes without a value) unless a test sets one
// or a failure. Leaderboard windows wait in their subjects. The properties answer the public fields.
class FakeFriendInviteViewModel final : public IFriendInviteViewModel {
public:
    std::vector<Framework::InventoryItem> InviteFriendReward() const override { return inviteFriendReward; }
    GoalInfos ReferralTrackGoalInfos() const override { return goalInfos; }
    std::vector<Api::Friend> FriendRequests() const override { return friendRequests; }
    std::vector<Api::Friend> SuggestedFriends() const override { return suggestedFriends; }
    int InviterLoginReward() const override { return inviterLoginReward; }
    int EligibilityCriteriaAmount() const override { return eligibilityCriteriaAmount; }
    std::string InviterId() const override { return inviterId; }
    bool IsUniquePlayer() const override { return isUniquePlayer; }
    bool HasNewFriends() const override { return hasNewFriends; }
    bool HasNewFriendsRequestsOrSuggestions() const override { return hasNewFriendsRequestsOrSuggestions; }
    int NewInvitesCount() const override { return newInvitesCount; }
    // A stage missing from goalInfos gives an empty payout. A known one has its payout copied into
    // a new vector, so a caller's changes do not reach goalInfos.
    std::vector<Api::RewardItem> GetGoalPayout(Api::ReferralTrackGoalStage stage) const override {
        const auto goal = goalInfos.find(stage);
        return goal == goalInfos.end()
                   ? std::vector<Api::RewardItem>{}
                   : std::vector<Api::RewardItem>(goal->second.payout().begin(), goal->second.payout().end());
    }
    // Counts everything up to currentInvites as shown, so the last and the current progress read
    // the same until one of the counts moves again.
    void SaveShowedInviteProgress() override {
        calls->emplace_back("SaveShowedInviteProgress");
        lastShownInvites = currentInvites;
        newInvitesCount = 0;
    }
    void SaveShowedInviteProgress(int shownInvites) override {
        calls->push_back("SaveShowedInviteProgress(" + std::to_string(shownInvites) + ")");
        // A count above the current one is cut down to it, which keeps the number of new invites
        // from going negative. With currentInvites at 5, saving 3 leaves 2 new; saving 9 stores 5
        // and leaves 0.
        lastShownInvites = std::min(shownInvites, currentInvites);
        newInvitesCount = currentInvites - lastShownInvites;
    }
    Rx::Observable<Rx::Unit> ShowFriendInvitePopUp() override {
        calls->emplace_back("ShowFriendInvitePopUp");
        return Rx::Observable<>::ReturnUnit();
    }
    Api::InviteStageCompletedInfo GetLastInviteProgress() override { return ProgressOf(lastShownInvites); }
    Api::InviteStageCompletedInfo GetCurrentInviteProgress() override { return ProgressOf(currentInvites); }
    // The track's reading of a count, over goalInfos.
    Api::InviteStageCompletedInfo ProgressOf(int invites) const {
        // GetInviteProgress takes a protobuf repeated field, so the goals are copied out of the
        // map in its own order. Nothing is cached: goals that a test changes count at the next
        // read.
        google::protobuf::RepeatedPtrField<Api::ReferralTrackGoalInfo> goals;
        for (const auto& [stage, goal] : goalInfos) {
            *goals.Add() = goal;
        }
        return Api::InviteStageCompletedInfo::GetInviteProgress(goals, invites);
    }
    Rx::Observable<Rx::Unit> CollectReward(Api::ReferralTrackGoalStage stage) override {
        calls->push_back("CollectReward(" + std::to_string(static_cast<int>(stage)) + ")");
        // A subject is added only while the flag is on, so collections[0] is the first held call
        // and not necessarily the first CollectReward in calls.
        if (holdCollections) {
            collections.emplace_back();
            return collections.back();
        }
        return Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<std::shared_ptr<const Api::FriendsLeaderboardResponse>> UpdateLeaderboards(
        int startPosition, int endPosition) override {
        calls->push_back("UpdateLeaderboards(" + std::to_string(startPosition) + ", " +
                         std::to_string(endPosition) + ")");
        // windows[1] answers the second request, whatever positions it asked for.
        windows.emplace_back();
        return windows.back();
    }
    void InviteNative() override { calls->emplace_back("InviteNative"); }
    void InviteFacebook() override { calls->emplace_back("InviteFacebook"); }
    // Clears this one flag; hasNewFriendsRequestsOrSuggestions stays as the test set it.
    void ResetNewFriendsNotification() override {
        calls->emplace_back("ResetNewFriendsNotification");
        hasNewFriends = false;
    }
    Rx::Observable<Rx::Unit> UpdateInfo() override {
        calls->emplace_back("UpdateInfo");
        // Zero is a valid new count, so a negative one stands for no change. The count moves at
        // the call itself, before anyone subscribes and even when updateInfoFailure is set.
        // lastShownInvites and newInvitesCount are left alone: with both invite counts at 5 and 0
        // given here, the last progress is still read for 5 and the current one for 0.
        if (invitesAfterUpdate >= 0) {
            currentInvites = invitesAfterUpdate;
        }
        return updateInfoFailure ? Rx::Observable<>::Throw(updateInfoFailure)
                                 : Rx::Observable<>::ReturnUnit();
    }
    Rx::Observable<std::shared_ptr<const Api::InviterInfoResponse>> GetInviterInfo() override {
        using Reply = std::shared_ptr<const Api::InviterInfoResponse>;
        calls->emplace_back("GetInviterInfo");
        // The failure is checked first, so it wins when a test has set an inviter as well.
        if (inviterFailure) {
            return Rx::Observable<>::Throw<Reply>(inviterFailure);
        }
        if (inviter == nullptr) {
            return Rx::Observable<>::Empty<Reply>();
        }
        return Rx::Observable<>::Return(Reply(inviter));
    }
    Rx::Observable<Rx::Unit> ShowFriendsPopUp(InvitePopupShowTrigger trigger, bool openOnLeaderboard,
                                              bool showImmediately) override {
        // The trigger is logged by its number and the flags as words, so an expected entry needs
        // the enum's numeric value.
        calls->push_back("ShowFriendsPopUp(" + std::to_string(static_cast<int>(trigger)) + ", " +
                         (openOnLeaderboard ? "true" : "false") + ", " +
                         (showImmediately ? "true" : "false") + ")");
        return Rx::Observable<>::ReturnUnit();
    }

    // Each query's answer waits in its subject, in the order asked, for the test to give.
    Rx::Observable<Api::FriendshipStatus> GetFriendshipStatus(const std::string& friendId) override {
        calls->push_back("GetFriendshipStatus(" + friendId + ")");
        statusQueries.emplace_back();
        return statusQueries.back();
    }
    Rx::Observable<bool> UpdateFriendshipStatus(const std::string& friendId,
                                                Api::FriendshipOperation operation) override {
        calls->push_back("UpdateFriendshipStatus(" + friendId + ", " +
                         std::to_string(static_cast<int>(operation)) + ")");
        // Kept apart from statusQueries, so how changes and queries interleave can be read only
        // from calls.
        updates.emplace_back();
        return updates.back();
    }

    std::vector<Framework::InventoryItem> inviteFriendReward;
    GoalInfos goalInfos;
    std::vector<Api::Friend> friendRequests;
    std::vector<Api::Friend> suggestedFriends;
    int inviterLoginReward = 0;
    int eligibilityCriteriaAmount = 0;
    std::string inviterId;
    bool isUniquePlayer = false;
    bool hasNewFriends = false;
    bool hasNewFriendsRequestsOrSuggestions = false;
    // Not worked out from the counts below: a test that sets currentInvites sets this too, or lets
    // a SaveShowedInviteProgress call bring it in line.
    int newInvitesCount = 0;
    // The invite counts last shown and current; their progress is read from goalInfos.
    int lastShownInvites = 0;
    int currentInvites = 0;
    // When set, UpdateInfo gives the track this count (a track started again).
    int invitesAfterUpdate = -1;
    std::map<int, Api::InviteStageCompletedInfo> shownProgress;
    std::vector<Rx::Subject<std::shared_ptr<const Api::FriendsLeaderboardResponse>>> windows;
    std::vector<Rx::Subject<Api::FriendshipStatus>> statusQueries;
    std::vector<Rx::Subject<bool>> updates;
    // With holdCollections, each collection waits in its subject: a unit is a reward collected, a bare
    // completion a collection that failed (logged by the service).
    bool holdCollections = false;
    std::vector<Rx::Subject<Rx::Unit>> collections;
    std::shared_ptr<const Api::InviterInfoResponse> inviter;
    // Stays in force for each GetInviterInfo until the test clears it, as updateInfoFailure does
    // for UpdateInfo.
    std::exception_ptr inviterFailure;
    std::exception_ptr updateInfoFailure;
    // Must not be null, as the recording methods dereference it unchecked. One list shared between
    // fakes keeps the order of calls across them.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
