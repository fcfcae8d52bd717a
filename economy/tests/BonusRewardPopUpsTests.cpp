/*
 * Checks which pop-ups ShowBonusRewardPopUp opens for a reward, in what order, and which of them
 * is handed the claim. A test builds a reward message, passes it with a Hub's callbacks and the
 * fake pop-up owners, and subscribes, which runs the sequence through without waiting. The fakes
 * write to one record: the names shown, pairs of a name and whether it got a collect action, and
 * the actions themselves. The Hub's counters move when such an action is called, not when it is
 * handed over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/testing/FakeFeaturePopUps.h"
#include "economy/rewards/BonusRewardPopUps.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

using Api::BonusRewardType;

// The reward hub's pop-ups over the recording fakes of their owners.
RewardPopUps Over(const Testing::FakeFeaturePopUps& fakes) {
    return {fakes.gatekeeper, fakes.economy, fakes.room, fakes.liveOps, fakes.collections, fakes.partners};
}

// The hub: every claim is a collect action that counts its runs; one pending reward may be found.
struct Hub {
    int claims = 0;
    int levelUpClaims = 0;
    std::map<std::string, Api::BonusReward> pending;
    RewardHubActions actions;

    // The callbacks capture this, so a Hub has to stay where it was built: a copy's actions would
    // still count in, and search, the first one.
    Hub() {
        actions.claim = [this](const Api::BonusReward&) {
            // The outer callback merely makes the action. The count goes up inside the inner one,
            // so a claim that was prepared but never run still reads as zero.
            return RewardHubActions::CollectAction([this] {
                ++claims;
                return Rx::Observable<>::ReturnUnit();
            });
        };
        actions.claimLevelUp = [this](const Api::BonusReward&) {
            return RewardHubActions::CollectAction([this] {
                ++levelUpClaims;
                return Rx::Observable<>::ReturnUnit();
            });
        };
        // Hands out a pointer into the map, or null for an unknown id. Map entries keep their
        // address when others are added, so the pointer holds until its entry is erased.
        actions.findPending = [this](const std::string& id) -> const Api::BonusReward* {
            const auto found = pending.find(id);
            return found == pending.end() ? nullptr : &found->second;
        };
    }
};

// Every type from 0 to 51 (and one past the table): the pop-up it opens, or none; each pop-up that opens
// carries the claim, the level-up the level-up claim.
TEST(BonusRewardPopUpsTests, EachRewardTypeOpensItsPopUpWithTheClaim) {
    // A type with no entry, such as 2 or 5, is expected to open nothing. The rewards here carry a
    // type and no content, which is why MomentsPackReward is not in the table: it takes packs to
    // open it.
    const std::map<int, std::string> popUps = {
        {1, "LogInReward"},
        {3, "FriendInviterReward"},
        {4, "FriendInviteeReward"},
        {6, "DeepLinkReward"},
        {7, "CalendarBonus"},
        {8, "EventReward"},
        {10, "LeaderboardReward"},
        {11, "LeaderboardReward"},
        {12, "CollectionsReward"},
        {13, "CollectionsReward"},
        {14, "LogInReward"},
        {15, "LogInReward"},
        {16, "GenericReward"},
        {17, "CalendarBonusReward"},
        {18, "SoftUpdateReward"},
        {19, "LevelUp"},
        {20, "MomentsSetCompletedReward"},
        {21, "MomentsAlbumCompletedReward"},
        {23, "MomentsIntro"},
        {26, "StudioGameReward"},
        {28, "DeepLinkReward"},
        {29, "EggOpen"},
        {30, "EggReceived"},
        {31, "WebStoreCongrats"},
        {32, "GenericReward"},
        {33, "GenericReward"},
        {35, "GenericReward"},
        {38, "BingoHallReward"},
        {39, "BingoHallRewardClaimed"},
        {40, "PartnersEventFinished"},
        {41, "SlotRoomBonusRoundReward"},
        {42, "EmailVerificationReward"},
        {45, "EggOpen"},
        {48, "GoldenBallEventFinished"},
        {49, "PremiumDailyBonusMegaReward"},
    };
    for (int type = 0; type <= 52; ++type) {
        SCOPED_TRACE(type);
        // Fresh fakes and a fresh Hub for each type, so index 0 of the record and the counts of 0
        // or 1 below belong to this type alone.
        Testing::FakeFeaturePopUps fakes;
        const Framework::FakePopUpRecord& overlay = *fakes.record;
        Hub hub;
        Api::BonusReward reward;
        reward.set_type(static_cast<BonusRewardType>(type));
        int ended = 0;
        auto subscription =
            ShowBonusRewardPopUp(Over(fakes), reward, hub.actions).Subscribe([&](Rx::Unit) { ++ended; });
        // Checked before the table is consulted: the sequence gives exactly one value even when no
        // pop-up opens, so a caller waiting on it is not left hanging.
        EXPECT_EQ(ended, 1);
        const auto expected = popUps.find(type);
        if (expected == popUps.end()) {
            EXPECT_TRUE(overlay.shown.empty());
            continue;
        }
        // An assertion that stops the test, as the next lines read element 0 of the record.
        ASSERT_EQ(overlay.collects.size(), 1U);
        EXPECT_EQ(overlay.collects[0], std::make_pair(expected->second, true));
        // Runs the claim by hand, as a pop-up's collect button would. A total of exactly 1
        // afterwards also shows that nothing had run it while the pop-up was being opened.
        auto collected = overlay.collectActions[0]().Subscribe();
        const bool levelUp = type == BonusRewardType::level_up_reward;
        EXPECT_EQ(hub.levelUpClaims, levelUp ? 1 : 0);
        EXPECT_EQ(hub.claims, levelUp ? 0 : 1);
    }
}

TEST(BonusRewardPopUpsTests, PacksFollowTheRewardAndOnlyTheLastCollects) {
    struct Case {
        BonusRewardType type;
        std::vector<std::string> shown;
    };
    // With three packs, a pack purchase opens just the three pack pop-ups, while a deep link opens
    // its own first and then the three, four in all.
    const std::vector<Case> cases = {
        {BonusRewardType::moments_pack_purchase,
         {"MomentsPackReward", "MomentsPackReward", "MomentsPackReward"}},
        {BonusRewardType::deep_link,
         {"DeepLinkReward", "MomentsPackReward", "MomentsPackReward", "MomentsPackReward"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Testing::FakeFeaturePopUps fakes;
        const Framework::FakePopUpRecord& overlay = *fakes.record;
        Hub hub;
        Api::BonusReward reward;
        reward.set_type(c.type);
        for (int i = 0; i < 3; ++i) {
            reward.add_pack_rewards()->set_pack_id("pack" + std::to_string(i));
        }
        auto subscription = ShowBonusRewardPopUp(Over(fakes), reward, hub.actions).Subscribe();
        EXPECT_EQ(overlay.shown, c.shown);
        ASSERT_EQ(overlay.collects.size(), c.shown.size());
        for (std::size_t i = 0; i < overlay.collects.size(); ++i) {
            // For the deep link the flags read false, false, false, true. Handing the action to
            // the last pop-up alone keeps a reward of several pop-ups from being claimed more than
            // once, or before its packs are seen.
            EXPECT_EQ(overlay.collects[i].second, i + 1 == overlay.collects.size()) << i;
        }
    }
    // Without packs the pack-only kinds show nothing.
    Testing::FakeFeaturePopUps fakes;
    const Framework::FakePopUpRecord& overlay = *fakes.record;
    Hub hub;
    Api::BonusReward reward;
    reward.set_type(BonusRewardType::referral_track_reward);
    auto subscription = ShowBonusRewardPopUp(Over(fakes), reward, hub.actions).Subscribe();
    EXPECT_TRUE(overlay.shown.empty());
}

TEST(BonusRewardPopUpsTests, AWheelGiftShowsTheWheelOnlyWhileItsSecondPartIsPendingWithAPayout) {
    struct Case {
        const char* name;
        bool pending;
        bool payout;
        std::pair<std::string, bool> expected;
    };
    // The wheel comes without a collect action, hence its false. In the other two rows the gift
    // falls back to the deep link pop-up, which does carry the claim.
    const Case cases[] = {
        {"second part pending with a payout", true, true, {"WheelGameReward", false}},
        {"second part with an empty payout", true, false, {"DeepLinkReward", true}},
        {"second part no longer pending", false, false, {"DeepLinkReward", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::FakeFeaturePopUps fakes;
        const Framework::FakePopUpRecord& overlay = *fakes.record;
        Hub hub;
        Api::BonusReward reward;
        reward.set_type(BonusRewardType::partial_wheel_game_gift);
        reward.mutable_partial_wheel_game_reward_data()->set_second_part_reward_id("second");
        if (c.pending) {
            // Indexing the map inserts an empty reward. That is what parts the second row, where
            // the reward is found but has no payout, from the third, where findPending returns
            // null.
            Api::BonusReward& second = hub.pending["second"];
            if (c.payout) {
                second.add_payout()->set_amount(1);
            }
        }
        auto subscription = ShowBonusRewardPopUp(Over(fakes), reward, hub.actions).Subscribe();
        ASSERT_EQ(overlay.collects.size(), 1U);
        EXPECT_EQ(overlay.collects[0], c.expected);
    }
}

}  // namespace
}  // namespace Tovak::Application
