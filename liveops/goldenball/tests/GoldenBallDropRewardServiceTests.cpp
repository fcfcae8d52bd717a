/*
 * Runs the reward collections of the golden ball drop against fakes that write down each call and
 * answer at once unless a test scripts a reply. A test fills the pending lists, starts an
 * operation and compares the recorded calls, whose order is the point: fetch, collect, and show an
 * egg where one was paid. The waiting indicator's calls are recorded too and must end with false
 * on success, failure and disposal alike. Scripted subjects hold a step open where a test needs
 * two collections to overlap or the service to end midway.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "liveops/goldenball/GoldenBallDropRewardService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "protocol/common/BonusReward.pb.h"

namespace Tovak::Application {
namespace {

using Reward = IRewardViewModel::Reward;

// Builds a pending bumper reward with a payout of one item. Coins are the default because an egg
// item adds a second fetch and a showing to the expected calls.
Reward Bumper(const std::string& id, Api::ItemId item = Api::Coins) {
    auto reward = std::make_shared<Api::BonusReward>();
    reward->set_reward_id(id);
    reward->set_type(Api::golden_ball_bumper);
    Api::RewardItem& payout = *reward->add_payout();
    payout.set_item_id(item);
    payout.set_amount(1);
    return reward;
}

// The index goes into the milestone's own data, by which the service sorts and finds milestones;
// the id only names the reward in the recorded calls.
Reward Milestone(const std::string& id, int index) {
    auto reward = std::make_shared<Api::BonusReward>();
    reward->set_reward_id(id);
    reward->set_type(Api::golden_ball_milestone);
    reward->mutable_golden_ball_milestone_reward_data()->set_milestone_index(index);
    return reward;
}

class GoldenBallDropRewardServiceTest : public ::testing::Test {
protected:
    GoldenBallDropRewardServiceTest() { service->Initialize(); }
    ~GoldenBallDropRewardServiceTest() override { service->Dispose(); }

    // Replaces both lists the next collection will find. The fake does not take a collected reward
    // out by itself, so a test that needs it gone calls this again.
    void Pending(std::vector<Reward> bumpers, std::vector<Reward> milestones) {
        rewards->bonusRewardsByType[Api::golden_ball_bumper] = std::move(bumpers);
        rewards->bonusRewardsByType[Api::golden_ball_milestone] = std::move(milestones);
    }
    std::vector<std::string> Calls() const { return *rewards->calls; }

    // Members are built in this order: the log takes the driver's clock, and the service takes the
    // loading screen and the rewards, so each must stand above its user.
    Core::TestDriver driver;
    Testing::AppLogCapture log{&driver.Clock()};
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<GoldenBallDropRewardService> service =
        std::make_shared<GoldenBallDropRewardService>(loading, rewards);
};

// Each case starts from the same pending rewards, handed over with the milestones as 2, 0, 1, so
// that the expected m-0, m-1, m-2 can only come from sorting by index.
TEST_F(GoldenBallDropRewardServiceTest, EachOperationCollectsItsRewardsInOrderUnderTheWaitingIndicator) {
    struct Case {
        const char* name;
        std::function<Tasks::Task<>(IGoldenBallDropRewardViewModel&)> run;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"pending: bumpers, then milestones by index",
         [](auto& s) { return s.CollectPendingRewards(); },
         {"FetchRewards", "CollectBonusReward b-1", "CollectBonusReward m-0", "CollectBonusReward m-1",
          "CollectBonusReward m-2"}},
        {"bumpers alone",
         [](auto& s) { return s.CollectBumpersRewards(); },
         {"FetchRewards", "CollectBonusReward b-1"}},
        {"one milestone after the bumpers",
         [](auto& s) { return s.CollectMilestoneReward(1); },
         {"FetchRewards", "CollectBonusReward b-1", "CollectBonusReward m-1"}},
        {"a milestone not pending: the bumpers still",
         [](auto& s) { return s.CollectMilestoneReward(7); },
         {"FetchRewards", "CollectBonusReward b-1"}},
    };
    for (const Case& c : cases) {
        Pending({Bumper("b-1")}, {Milestone("m-2", 2), Milestone("m-0", 0), Milestone("m-1", 1)});
        rewards->calls->clear();
        loading->waitingCalls.clear();
        // The fakes answer within the call, so the task has already ended when run returns and no
        // pumping is needed.
        Tasks::Task<> task = c.run(*service);
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(Calls(), c.calls) << c.name;
        EXPECT_EQ(loading->waitingCalls, (std::vector<bool>{true, false})) << c.name;
    }
}

TEST_F(GoldenBallDropRewardServiceTest,
       AnEggIsShownBeforeTheNextRewardAndAMilestoneWithoutItsDataEndsTheCollection) {
    // The egg calls for a second fetch and its showing before b-2 is collected; b-2 pays coins and
    // adds neither.
    Pending({Bumper("b-egg", Api::EggsPlainPrehatched), Bumper("b-2")}, {});
    Tasks::Task<> eggs = service->CollectBumpersRewards();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"FetchRewards", "CollectBonusReward b-egg", "FetchRewards",
                                                 "ShowPendingEggOpenedReward", "CollectBonusReward b-2"}));

    rewards->calls->clear();
    // This milestone has the right type but no milestone data, so it has no index to sort by.
    auto broken = std::make_shared<Api::BonusReward>();
    broken->set_reward_id("m-x");
    broken->set_type(Api::golden_ball_milestone);
    Pending({Bumper("b-1")}, {Milestone("m-0", 0), broken});
    Tasks::Task<> pending = service->CollectPendingRewards();
    EXPECT_TRUE(pending.IsCompletedSuccessfully()) << "errors never escape";
    // Even the valid b-1 stays uncollected, which shows that the whole list is put in order before
    // the first reward is taken.
    EXPECT_EQ(Calls(), std::vector<std::string>{"FetchRewards"}) << "nothing collected";
    EXPECT_EQ(loading->waitingCalls.back(), false);
    bool logged = false;
    for (const std::string& line : log.Lines()) {
        logged = logged || line.rfind("ERROR|[GoldenBallDrop] CollectPendingRewards(): ", 0) == 0;
    }
    EXPECT_TRUE(logged);
}

TEST_F(GoldenBallDropRewardServiceTest, CollectionsRunOneAfterAnotherSoNoRewardIsCollectedTwice) {
    Pending({Bumper("b-1")}, {});
    Rx::Subject<Rx::Unit> firstCollect;
    // The subject keeps the first collection waiting inside its collect call until the test
    // completes it.
    rewards->replies["CollectBonusReward b-1"].push_back(firstCollect);
    Tasks::Task<> first = service->CollectPendingRewards();
    Tasks::Task<> second = service->CollectBumpersRewards();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"FetchRewards", "CollectBonusReward b-1"}))
        << "the second waits for the first";
    // The first collection took the reward: the list the second fetches no longer has it.
    Pending({}, {});
    // The list has to be emptied before this point, since ending the first collection starts the
    // second one within the same call.
    firstCollect.OnNext(Rx::Unit{});
    firstCollect.OnCompleted();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"FetchRewards", "CollectBonusReward b-1", "FetchRewards"}));
    EXPECT_EQ(loading->waitingCalls, (std::vector<bool>{true, false, true, false}));
}

TEST_F(GoldenBallDropRewardServiceTest, AFetchThatEndsWithoutAListOrTheServiceEndingStopsTheCollection) {
    Pending({Bumper("b-1")}, {});
    // An empty stream completes without a value. Although b-1 is pending, nothing is collected,
    // and the task still ends as a success.
    rewards->replies["FetchRewards"].push_back(Rx::Observable<>::Empty<Rx::Unit>());
    Tasks::Task<> unfetched = service->CollectBumpersRewards();
    EXPECT_TRUE(unfetched.IsCompletedSuccessfully());
    EXPECT_EQ(Calls(), std::vector<std::string>{"FetchRewards"});

    Rx::Subject<Rx::Unit> fetch;
    rewards->replies["FetchRewards"].push_back(fetch);
    Tasks::Task<> running = service->CollectMilestoneReward(0);
    service->Dispose();
    // Disposal must end the running task, but the test leaves open whether it ends as completed or
    // cancelled.
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_EQ(loading->waitingCalls.back(), false) << "the indicator is hidden";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"FetchRewards", "FetchRewards"}));
}

}  // namespace
}  // namespace Tovak::Application
