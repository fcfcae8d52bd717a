/*
 * Checks when the leaderboard service announces the unlock and the tutorial, how it stores that
 * the tutorial was shown, and how an info answer changes the static league settings. Both
 * announcements wait for open pop-ups to close, which the fixture scripts through one subject. A
 * test sets level, stored record and pop-up state first and then calls Start, because the service
 * may already react while it starts. Disposing and starting again plays a restart over the same
 * storage.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "protocol/api/LeaderboardInfoResponse.pb.h"
#include "room/LeaderboardService.h"

namespace Tovak::Application {
namespace {

using Framework::Config;

// A league that is switched on, with its end date given in UTC. The unlock level is what the tests
// vary: 10 from the fixture, 4 in an answer from the server.
Api::LeaderboardInfo RunningLeague(int levelUnlock) {
    Api::LeaderboardInfo info;
    info.set_end_date("2030-01-01T00:00:00.000Z");
    info.set_rewarding_duration(30);
    info.set_level_unlock(levelUnlock);
    info.set_enabled(true);
    return info;
}

// The service over a scripted session, the player's level, the overlay's pop-ups and the preferences.
class LeaderboardServiceTest : public ::testing::Test {
protected:
    // The league settings are static, so they are reset and filled with unlock level 10 before a
    // service exists.
    LeaderboardServiceTest() {
        Config::ResetToDefaults();
        const Api::LeaderboardInfo info = RunningLeague(10);
        Config::FillLeaderboardInformation(&info);
    }
    ~LeaderboardServiceTest() override {
        // Null when a test has dropped the service itself; Dispose is then not called again.
        if (service) {
            service->Dispose();
        }
        Config::ResetToDefaults();
    }

    // Kept out of the constructor so that a test can prepare the fakes first. The listeners are
    // added before Initialize, since a player already above the unlock level is unlocked during
    // the start and that event would be missed. A second call makes a new service, while the three
    // counters run on.
    void Start() {
        service = std::make_shared<LeaderboardService>(session, inventory, popUps, storage);
        (void)service->UnlockFeature().Add([this] { ++unlocks; });
        (void)service->TriggerTutorial().Add([this] { ++tutorials; });
        (void)service->LeaderboardsUpdated().Add([this] { ++updates; });
        service->Initialize();
    }
    // A pop-up stays open until the test closes it.
    void OpenPopUp() { popUps->waitResult = closed; }
    void ClosePopUp() {
        // The answer for new waits is changed before the signal goes out. In the other order, a
        // wait begun in reaction to the signal would still get the subject, which has no further
        // value to give.
        popUps->waitResult = Rx::Observable<>::ReturnUnit();
        closed.OnNext(Rx::Unit{});
    }

    Core::TestDriver driver;
    std::shared_ptr<Net::Testing::FakeApplicationApiService> session =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> popUps =
        std::make_shared<Framework::FakeOverlayPopUpViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage = std::make_shared<Framework::FakeKeyValueStorage>();
    Rx::Subject<Rx::Unit> closed;
    // Null until Start; the tests that play a restart replace it there.
    std::shared_ptr<LeaderboardService> service;
    int unlocks = 0;
    int tutorials = 0;
    int updates = 0;
};

TEST_F(LeaderboardServiceTest, ReachingTheUnlockLevelUnlocksOnceAfterTheOpenPopUpCloses) {
    // One below the unlock level of 10, so the service starts locked.
    inventory->level.SetValue(9);
    OpenPopUp();
    Start();
    EXPECT_TRUE(service->IsLocked());

    inventory->level.SetValue(10);
    // The lock opens at once on reaching 10, for the level itself counts as unlocked. Just the
    // event is held back until the pop-up closes.
    EXPECT_FALSE(service->IsLocked());
    EXPECT_EQ(unlocks, 0) << "a pop-up is still open";
    ClosePopUp();
    EXPECT_EQ(unlocks, 1);

    // Going from 10 to 11 crosses nothing new, so the count stays at 1.
    inventory->level.SetValue(11);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(LeaderboardServiceTest, APlayerAboveTheUnlockLevelAtStartIsUnlockedOncePerServiceLife) {
    inventory->level.SetValue(12);
    Start();
    // Level 12 is past 10 before the service exists, so the start alone raises the event, and the
    // rise to 13 adds none.
    EXPECT_EQ(unlocks, 1);
    inventory->level.SetValue(13);
    EXPECT_EQ(unlocks, 1);

    // A new session while the tutorial is still due.
    service->Dispose();
    Start();
    // The second service knows nothing of the first one's event and raises its own, as the storage
    // still has the tutorial due: 1 and 1 make 2.
    EXPECT_EQ(unlocks, 2);
}

TEST_F(LeaderboardServiceTest, WithTheFlagAlreadyFalseNeitherEventIsRaised) {
    // Stored before Start, so that the service finds the record when it starts.
    storage->texts["NeedToShowLeaderboardData"] = R"({"IsNeedToShowTutorial":false})";
    inventory->level.SetValue(9);
    Start();
    // The step from 9 to 10 would raise the unlock if the tutorial were still due, and the points
    // call would trigger the tutorial.
    inventory->level.SetValue(10);
    service->LeaguePointsAcquired();

    EXPECT_FALSE(service->IsNeedToShowTutorial());
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(tutorials, 0);
    EXPECT_FALSE(service->IsTutorialTriggered());
}

TEST_F(LeaderboardServiceTest, EveryLeaguePointsCallWhileTheTutorialIsDueTriggersItOnceThePopUpCloses) {
    inventory->level.SetValue(20);
    Start();
    // Opened after the start, so the unlock at level 20 is not held up and just the two tutorial
    // waits are pending.
    OpenPopUp();
    service->LeaguePointsAcquired();
    service->LeaguePointsAcquired();
    EXPECT_EQ(tutorials, 0);
    EXPECT_FALSE(service->IsTutorialTriggered());

    ClosePopUp();
    // Two calls made two waits, and one closing ends both, so the count is 2 and not 1. The
    // triggered flag turns true at this point too, not at the calls.
    EXPECT_EQ(tutorials, 2);
    EXPECT_TRUE(service->IsTutorialTriggered()) << "for a lobby icon that starts later";
}

TEST_F(LeaderboardServiceTest, ATutorialWaitEndsWithTheService) {
    Start();
    OpenPopUp();
    service->LeaguePointsAcquired();
    // Disposed while the wait is pending. The pop-up closes afterwards, and its signal must not
    // reach the tutorial event.
    service->Dispose();
    ClosePopUp();
    EXPECT_EQ(tutorials, 0);
    // Dropped here so that the fixture's destructor skips its own Dispose.
    service.reset();
}

TEST_F(LeaderboardServiceTest, SetTutorialShowedIsStoredAndAStoreReadAfterARestartReadsFalse) {
    Start();
    service->SetTutorialShowed();
    ASSERT_EQ(storage->stores.size(), 1u);
    EXPECT_EQ(storage->stores[0].key, "NeedToShowLeaderboardData");
    // The stored text is compared whole, so key names and layout are part of what is checked; a
    // changed name would leave records already stored unreadable.
    EXPECT_EQ(storage->stores[0].json, R"({"IsNeedToShowTutorial":false})");

    service->Dispose();
    Start();
    EXPECT_FALSE(service->IsNeedToShowTutorial());
}

TEST_F(LeaderboardServiceTest, AStoredRecordThatDoesNotReadLeavesTheTutorialDue) {
    // Valid JSON without the expected key. It counts as unreadable, is noted once by the storage,
    // and the flag falls back to true.
    storage->texts["NeedToShowLeaderboardData"] = R"({"something":1})";
    Start();
    EXPECT_TRUE(service->IsNeedToShowTutorial());
    EXPECT_EQ(storage->unreadable.size(), 1u);
}

TEST_F(LeaderboardServiceTest, AnInfoAnswerIsHandedToTheConfigThenAnnounced) {
    Start();
    auto reply = std::make_shared<Api::LeaderboardInfoResponse>();
    *reply->mutable_info() = RunningLeague(4);
    reply->mutable_info()->set_end_date("2031-05-01T00:00:00.000Z");
    // The session's queue holds observables of the protobuf base message, so the typed reply is
    // cast up before it is wrapped.
    session->replies.push_back(Rx::Observable<>::Return(std::static_pointer_cast<google::protobuf::Message>(reply)));
    service->UpdateLeaderboardInfo();

    ASSERT_EQ(session->requests.size(), 1u);
    EXPECT_EQ(session->requests[0].path, "UpdateLeaderboardInfo");
    EXPECT_EQ(updates, 1);
    // The fixture set 10, so reading 4 shows that the answer has replaced the settings.
    EXPECT_EQ(Config::LeagueLevelUnlock(), 4);
    EXPECT_TRUE(Config::IsLeaderboardActive());
}

TEST_F(LeaderboardServiceTest, AnInfoWithoutEndDateReadsAsOffAndEndedADayAgoInUtc) {
    Start();
    auto reply = std::make_shared<Api::LeaderboardInfoResponse>();
    // Enabled is set, but without an end date the league still reads as disabled and inactive.
    reply->mutable_info()->set_enabled(true);
    session->replies.push_back(Rx::Observable<>::Return(std::static_pointer_cast<google::protobuf::Message>(reply)));
    service->UpdateLeaderboardInfo();

    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(Config::IsLeaderboardEnabled());
    EXPECT_FALSE(Config::IsLeaderboardActive());
    // The reply carries no rewarding duration, yet 30 minutes is read. The end is placed one day
    // before the driver's clock, which stands still between the call and the check, so the times
    // can be compared exactly.
    EXPECT_EQ(Config::LeagueRewardingTime(), Core::TimeSpan::FromMinutes(30));
    EXPECT_EQ(Config::NextLeagueDateEnd(), driver.Clock().UtcNow() - Core::TimeSpan::FromDays(1));
    EXPECT_EQ(Config::NextLeagueDateEnd()->Kind(), Core::DateTimeKind::Utc);
}

TEST_F(LeaderboardServiceTest, AFailedInfoRequestKeepsTheSettingsAndAnnouncesNothing) {
    Start();
    session->replies.push_back(
        Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(std::runtime_error("offline")));
    service->UpdateLeaderboardInfo();
    // An error is no update: listeners hear nothing, and the unlock level keeps the fixture's 10
    // instead of falling back to a default.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Config::LeagueLevelUnlock(), 10);
}

}  // namespace
}  // namespace Tovak::Application
