#include "social/contracts/NullSocialServices.h"

#include "protocol/common.pb.h"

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
