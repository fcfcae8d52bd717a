#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/contracts/testing/FakePopUpRecord.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {

// Records each social pop-up asked for in its record (FakePopUpRecord), by name; an operators' message as its
// name and the message's id.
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
    Stream ShowPlayerMessagePopup(const Api::PlayerMessageData& message, Action doOnClose) override {
        return Keep("PlayerMessage", message, std::move(doOnClose));
    }
    Stream ShowHostCameoPopUp(const Api::PlayerMessageData& message, Action doOnClose) override {
        return Keep("HostCameo", message, std::move(doOnClose));
    }

    // The text of the last operators' message shown and its close action, for a test to close it.
    std::string lastMessageText;
    Action lastDoOnClose;
    // When set, every operators' message pop-up stays open until the test ends this stream.
    std::optional<Stream> holdMessagesOpen;

private:
    Stream Keep(std::string name, const Api::PlayerMessageData& message, Action doOnClose) {
        lastMessageText = message.message();
        lastDoOnClose = std::move(doOnClose);
        Stream shown = Shown(std::move(name) + " " + message.id());
        return holdMessagesOpen ? *holdMessagesOpen : shown;
    }
};

}  // namespace Tovak::Application
