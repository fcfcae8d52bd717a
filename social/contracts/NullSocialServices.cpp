/*
 * Gives the empty map and lists of the null friends view model. These bodies are kept out of the
 * class because returning such containers needs the complete protocol types, which
 * IFriendInviteViewModel.h only declares and the includes here define.
 */
#include "social/contracts/NullSocialServices.h"

#include "protocol/api/FriendsLeaderboardResponse.pb.h"
#include "protocol/api/InviterInfoResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "protocol/common/ReferralTrackGoalInfo.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application {

IFriendInviteViewModel::GoalInfos NullFriendInviteViewModel::ReferralTrackGoalInfos() const {
    return {};
}

std::vector<Api::Friend> NullFriendInviteViewModel::FriendRequests() const {
    return {};
}

std::vector<Api::Friend> NullFriendInviteViewModel::SuggestedFriends() const {
    return {};
}

std::vector<Api::RewardItem> NullFriendInviteViewModel::GetGoalPayout(Api::ReferralTrackGoalStage) const {
    return {};
}

}  // namespace Tovak::Application
