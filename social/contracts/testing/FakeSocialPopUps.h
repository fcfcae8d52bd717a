#pragma once

#include <string>

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {

// Records each social pop-up asked for in its record (FakePopUpRecord), by name.
class FakeSocialPopUps final : public Framework::FakePopUps, public ISocialPopUps {
public:
    using Action = ISocialPopUps::Action;
    using Stream = ISocialPopUps::Stream;

    Stream ShowFriendInviteePopUp(bool, const std::string&, const std::string&) override {
        return Shown("FriendInvitee");
    }
    Stream ShowFriendsPopUp(bool, bool) override { return Shown("Friends"); }
    Stream ShowReferralBigRewardPopUp(const RewardItems&, Action) override {
        return Shown("ReferralBigReward");
    }
    Stream ShowReferralCodePopUp() override { return Shown("ReferralCode"); }
    Stream ShowInboxPopupView() override { return Shown("Inbox"); }
    Stream ShowPlayerMessagePopup(const Api::PlayerMessageData&, Action) override {
        return Shown("PlayerMessage");
    }
    Stream ShowHostCameoPopUp(const Api::PlayerMessageData&, Action) override { return Shown("HostCameo"); }
};

}  // namespace Tovak::Application
