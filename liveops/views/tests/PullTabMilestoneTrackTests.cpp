// The pull-tab pop-up's milestone logic: the bar's segment, the rewards still to win, and the claims of
// reached milestones, one chain at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "liveops/contracts/testing/FakeLiveOpsServices.h"
#include "liveops/views/pulltab/PullTabMilestoneTrack.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Views {
namespace {

using Application::FakePullTabPartyViewModel;

// The milestone track runs here without a screen: a fake model supplies points and pending
// milestones, and hooks record what the track asks its view to do. One progress update does two
// jobs, returning the bar's values and starting the claims of pending milestones. The claims run
// on the test driver's clock, so each test steps time to just before and just after a stage to
// prove the order.
Api::PullTabMilestone Milestone(int index, int points, int rewards = 1, int unlockableId = 0) {
    Api::PullTabMilestone milestone;
    milestone.set_milestone_index(index);
    milestone.set_required_points(points);
    for (int reward = 0; reward < rewards; ++reward) {
        Api::RewardItem& item = *milestone.add_payout();
        item.set_item_id(Api::Coins);
        item.set_amount(100 * (index + 1));
    }
    // Zero means no unlockable: the field stays unset, so the milestone does not count as offering
    // one.
    if (unlockableId != 0) {
        milestone.mutable_unlockable()->set_id(unlockableId);
    }
    return milestone;
}

class PullTabMilestoneTrackTest : public ::testing::Test {
protected:
    PullTabMilestoneTrackTest() {
        // With bounds at 5, 10 and 20 the last segment is 10 points long, and 12 points stand 2 of
        // 10 along it.
        model->milestones =
            std::vector<Api::PullTabMilestone>{Milestone(0, 5), Milestone(1, 10), Milestone(2, 20)};
    }

    PullTabMilestoneTrack::Hooks Hooks() {
        PullTabMilestoneTrack::Hooks hooks;
        // The count rises when the hook is called, and the half second stands for the animation
        // the chain has to wait out.
        hooks.playCollect = [this] {
            ++collects;
            return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.5)).AsUnitObservable();
        };
        hooks.playUnlockSound = [this] { ++sounds; };
        // No next milestone is recorded as -1, because 0 is a real index.
        hooks.setupMilestoneReward = [this](const std::optional<Api::PullTabMilestone>& next) {
            shown.push_back(next ? next->milestone_index() : -1);
        };
        hooks.showRewardPopup = [this](const Api::PullTabMilestone& final) {
            popUps.push_back(final.milestone_index());
        };
        return hooks;
    }
    int Claims() const {
        // The fake logs each call as text, so matching the start of the entry counts claims of
        // every index.
        return static_cast<int>(std::count_if(
            model->calls->begin(), model->calls->end(),
            [](const std::string& call) { return call.rfind("CollectMilestoneRewardByIndex", 0) == 0; }));
    }

    Core::TestDriver driver;
    std::shared_ptr<FakePullTabPartyViewModel> model = std::make_shared<FakePullTabPartyViewModel>();
    int collects = 0;
    int sounds = 0;
    std::vector<int> shown;
    std::vector<int> popUps;
};

TEST_F(PullTabMilestoneTrackTest, TheBarShowsTheCurrentSegmentAndTheEndShowsComplete) {
    PullTabMilestoneTrack track(model, Hooks());
    model->points = 7;
    // 7 points lie in the segment from 5 to 10, and the 12 set next lie in the one from 10 to 20.
    // The update crosses a bound, so the old value restarts at 0.
    track.Open();
    model->points = 12;
    const auto values = track.UpdateMilestoneProgress();
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->oldValue, 0) << "from the segment's start at 10, not from 7";
    EXPECT_EQ(values->currentValue, 2);
    EXPECT_EQ(values->total, 10);
    EXPECT_FALSE(values->allCompleted);
    // 20 meets the last requirement exactly and 25 passes it. Both count as complete, and the
    // surplus does not push the bar past its total.
    for (const int points : {20, 25}) {
        model->points = points;
        const auto done = track.UpdateMilestoneProgress();
        ASSERT_TRUE(done.has_value());
        EXPECT_TRUE(done->allCompleted) << points;
        EXPECT_EQ(done->currentValue, done->total) << points << ": a full bar";
    }
}

