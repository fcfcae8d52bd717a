/*
 * Checks the game service and video break mocks under a clock the test moves by hand. The game
 * service joins through a fake API during Initialize and raises its loaded event when the join
 * answers, so the order of listening, initialising and running time decides what a test sees.
 * Replies queued on the fake stand in for a slow join.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "mocks/MockGameService.h"
#include "mocks/MockVideoBreakService.h"
#include "mocks/tests/StreamDrain.h"
#include "net/testing/FakeGameApiService.h"
#include "platform/core/TestDriver.h"
#include "protocol/common/RoundBreak.pb.h"

namespace Tovak::Mock {
namespace {

using Testing::Drain;

// Wires the service to the fake API on construction and disposes it at the end. Initialize is left
// to the test, so that replies and handlers can be put in place first.
struct GameServiceFixture {
    Core::TestDriver driver;
    std::shared_ptr<Net::Testing::FakeGameApiService> gameApi =
        std::make_shared<Net::Testing::FakeGameApiService>();
    std::shared_ptr<MockGameService> service = std::make_shared<MockGameService>();
    int loaded = 0;

    GameServiceFixture() { service->Init(gameApi); }
    ~GameServiceFixture() { service->Dispose(); }
    // Separate from the constructor because a test that needs no count can leave it out. The
    // handler refers to this fixture, which must stay where it is.
    void Listen() {
        (void)service->OnGameLoaded().Add([this] { ++loaded; });
    }
};

TEST(MockGameServiceTest, AJoinThatAnswersAtOnceLoadsInsideInitialisation) {
    GameServiceFixture f;
    f.Listen();
    f.service->Initialize();
    // No time has been run yet, so the event was raised within Initialize itself.
    EXPECT_EQ(f.loaded, 1);
    EXPECT_EQ(f.gameApi->joinedGameIds, std::vector<std::string>{"GameId"});

    // A handler that comes after the initialisation never hears it.
    int late = 0;
    (void)f.service->OnGameLoaded().Add([&] { ++late; });
    // Running a second more shows that the event is not repeated for the late handler and that no
    // second join is sent.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(late, 0);
    EXPECT_EQ(f.gameApi->joinedGameIds.size(), 1U);
}

TEST(MockGameServiceTest, ASlowJoinLoadsWhenItAnswersAndNotAfterDisposal) {
    {
        GameServiceFixture f;
        // Must be queued before Initialize, which is when the join is made.
        f.gameApi->joinReplies.push_back(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.25)).AsUnitObservable());
        f.Listen();
        f.service->Initialize();
        // The reply is due at 0.25 seconds: at 0.2 nothing has loaded, and a further 0.1 brings
        // the time to 0.3, past the reply.
        f.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
        EXPECT_EQ(f.loaded, 0);
        f.driver.RunFor(Core::TimeSpan::FromSeconds(0.1));
        EXPECT_EQ(f.loaded, 1);
    }
    {
        GameServiceFixture f;
        f.gameApi->joinReplies.push_back(
            Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(0.25)).AsUnitObservable());
        f.Listen();
        f.service->Initialize();
        // Disposed while the join is still pending; the second run below passes the time of the
        // reply. The fixture's destructor then disposes again, so a repeated Dispose must be
        // harmless.
        f.service->Dispose();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_EQ(f.loaded, 0);
    }
}

TEST(MockGameServiceTest, TheStateStaysWaitingAndEveryAnswerIsEmptyAndAtOnce) {
    GameServiceFixture f;
    f.service->Initialize();
    int changed = 0;
    (void)f.service->GameStateChanged().Add([&] { ++changed; });
    // The handler is already in place, so both a stored state and a raised change would show.
    f.service->SetGameState(BingoClient::GameState::InGame);
    EXPECT_EQ(f.service->GameState(), BingoClient::GameState::WaitingToStart);
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(f.service->ScheduleNextBallCallDue(Core::TimeSpan::FromSeconds(1)).IsEmpty());
    EXPECT_FALSE(f.service->IsMiniGameEnabled());
    const std::pair<int, bool> once{1, true};
    // Repeats the three requests, so an answer that could be given a single time would fail on the
    // second pass.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(Drain(f.service->SpinMiniGame()), once);
        EXPECT_EQ(Drain(f.service->Spin(Api::SlotGameId(0), 1)), once);
        EXPECT_EQ(Drain(f.service->SendShowGameAnswer("game", "round", 0)), once);
    }
}

TEST(MockVideoBreakServiceTest, TheFlagReadsBackWhatWasWrittenAndNoBreakStarts) {
    MockVideoBreakService videoBreak;
    int started = 0;
    (void)videoBreak.VideoBreakStarted().Add([&](Core::DateTime, const std::string&) { ++started; });
    EXPECT_FALSE(videoBreak.IsVideoBreakActive());
    videoBreak.SetIsVideoBreakActive(true);
    EXPECT_TRUE(videoBreak.IsVideoBreakActive());
    // The flag is true when these three calls are made, and it must still be true afterwards:
    // neither the update, the failsafe nor the finish clears it.
    videoBreak.UpdateRoundBreakState(Api::RoundBreak(), Core::DateTime());
    videoBreak.ScheduleFailsafe(Core::DateTime(), true);
    videoBreak.TryFinishVideoBrake();
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(videoBreak.IsVideoBreakActive());
}

}  // namespace
}  // namespace Tovak::Mock
