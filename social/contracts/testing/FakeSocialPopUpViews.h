/*
 * Gives tests concrete views that are filled through the social pop-ups' own methods and leave a
 * line of text about what they were given. The data is not kept on the view: it goes straight into
 * a journal entry. Each final class names in its Level the abstract view it stands in for.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/contracts/testing/PopUpJournal.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "social/contracts/popups/SocialPopUpViews.h"

namespace Tovak::Application {

// Stand-ins that tests register as the templates of the social pop-ups; each writes its calls to the journal.
template <class Base>
class FakeMessagePopUpViewOf : public Base {
public:
    Framework::PopUpJournal journal;
    // One override serves both message views, as HostCameoPopUpView inherits SetData. Only the id
    // is written, so messages that differ just in their text look alike in the journal.
    void SetData(const Api::PlayerMessageData& message) override {
        Framework::Write(journal, "SetData " + message.id());
    }
};

class FakePlayerMessagePopUpView final : public FakeMessagePopUpViewOf<PlayerMessagePopUpView> {
public:
    using Level = Di::Level<FakePlayerMessagePopUpView, PlayerMessagePopUpView>;
};

// Nothing here runs the inherited doOnConsumeVideo; a test that needs the video watched calls it.
class FakeHostCameoPopUpView final : public FakeMessagePopUpViewOf<HostCameoPopUpView> {
public:
    using Level = Di::Level<FakeHostCameoPopUpView, HostCameoPopUpView>;
};

class FakeReferralFriendInviteePopupView final : public ReferralFriendInviteePopupView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeReferralFriendInviteePopupView, ReferralFriendInviteePopupView>;
    void SetData(bool isPlayerLoggedIn, const std::string& playerName,
                 const std::string& avatarUrl) override {
        // The parts are joined by single spaces without quotes, so an empty name shows as two
        // spaces in a row.
        Framework::Write(journal, "SetData " + Framework::DescribeFlag(isPlayerLoggedIn) + " " + playerName +
                                      " " + avatarUrl);
    }
};

class FakeReferralBigRewardPopupView final : public ReferralBigRewardPopupView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeReferralBigRewardPopupView, ReferralBigRewardPopupView>;
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout));
    }
};

}  // namespace Tovak::Application