TEST_F(PullTabMilestoneTrackTest, TheBubbleOffersOnlyWhatIsStillToWin) {
    const std::vector<Api::PullTabMilestone> milestones{Milestone(0, 5, 1, 7), Milestone(1, 10, 2, 8),
                                                        Milestone(2, 20, 3)};
    // At 7 points the milestone at 5 is out, which leaves 2 + 3 = 5 rewards.
    EXPECT_EQ(PullTabMilestoneTrack::GetUncollectedMilestoneRewards(milestones, 7).size(), 5u);
    EXPECT_TRUE(PullTabMilestoneTrack::GetUncollectedMilestoneRewards(milestones, 20).empty());
    // The unlockable of a milestone not reached yet: the one at 5 is won already.
    const auto unlockable = PullTabMilestoneTrack::GetFirstUnlockableReward(milestones, 7);
    ASSERT_TRUE(unlockable.has_value());
    EXPECT_EQ(unlockable->id(), 8);
    // At exactly 10 points the milestone holding unlockable 8 counts as reached, and the one at 20
    // has none.
    EXPECT_FALSE(PullTabMilestoneTrack::GetFirstUnlockableReward(milestones, 10).has_value());
}

TEST_F(PullTabMilestoneTrackTest, ReachedMilestonesAreClaimedAtOnceByOneChainAndTwoRefreshesClaimOnce) {
    PullTabMilestoneTrack track(model, Hooks());
    model->points = 11;
    model->pendingMilestones = {Milestone(0, 5), Milestone(1, 10)};
    track.UpdateMilestoneProgress();
    track.UpdateMilestoneProgress();  // a purchase's second refresh while the chain runs
    EXPECT_EQ(collects, 1);
    // The claims are due at 0.5 + 0.2 = 0.7 s, so 0.6 s falls just short and the next 0.2 s passes
    // it.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.6));
    EXPECT_EQ(Claims(), 0) << "the collect animation and the 200 ms pause first";
    driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(Claims(), 2) << "both at once";
    EXPECT_EQ(sounds, 2);
    // The single entry shows that the reward view moves on once for the chain, straight to index
    // 2, and not once per claim.
    EXPECT_EQ(shown, std::vector<int>{2});
    driver.RunFor(Core::TimeSpan::FromSeconds(1.1));
    EXPECT_FALSE(track.ClaimRunning());
    EXPECT_TRUE(popUps.empty()) << "not the final milestone";
}

TEST_F(PullTabMilestoneTrackTest, TheFinalMilestoneSkipsTheSmallCollectAndOpensTheBigRewardWhenCompleted) {
    for (const bool completed : {true, false}) {
        // The fixture outlives both rounds, so the counters checked below start afresh in each.
        popUps.clear();
        collects = 0;
        PullTabMilestoneTrack track(model, Hooks());
        model->points = 20;
        model->isCompleted = completed;
        model->pendingMilestones = {Milestone(2, 20)};
        track.UpdateMilestoneProgress();
        // Without the collect animation the pop-up is due at 0.2 + 1 = 1.2 s. The checks stand at
        // 1.1 s and 1.4 s.
        driver.RunFor(Core::TimeSpan::FromSeconds(1.1));
        EXPECT_TRUE(popUps.empty()) << completed << ": 1 s after the claims";
        driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
        EXPECT_EQ(collects, 0) << completed;
        EXPECT_EQ(popUps, completed ? std::vector<int>{2} : std::vector<int>{}) << completed;
    }
}

}  // namespace
}  // namespace Tovak::Views
