// The test scenes' bingo hall: switched off, its fetches complete without data, its pop-ups still open and
// chain the reward refresh; switched on by its constructor's option, its canned track and code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/time/DateTimeUtils.h"
#include "liveops/contracts/testing/FakeLiveOpsImages.h"
#include "liveops/contracts/testing/FakeLiveOpsPopUps.h"
#include "mocks/scenes/common/MockBingoHallService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "protocol/api/BingoHallCodeResponse.pb.h"
#include "protocol/api/BingoHallProgressResponse.pb.h"
#include "protocol/api/CollectRewardsRequest.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Mock {
namespace {

// Sets up a hall over three fakes and counts its UnclaimedRewardsUpdated events. The order of the
// members matters: they are constructed from top to bottom and destroyed from bottom to top,
// whatever order the constructor names them in.
struct BingoHallMockFixture {
    explicit BingoHallMockFixture(bool switchedOn = false)
        : hall(std::make_shared<MockBingoHallService>(popUps, rewards, images, switchedOn)) {
        // Connected before Initialize, so an update raised during the start would be counted too
        // and the tests that expect 0 would notice it.
        raised = hall->UnclaimedRewardsUpdated().Connect([this] { ++updates; });
        hall->Initialize();
    }
    // The body of a destructor runs before the members go, so the hall is disposed while its
    // fakes, the counter and the connection still exist.
    ~BingoHallMockFixture() { hall->Dispose(); }

    Core::TestDriver driver;
    std::shared_ptr<Application::FakeLiveOpsPopUps> popUps =
        std::make_shared<Application::FakeLiveOpsPopUps>();
    std::shared_ptr<Application::FakeRewardViewModel> rewards =
        std::make_shared<Application::FakeRewardViewModel>();
    std::shared_ptr<Application::FakeLiveOpsImages> images =
        std::make_shared<Application::FakeLiveOpsImages>();
    // Must stay below the three fakes: the constructor passes them to the hall, and higher up they
    // would not be constructed yet.
    std::shared_ptr<MockBingoHallService> hall;
    int updates = 0;
    Core::EventConnection raised;
};

TEST(BingoHallMockTest, SwitchedOffItsFetchesBringNothingAndNoCodeIsEverAccepted) {
    BingoHallMockFixture f;
    EXPECT_FALSE(f.hall->Enabled().Value());
    EXPECT_EQ(f.hall->UnclaimedRewards(), 3) << "although there is no track";
    // The list is built before the loop begins, so the three fetches are called first and then
    // subscribed one by one. Each has to give exactly one value even though it brings no data.
    for (auto stream :
         {f.hall->FetchBingoHallProgress(), f.hall->FetchBingoHallCode(2), f.hall->LinkBingoHall()}) {
        int values = 0;
        (void)stream.Subscribe([&values](const Rx::Unit&) { ++values; });
        EXPECT_EQ(values, 1);
    }
    EXPECT_EQ(f.hall->Progress(), nullptr);
    EXPECT_EQ(f.hall->Code(), nullptr);
    EXPECT_EQ(f.updates, 0);
    for (const std::string code : {"", "730518", "anything"}) {
        // Starts as true so that a stream which gives no value fails the check just as an
        // accepting one would.
        bool accepted = true;
        (void)f.hall->ActiveBingoHallCode(code).Subscribe([&accepted](bool value) { accepted = value; });
        EXPECT_FALSE(accepted) << code;
    }
    // The index is kept while the hall is off, and setting it does not switch the hall on.
    f.hall->SetMilestoneIndex(4);
    EXPECT_EQ(f.hall->MilestoneIndex(), 4);
    EXPECT_FALSE(f.hall->Enabled().Value());
    EXPECT_TRUE(f.images->requests.empty()) << "its pictures are the game's own";
    EXPECT_EQ(f.hall->IconUrl(), std::string(MockBingoHallService::IconAddress));
}

// Walks the chain of pop-ups by calling the callbacks the fake has stored: confirming opens the
// claim, and closing the claim starts the fetch. The two cases differ only in whether the fetch
// gives a value before it completes.
TEST(BingoHallMockTest, TheClaimsCloseFetchesTheRewardsAndShowsTheClaimedOnesOnlyAfterTheFetchDelivered) {
    struct Case {
        const char* name;
        bool fetchDelivers;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"delivered", true, {"FetchRewards", "ShowPendingBingoHallPullTabRewards"}},
                          Case{"empty", false, {"FetchRewards"}}}) {
        SCOPED_TRACE(c.name);
        BingoHallMockFixture f;
        // A subject keeps the fetch open until the test decides, which makes the moment between
        // the close and the delivery visible.
        Rx::Subject<Rx::Unit> fetched;
        f.rewards->replies["FetchRewards"].push_back(fetched.AsObservable());
        (void)f.hall->ShowPopUp().Subscribe();
        // An assertion that stops the test, since the next line calls this callback.
        ASSERT_TRUE(f.popUps->bingoHallConfirm);
        f.popUps->bingoHallConfirm();
        EXPECT_EQ(f.popUps->record->shown, (std::vector<std::string>{"BingoHall", "BingoHallRewardClaim"}));
        f.popUps->bingoHallClaimClose();
        // The fetch is still open here, so a second call in the list would mean that the rewards
        // were shown too early.
        EXPECT_EQ(*f.rewards->calls, std::vector<std::string>{"FetchRewards"});
        if (c.fetchDelivers) {
            fetched.OnNext(Rx::Unit{});
        }
        // In the "empty" case this is all that arrives, so completion alone must not show the
        // claimed rewards.
        fetched.OnCompleted();
        EXPECT_EQ(*f.rewards->calls, c.calls);
    }
}

TEST(BingoHallMockTest, SwitchedOnItGivesItsCannedTrackAndACodeEndingTwoMinutesFromNowInUtc) {
    BingoHallMockFixture f(true);
    EXPECT_TRUE(f.hall->Enabled().Value());
    (void)f.hall->FetchBingoHallProgress().Subscribe();
    ASSERT_NE(f.hall->Progress(), nullptr);
    EXPECT_EQ(f.hall->Progress()->rounds_played(), 20);
    // Stops the test on a wrong size, since milestones 0 and 5 are read next.
    ASSERT_EQ(f.hall->Progress()->milestones_size(), 6);
    EXPECT_TRUE(f.hall->Progress()->milestones(0).claimed());
    EXPECT_EQ(f.hall->Progress()->milestones(5).rounds(), 240);
    EXPECT_EQ(f.updates, 0) << "the canned count is the starting one";

    (void)f.hall->FetchBingoHallCode(3).Subscribe();
    ASSERT_NE(f.hall->Code(), nullptr);
    EXPECT_EQ(f.hall->Code()->code(), "730518");
    EXPECT_EQ(f.hall->Code()->milestone_index(), 0) << "whatever was asked";
    // Exact equality works because the test never advances the driver between the fetch and this
    // line, so both sides count from the same moment.
    EXPECT_EQ(Framework::DateTimeUtils::ParseFromIso(f.hall->Code()->end_time()),
              f.driver.Clock().UtcNow().AddMinutes(2));
    // The code's fetch moves the count to 1, and this change accounts for the single update.
    EXPECT_EQ(f.hall->UnclaimedRewards(), 1);
    EXPECT_EQ(f.updates, 1);
}

}  // namespace
}  // namespace Tovak::Mock
