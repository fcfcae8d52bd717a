#pragma once

#include <string>
#include <vector>

#include "framework/contracts/IOverlayPopUpViewModel.h"

namespace Tovak::Api {
class PlayerMessageData;
class RewardItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The social pop-ups over the lobby and the game, through the one gatekeeper
// (Framework::IOverlayPopUpViewModel): friends and invitations, the referral code, the inbox and the
// operators' and hosts' messages. Each stream is as the gatekeeper's. Main thread only.
class ISocialPopUps {
public:
    using Action = Framework::IOverlayPopUpViewModel::Action;
    using Stream = Framework::IOverlayPopUpViewModel::Stream;
    using RewardItems = std::vector<Api::RewardItem>;

    virtual ~ISocialPopUps() = default;

    virtual Stream ShowFriendInviteePopUp(bool isPlayerLoggedIn, const std::string& playerName,
                                          const std::string& avatarUrl) = 0;
    virtual Stream ShowFriendsPopUp(bool openOnLeaderboard, bool showImmediately) = 0;
    virtual Stream ShowReferralBigRewardPopUp(const RewardItems& majorGoalPayout, Action doOnClose) = 0;
    virtual Stream ShowReferralCodePopUp() = 0;
    virtual Stream ShowInboxPopupView() = 0;
    // Confirming opens the support desk; either way doOnClose runs and the message is marked read.
    virtual Stream ShowPlayerMessagePopup(const Api::PlayerMessageData& message, Action doOnClose) = 0;
    virtual Stream ShowHostCameoPopUp(const Api::PlayerMessageData& message, Action doOnClose) = 0;
};

}  // namespace Tovak::Application
