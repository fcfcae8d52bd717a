/*
 * Lets tests watch how the room's pop-up views are filled, without any layout. Each override turns
 * its arguments into one short journal line, so the order of calls such as SetData, ClearCache and
 * SetPayout can be checked from the text. Large arguments are cut down or dropped: a leaderboard
 * is not written at all, and unlocked items appear as a count.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/contracts/testing/PopUpJournal.h"
#include "protocol/common/Leaderboard.pb.h"
#include "protocol/common/LeaderboardRewardData.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/popups/RoomPopUpViews.h"

namespace Tovak::Application {

// Stand-ins that tests register as the templates of the live room's pop-ups; each writes its calls to the
// journal.
class FakeChatMutePopupView final : public ChatMutePopupView {
public:
    Framework::PopUpJournal journal;
    // The action handed in, for the test to press the silent-mute button with.
    std::function<void()> silentMute;
    using Level = Di::Level<FakeChatMutePopupView, ChatMutePopupView>;
    void SetData(std::function<void()> action) override {
        // Must run before the move below, since a moved-from std::function may test as empty or
        // not. An empty action gives "SetData none".
        Framework::Write(journal, std::string("SetData ") + (action ? "action" : "none"));
        silentMute = std::move(action);
    }
};

class FakeLeaderboardPopUpView final : public LeaderboardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeLeaderboardPopUpView, LeaderboardPopUpView>;
    void SetData(const Api::Leaderboard&, bool isOpen, bool isFromScroll) override {
        Framework::Write(journal, "SetData " + Framework::DescribeFlag(isOpen) + " " +
                                      Framework::DescribeFlag(isFromScroll));
    }
    void ClearCache() override { Framework::Write(journal, "ClearCache"); }
};

class FakeLeaderboardRewardPopUpView final : public LeaderboardRewardPopUpView {
public:
    Framework::PopUpJournal journal;
    using Level = Di::Level<FakeLeaderboardRewardPopUpView, LeaderboardRewardPopUpView>;
    void SetData(const Api::LeaderboardRewardData& data, Api::BonusRewardType type,
                 const std::vector<Api::RewardItem>&,
                 const std::vector<Api::UnlockableContentItem>& unlocked) override {
        // League and type are written as numbers: league 2, type 1 and three unlocked items give
        // "SetData 2 1 unlocked 3". The payout is left out here and logged by SetPayout when that
        // is called.
        Framework::Write(journal, "SetData " + std::to_string(data.league()) + " " + std::to_string(type) +
                                      " unlocked " + std::to_string(unlocked.size()));
    }
    void SetPayout(const std::vector<Api::RewardItem>& payout) override {
        Framework::Write(journal, "SetPayout " + Framework::DescribePayout(payout));
    }
};

}  // namespace Tovak::Application
