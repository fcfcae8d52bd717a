#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/popups/APopUpView.h"

namespace Tovak::Api {
class PlayerMessageData;
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The social pop-ups that their opener (ISocialPopUps) fills before they open; the views land with the
// social features.

// An operators' message.
class PlayerMessagePopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<PlayerMessagePopUpView, Framework::APopUpView>;
    virtual void SetData(const Api::PlayerMessageData& message) = 0;
};

// A message from a host with a video; doOnConsumeVideo runs once the video has been watched.
class HostCameoPopUpView : public PlayerMessagePopUpView {
public:
    using Level = Di::Level<HostCameoPopUpView, PlayerMessagePopUpView>;
    std::function<void()> doOnConsumeVideo;
};

// Nothing is set on it.
class InboxView : public Framework::APopUpView {
public:
    using Level = Di::Level<InboxView, Framework::APopUpView>;
};

// The friends and invitations pop-up, opened on its leaderboard page when asked.
class ReferralFriendInvitePopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<ReferralFriendInvitePopupView, Framework::APopUpView>;
    bool openOnLeaderboard = false;
};

class ReferralFriendInviteePopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<ReferralFriendInviteePopupView, Framework::APopUpView>;
    virtual void SetData(bool isPlayerLoggedIn, const std::string& playerName,
                         const std::string& avatarUrl) = 0;
};

class ReferralBigRewardPopupView : public Framework::APopUpView {
public:
    using Level = Di::Level<ReferralBigRewardPopupView, Framework::APopUpView>;
    virtual void SetPayout(const std::vector<Api::RewardItem>& payout) = 0;
};

}  // namespace Tovak::Application
