/*
 * Plays spins of a small solo game against a fake host and fake reels, with time moved on by hand
 * through Run. Host and reels write to one shared call log, f.calls, so the tests follow the flow
 * by counting logged calls; errors and analytics are read from the separate f.log. What the host
 * answers is set up before the spin that needs it. The expected moments add up the flow's delays:
 * 0.2 s to reach speed, 0.5 s from a stop to the first landing and 0.5 s between reels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "slots/solo/tests/SoloSpinFixture.h"

namespace Tovak::Slots {
namespace {

using namespace Testing;

// The two public fields let a test steer the game's own decisions: which reels are anticipated and
// which fanfare a win gets.
class TestGame final : public ASlotGameService<FakeSoloReel> {
public:
    std::string SlotGameId() const override { return "goldvale"; }
    int LinesCount() const override { return 5; }

    std::vector<int> anticipated;
    // An index into the game's _fanfares; -1 chooses none.
    int fanfare = -1;

protected:
    int SelectFanfare() override { return fanfare; }
    bool IsAnticipationOnReel(int reelIndex) const override {
        return std::find(anticipated.begin(), anticipated.end(), reelIndex) != anticipated.end();
    }
};

using SpinFixture = SoloSpinFixture<TestGame>;

TEST(SoloSpinFlowTest, AWinningSpinIsPaidLandedCreditedOnceAndFinalised) {
    SpinFixture f;
    // The payout is 100 per unit here, so 2 and 3 together make the 500 checked below.
    f.host->outcomes = {std::make_shared<Outcome>(2), std::make_shared<Outcome>(3)};
    f.Open();
    f.game->Spin(false);
    f.game->Spin(false);  // not Idle: ignored
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::SpinCanBeStopped);
    f.Run(3.6);  // 0.2 s to speed, the 3 s wait for a stop, 0.5 s more
    EXPECT_EQ(f.Count("Land("), 0);
    // The first landing is due at 0.2 + 3 + 0.5 = 3.7 s, so it falls between the check at 3.6 s
    // and this one at 3.8 s.
    f.Run(0.2);
    EXPECT_EQ(f.Count("Land("), 1);
    f.Run(0.5);  // the next reel half a second later
    EXPECT_EQ(f.Count("Land("), 2);
    f.Run(10);

    // This 500 is the spin's stake, not its win: the free-spin test sees the same figure with
    // nothing won.
    EXPECT_EQ(f.Count("PayForSpin(500, false)"), 1);
    EXPECT_EQ(f.Count("Spin(0)"), 1);
    EXPECT_EQ(f.Count("StartPayoutRoll"), 1);
    EXPECT_EQ(f.Count("FinalizePayoutRoll(500)"), 1);
    EXPECT_EQ(f.Count("FinalizeSpin"), 1);
    EXPECT_EQ(f.game->Payout(), 500);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(f.log.Sent(Framework::AnalyticsHook::slot_spin).size(), 1U);
    EXPECT_NE(f.log.Sent(Framework::AnalyticsHook::slot_spin)[0].find("500"), std::string::npos);
}

TEST(SoloSpinFlowTest, AStopPressLandsHalfASecondLaterAndARefusedPaymentStaysIdle) {
    SpinFixture f;
    f.Open();
    f.game->Spin(false);
    f.Run(0.5);
    // Pressed at 0.5 s, when the reels are already at speed, so the first landing is due at 1.0 s:
    // not yet at 0.9 s, done at 1.1 s, with the second reel still to come at 1.5 s.
    f.game->Stop();
    f.Run(0.4);
    EXPECT_EQ(f.Count("Land("), 0);
    f.Run(0.2);
    EXPECT_EQ(f.Count("Land("), 1);
    f.Run(10);
    EXPECT_EQ(f.Count("StartPayoutRoll"), 0);  // nothing won: no payout calls
    EXPECT_EQ(f.Count("FinalizePayoutRoll"), 0);

    // Clears the calls only. The analytics log keeps the first spin's event, which is why the last
    // check still expects one.
    f.calls->clear();
    f.host->canPay = false;
    // Asked for as an auto-spin, so the test also shows that a refused payment ends the series
    // instead of trying again.
    f.game->Spin(true);
    f.Run(5);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    EXPECT_FALSE(f.game->IsAutoSpin());
    EXPECT_EQ(f.Count("Spin("), 0);
    EXPECT_EQ(f.Count("FinalizeSpin"), 0);
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::slot_spin).size(), 1U);
}

TEST(SoloSpinFlowTest, AFailedSpinIsFinalisedOnceAndNoSpinFollowsByItself) {
    struct Case {
        const char* name;
        bool autoSpin;
        int freeSpinsLeft;
        bool shownByHost;
    };
    for (const Case& c : {Case{"manual, shown by the host", false, 0, true},
                          Case{"auto-spin", true, 0, false}, Case{"free spins", false, 3, true}}) {
        SCOPED_TRACE(c.name);
        SpinFixture f;
        // The host keeps the request open until FailSpin, so the failure arrives while the reels
        // are turning.
        f.host->holdSpins = true;
        f.host->freeSpinsLeft = c.freeSpinsLeft;
        f.Open();
        f.game->Spin(c.autoSpin);
        f.Run(0.1);
        f.host->FailSpin(c.shownByHost
                             ? std::make_exception_ptr(SlotClient::SpinRequestErrorException("shown"))
                             : std::make_exception_ptr(std::runtime_error("lost")));
        // Long enough for another auto-spin or free spin to start, which gives the single "Spin("
        // below its meaning.
        f.Run(15);

        EXPECT_EQ(f.Count("Spin("), 1);
        EXPECT_EQ(f.Count("FinalizeSpin"), 1);
        EXPECT_EQ(f.Count("StopAtOnce("), 2);
        EXPECT_TRUE(f.log.Sent(Framework::AnalyticsHook::slot_spin).empty());
        EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
        EXPECT_FALSE(f.game->IsAutoSpin());
        // An error the host has already shown is not logged; any other one is logged once.
        EXPECT_EQ(f.log.Errors().size(), c.shownByHost ? 0U : 1U);
    }
}

TEST(SoloSpinFlowTest, TheLimitClosesTheGameOnlyAfterAnAutoSpinSeriesReachedIt) {
    {
        // The argument is the spin limit. Even a limit of 0 leaves the game open after a manual
        // spin.
        SpinFixture f(0);
        f.Open();
        f.game->Spin(false);
        f.Run(10);
        EXPECT_EQ(f.Count("OnGameClosed"), 0);
        EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    }
    {
        // With a limit of 2 the auto-spin series makes two spins, finalises both and only then
        // closes the game.
        SpinFixture f(2);
        f.Open();
        f.game->Spin(true);
        f.Run(30);
        EXPECT_EQ(f.Count("Spin("), 2);
        EXPECT_EQ(f.Count("FinalizeSpin"), 2);
        EXPECT_EQ(f.Count("OnGameClosed"), 1);
    }
}

TEST(SoloSpinFlowTest, ForceCloseDuringASpinClosesOnceItHasFinished) {
    SpinFixture f;
    f.Open();
    f.game->Spin(false);
    // With no stop pressed the reels turn for more than 3 s, so the request to close comes in
    // mid-spin and has to wait.
    f.Run(1);
    f.host->forceClose.Raise();
    EXPECT_EQ(f.Count("OnGameClosed"), 0);
    f.Run(10);
    EXPECT_EQ(f.Count("FinalizeSpin"), 1);
    EXPECT_EQ(f.Count("OnGameClosed"), 1);
}

TEST(SoloSpinFlowTest, AnAnticipatedThirdReelLandsSevenSecondsAfterTheFirst) {
    // A limit high enough not to matter, and three reels.
    SpinFixture f(1000, 3);
    // Reel indexes start at 0, so 2 is the third reel.
    f.game->anticipated = {2};
    f.game->_reelSpinStartSound = Engine::AudioClip::Create("Start", 1, 8000, {});
    f.game->_reelLandingSound = Engine::AudioClip::Create("Landing", 1, 8000, {});
    f.game->_reelLandingSoundVolume = 0.5F;
    f.game->_reelLandingSoundDelay = 0.1F;
    f.Open();
    f.game->Spin(false);
    // The early stop leaves out the 3 s wait; the times below are measured from the first landing,
    // so they don't depend on it.
    f.game->Stop();
    f.Run(20);
    ASSERT_EQ(f.reels[2]->landedAt.size(), 1U);
    const double first = f.reels[0]->landedAt.at(0);
    // Landings fall on frame steps, hence the tolerance of 0.02 s.
    EXPECT_NEAR(f.reels[1]->landedAt.at(0) - first, 0.5, 0.02);
    EXPECT_NEAR(f.reels[2]->landedAt.at(0) - first, 7.0, 0.02);  // its 0.2 s spin-up, then 6.8 s
    // The anticipated reel's loop plays at the anticipation's pitch (40 / 20); the start sound once per reel.
    EXPECT_EQ(f.Count("SetSpinSound(2, 2.0)"), 1);
    EXPECT_EQ(f.Count("SetSpinSound(0, 2.0)"), 0);
    EXPECT_EQ(std::count(f.audio->calls.begin(), f.audio->calls.end(), "PlaySound(clip Start, 0, 1)"), 3);
    // The delay of 0.1 and volume of 0.5 set above appear here in that order.
    EXPECT_EQ(std::count(f.audio->calls.begin(), f.audio->calls.end(), "PlaySound(clip Landing, 0.1, 0.5)"),
              3);
}

TEST(SoloSpinFlowTest, AFreeSpinSeriesRunsByItselfOnItsStripsAndReportsItsResultOnce) {
    SpinFixture f;
    f.host->holdSpins = true;
    f.Open();
    f.game->Spin(false);
    // The trigger spin, then two free spins; each answer sets what the host holds after that spin.
    for (const auto& [left, done] : {std::pair{2, 0}, std::pair{1, 1}, std::pair{0, 2}}) {
        // Runs up to the next request the host holds, so the counts below are in place before that
        // spin is answered. Without a held request there is nothing to answer, so the test stops.
        ASSERT_TRUE(f.RunUntilHeld());
        f.host->freeSpinsLeft = left;
        // Traced through: the trigger spin leaves 2 to play, the first free spin leaves 1 with 1
        // done, the second leaves 0 with 2 done, and the series ends.
        f.host->freeSpinsDone = done;
        f.host->AnswerSpin();
    }
    f.Run(15);
    EXPECT_EQ(f.Count("PayForSpin(500, false)"), 1);
    // The flag marks a free spin; the trigger spin is paid for as an ordinary one.
    EXPECT_EQ(f.Count("PayForSpin(500, true)"), 2);
    EXPECT_EQ(f.Count("ReelSpin(0, new strip)"), 1);  // the first free spin switches to the free-spin strip
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::free_spins_result).size(), 1U);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    EXPECT_FALSE(f.game->IsFreeSpin());

    // Without this the strip change of the series would be counted again below.
    f.calls->clear();
    f.host->holdSpins = false;
    f.game->Spin(false);
    EXPECT_EQ(f.Count("ReelSpin(0, new strip)"), 1);  // and back to the base strip after the series
}

TEST(SoloSpinFlowTest, AWinPlaysTheChosenFanfareAndCutsOffOneThatNeverEnds) {
    struct Case {
        const char* name;
        int chosen;
        // A negative length makes a fanfare that doesn't end by itself.
        float seconds;
        std::vector<std::string> calls;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases{
        {"ends by itself", 1, 1, {"Activate(HugeWin)"}, {}},
        {"never ends",
         1,
         -1,
         {"Activate(HugeWin)", "Deactivate(HugeWin)"},
         {"Fanfare HugeWin lasted more then 20 seconds"}},
        {"none chosen", -1, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpinFixture f;
        FakeFanfare big("BigWin", c.seconds, f.calls);
        FakeFanfare huge("HugeWin", c.seconds, f.calls);
        // Index 1 is HugeWin, so a flow that took the first fanfare regardless would log BigWin
        // and fail.
        f.game->_fanfares = {&big, &huge};
        f.game->fanfare = c.chosen;
        f.host->outcomes = {std::make_shared<Outcome>(2)};
        f.Open();
        f.game->Spin(false);
        f.game->Stop();
        // Goes past the 20 s limit named in the expected error, with time left for the spin to
        // finish.
        f.Run(30);
        std::vector<std::string> fanfares;
        // The log also holds host and reel calls, so the fanfares' own are picked out, in order,
        // before comparing.
        std::copy_if(f.calls->begin(), f.calls->end(), std::back_inserter(fanfares),
                     [](const std::string& call) {
                         return call.starts_with("Activate(") || call.starts_with("Deactivate(");
                     });
        EXPECT_EQ(fanfares, c.calls);
        EXPECT_EQ(f.log.Errors(), c.errors);
        EXPECT_EQ(f.Count("FinalizeSpin"), 1);
        EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    }
}

TEST(SoloSpinFlowTest, DrawsTheRegularOutcomesLinesAndNoneForAPaylineWithoutCells) {
    SpinFixture f;
    FakeLines lines(f.calls);
    f.game->_linesView = &lines;
    const std::vector<SlotCell> row{{0, 1}, {1, 1}};
    const std::vector<SlotCell> none;
    // One win that can be drawn, then three that can't: an empty cell list, no cell list, and a
    // free-spin outcome that does have cells.
    f.host->outcomes = {LineWin(3, &row), LineWin(4, &none), LineWin(5, nullptr),
                        LineWin(6, &row, SlotOutcomeType::FreeSpins)};
    f.game->Initialize();
    EXPECT_EQ(f.Count("Prepare(5)"), 1);
    f.Run(0.5);
    f.game->Spin(false);
    f.game->Stop();
    f.Run(10);
    // All wins' lines, then each win's own in turn: only the regular one with cells ever draws.
    EXPECT_GE(f.Count("DrawLine(3, 2)"), 1);
    EXPECT_EQ(f.Count("DrawLine("), f.Count("DrawLine(3, 2)"));
    // Leaves only what the next spin does to be counted.
    f.calls->clear();
    f.game->Spin(false);
    EXPECT_EQ(f.Count("RemoveAllLines"), 1);  // the next spin takes the lines away
}

TEST(SoloSpinFlowTest, DisposingDuringTheRollUpCreditsThePayoutOnce) {
    // Held by pointer so the test can destroy the whole game in the middle of a roll-up.
    auto f = std::make_unique<SpinFixture>();
    f->host->outcomes = {std::make_shared<Outcome>(4)};
    f->Open();
    f->game->Spin(false);
    f->game->Stop();
    f->Run(5);  // landed by 4.2 s (0.2 + 0.5 + 0.5 + 3), rolling 0.5 s later for 2 s
    // A second owner of the log, which must outlive the fixture to be read after the reset. At 5 s
    // the roll, which runs from 4.7 s to 6.7 s, is still going.
    const Calls calls = f->calls;
    EXPECT_EQ(f->Count("StartPayoutRoll"), 1);
    f.reset();
    EXPECT_EQ(std::count(calls->begin(), calls->end(), "FinalizePayoutRoll(400)"), 1);
}

}  // namespace
}  // namespace Tovak::Slots
