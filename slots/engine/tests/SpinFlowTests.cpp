/*
 * Drives whole spins on a game built by the engine fixture and checks them through the state
 * changes, the recorded calls and the analytics sent. A spin begins in SpinStarted, reaches
 * SpinCanBeStopped when the answer arrives, then SpinLanding, and ends in Idle or Bonus; a refused
 * payment or a failed request goes from SpinStarted straight to Idle. The model's starting values
 * are set before Configure, and Run moves the time on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rx/testing/Recorder.h"
#include "protocol/common/SlotRoomBonusRoundCardDetails.pb.h"
#include "protocol/common/SlotRoomBonusRoundRunDetails.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "slots/engine/tests/SlotEngineFixture.h"

namespace Tovak::SlotClient {
namespace {

using Framework::AnalyticsHook;
using Testing::SlotEngineFixture;
using Testing::TestSlotGame;

// Matches whole entries, while CallsWith is given just the beginning of a call.
int Count(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Records the state at each change.
struct StateLog {
    // The notification carries no value, so the state is read from the game at that moment. Only
    // changes after construction are recorded, which is why a log made after Configure starts with
    // SpinStarted.
    StateLog(TestSlotGame& game) {
        changes.Watch(
            game.SlotGameStateChanged().Select([&game](const Rx::Unit&) { return game.SlotGameState(); }));
    }
    Rx::Testing::Recorder<SlotGameState> changes;
};

using S = SlotGameState;

TEST(SpinFlowTest, LandsReelByReelAfterTheWaitWithAnticipationOrAStop) {
    struct Case {
        const char* name;
        std::vector<int> anticipated;
        std::optional<double> stopAt;  // seconds after the tap
        double landingStart;           // seconds after the tap
        std::vector<double> landings;  // after the landing start
    };
    // Landing starts 3.2 s after the tap, or 0.5 s after a stop at 1.0 s. The landing times add up
    // from a 0.5 s gap between reels, 5.8 s more for an anticipated reel and a 1.0 s gap after it:
    // reel 2 at 0.5 + 0.5 + 5.8 = 6.8, reel 3 at 6.8 + 1.0 + 5.8 = 13.6, reel 4 at 14.6. A stop
    // takes away the gaps but not the anticipation, which leaves 5.8 and 11.6.
    const std::vector<Case> cases = {
        {"no anticipation, no stop", {}, std::nullopt, 3.2, {0, 0.5, 1.0, 1.5, 2.0}},
        {"anticipation on reels 2 and 3", {2, 3}, std::nullopt, 3.2, {0, 0.5, 6.8, 13.6, 14.6}},
        {"stopped after the answer", {}, 1.0, 1.5, {0, 0, 0, 0, 0}},
        {"stopped with anticipation", {2, 3}, 1.0, 1.5, {0, 0, 5.8, 11.6, 11.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotEngineFixture f;
        TestSlotGame& game = f.Configure();
        game.anticipatedReels = c.anticipated;
        StateLog states(game);
        const double tapped = f.Now();
        game.Spin(false);
        if (c.stopAt) {
            f.Run(*c.stopAt);
            game.StopSpin();
            EXPECT_TRUE(game.WasSpinStopped());
        }
        // Long enough for the slowest case, whose last reel lands at 3.2 + 14.6 = 17.8 s.
        f.Run(25);
        EXPECT_EQ(states.changes.values,
                  (std::vector<S>{S::SpinStarted, S::SpinCanBeStopped, S::SpinLanding, S::Idle}));
        const double start = f.reels[0]->landedAt.at(0);
        EXPECT_NEAR(start - tapped, c.landingStart, 0.05);
        for (std::size_t i = 0; i < f.reels.size(); ++i) {
            ASSERT_EQ(f.reels[i]->landedAt.size(), 1u);
            EXPECT_NEAR(f.reels[i]->landedAt[0] - start, c.landings[i], 0.05) << "reel " << i;
        }
        EXPECT_EQ(f.CallsWith("LandToTarget"),
                  (std::vector<std::string>{"LandToTarget(0, 0)", "LandToTarget(1, 1)", "LandToTarget(2, 2)",
                                            "LandToTarget(3, 3)", "LandToTarget(4, 4)"}));
        if (!c.anticipated.empty()) {
            // Reels 2, 3 and 4 speed up as the landing begins; the next reel is anticipated as each lands.
            for (const int reel : {2, 3, 4}) {
                EXPECT_EQ(Count(*f.calls, "SpinReel(" + std::to_string(reel) + ", 40, -)"), 1) << reel;
                ASSERT_EQ(f.reels[static_cast<std::size_t>(reel)]->spunAt.size(), 2u);
                EXPECT_NEAR(f.reels[static_cast<std::size_t>(reel)]->spunAt[1], start, 0.05);
            }
            EXPECT_EQ(f.CallsWith("AnticipateReel"),
                      (std::vector<std::string>{"AnticipateReel(3)", "AnticipateReel(4)"}));
        }
    }
}

TEST(SpinFlowTest, IgnoresAStopBeforeTheServersAnswerAndSpinsOutsideIdle) {
    SlotEngineFixture f;
    f.model->holdSpins = true;
    TestSlotGame& game = f.Configure();
    const double tapped = f.Now();
    game.Spin(false);
    f.Run(0.5);
    EXPECT_EQ(game.SlotGameState(), S::SpinStarted);
    game.StopSpin();
    game.Spin(false);
    EXPECT_FALSE(game.WasSpinStopped());
    f.Run(0.5);
    // The answer comes 1 s after the tap. The early stop is dropped and not remembered, so the
    // spin does not cut its wait short now.
    f.model->AnswerSpin();
    EXPECT_EQ(game.SlotGameState(), S::SpinCanBeStopped);
    game.Spin(true);
    // This is 4 s after the tap, between the first landing at 3.2 s and the last at about 5.2 s,
    // so the next Spin meets a game that is still landing.
    f.Run(3);
    EXPECT_EQ(game.SlotGameState(), S::SpinLanding);
    game.Spin(false);
    f.Run(10);
    EXPECT_EQ(game.SlotGameState(), S::Idle);
    // The 3.2 s run from the tap and not from the answer: an answer after 1 s falls inside the
    // wait and adds nothing.
    EXPECT_NEAR(f.reels[0]->landedAt.at(0) - tapped, 3.2, 0.05);
    EXPECT_EQ(f.CallsWith("PayForSpin"), (std::vector<std::string>{"PayForSpin(200, false)"}));
    EXPECT_EQ(f.CallsWith("Spin("), (std::vector<std::string>{"Spin(0)"}));
    EXPECT_TRUE(f.log.Sent(AnalyticsHook::auto_spin_on).empty());
}

TEST(SpinFlowTest, PaysTheBetPerLineTimesTheMultipliersPlusTheJackpots) {
    for (const std::int64_t jackpot : {0, 1000}) {
        SCOPED_TRACE(jackpot);
        SlotEngineFixture f;
        f.model->outcomes = {Testing::Outcome(2), Testing::Outcome(5)};
        if (jackpot > 0) {
            auto won = std::make_shared<Api::SlotRoomJackpotBalance>();
            won->set_type(Api::major_jackpot);
            won->set_current_balance(jackpot);
            f.model->jackpotPayouts = {won};
        }
        TestSlotGame& game = f.Configure();
        // One step takes the bet per line from 10 to 50 and the total bet from 200 to 1000. The
        // multipliers 2 and 5 add up to 7, so the spin pays 7 * 50 = 350. The jackpot is added on
        // top without being multiplied, which gives 1350.
        game.IncreaseBetPerLine();
        game.Spin(false);
        f.Run(12);
        EXPECT_EQ(game.TotalOutcomeMultiplier(), 7);
        EXPECT_EQ(game.Payout(), 350);
        EXPECT_EQ(game.JackpotPayout(), jackpot);
        EXPECT_EQ(game.TotalPayout(), 350 + jackpot);
        EXPECT_EQ(f.CallsWith("PayForSpin"), (std::vector<std::string>{"PayForSpin(1000, false)"}));
        EXPECT_EQ(f.CallsWith("FinalizePayoutRoll"),
                  (std::vector<std::string>{"FinalizePayoutRoll(" + std::to_string(350 + jackpot) + ")"}));
        // The landed window, cell by cell in flat order: strip entry stop + row of each reel.
        EXPECT_EQ(f.log.Sent(AnalyticsHook::slot_spin),
                  (std::vector<std::string>{
                      "slot_spin, [[slot_game_id: orchardmania][bet_size: 50][total_bet_size: 1000]"
                      "[is_auto: False][win_type: NoFanfare][slot_bucks_amount: 350]"
                      "[slot_reel_matrix: A,B,C,Wild,A,B,C,Wild,A,B,C,Wild,A,B,C,][player_xp_amount: 0]]"}));
        EXPECT_EQ(f.CallsWith("FinalizeSpin"), (std::vector<std::string>{"FinalizeSpin"}));
    }
}

TEST(SpinFlowTest, ARefusedPaymentEndsTheSpinWithoutARequest) {
    for (const bool autoSpin : {false, true}) {
        SCOPED_TRACE(autoSpin);
        SlotEngineFixture f;
        f.model->canPay = false;
        TestSlotGame& game = f.Configure();
        StateLog states(game);
        game.Spin(autoSpin);
        f.Run(5);
        // SpinCanBeStopped does not appear, because it follows an answer and no request is sent.
        EXPECT_EQ(states.changes.values, (std::vector<S>{S::SpinStarted, S::Idle}));
        EXPECT_TRUE(f.CallsWith("Spin(").empty());
        EXPECT_TRUE(f.CallsWith("FinalizeSpin").empty());
        EXPECT_TRUE(f.log.Sent(AnalyticsHook::slot_spin).empty());
        EXPECT_EQ(f.log.Sent(AnalyticsHook::auto_spin_off).size(), autoSpin ? 1u : 0u);
        EXPECT_FALSE(game.IsAutoSpin());
    }
}

TEST(SpinFlowTest, AnAutoSpinSeriesEndsAtTheStartBeyondItsLimit) {
    SlotEngineFixture f;
    f.limit->SetupSpinLimit(3);
    TestSlotGame& game = f.Configure();
    int started = 0;
    auto counting = game.OnStartSpin().Connect([&started] { ++started; });
    game.Spin(true);
    // One Spin call starts the whole series. The time leaves room for more than three spins, so
    // the count of 3 comes from the limit and not from the end of the run. OnStartSpin does not
    // fire for the fourth start.
    f.Run(60);
    EXPECT_EQ(started, 3);
    EXPECT_EQ(f.CallsWith("PayForSpin").size(), 3u);
    // The fourth start runs no spin: nothing more is finalised or reported.
    EXPECT_EQ(f.CallsWith("FinalizeSpin").size(), 3u);
    EXPECT_EQ(f.log.Sent(AnalyticsHook::slot_spin).size(), 3u);
    EXPECT_EQ(f.log.Sent(AnalyticsHook::auto_spin_on).size(), 1u);
    EXPECT_EQ(f.log.Sent(AnalyticsHook::auto_spin_off),
              (std::vector<std::string>{"auto_spin_off, [[slot_game_id: orchardmania]]"}));
    EXPECT_EQ(game.SlotGameState(), S::Idle);
    EXPECT_FALSE(game.IsAutoSpin());
    // Each reel is stopped at once by the fourth start.
    EXPECT_EQ(f.CallsWith("Stop(").size(), 5u);
}

TEST(SpinFlowTest, AFailedSpinIsFinalisedOnceAndReportsNoSpin) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"shown by the model", std::make_exception_ptr(SpinRequestErrorException("refused")), {}},
        {"any other", std::make_exception_ptr(std::runtime_error("boom")), {"boom"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotEngineFixture f;
        f.model->holdSpins = true;
        TestSlotGame& game = f.Configure();
        StateLog states(game);
        game.Spin(false);
        // The held request is still open at this point, so the error arrives while the spin waits
        // for its answer.
        f.Run(1);
        f.model->FailSpin(c.error);
        f.Run(5);
        EXPECT_EQ(states.changes.values, (std::vector<S>{S::SpinStarted, S::Idle}));
        // A spin that fails after its payment is still finalised, unlike a refused one, which does
        // not reach FinalizeSpin.
        EXPECT_EQ(f.CallsWith("FinalizeSpin"), (std::vector<std::string>{"FinalizeSpin"}));
        EXPECT_TRUE(f.log.Sent(AnalyticsHook::slot_spin).empty());
        EXPECT_EQ(f.CallsWith("Stop("), (std::vector<std::string>{"Stop(0, 0)", "Stop(1, 0)", "Stop(2, 0)",
                                                                  "Stop(3, 0)", "Stop(4, 0)"}));
        EXPECT_TRUE(f.CallsWith("LandToTarget").empty());
        std::vector<std::string> logged;
        for (const std::string& error : f.log.Errors()) {
            // An entry may hold more text than the exception's own, so one that contains boom is
            // cut to that word and others are compared whole. A SpinRequestErrorException must add
            // no entry at all.
            logged.push_back(error.find("boom") != std::string::npos ? "boom" : error);
        }
        EXPECT_EQ(logged, c.errors);
    }
}

TEST(SpinFlowTest, StripsThatCannotFillTheReelsKeepTheGameLoading) {
    struct Case {
        const char* name;
        std::size_t strips;
        int emptyStrip;  // -1: none
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases = {
        {"four strips for five reels",
         4,
         -1,
         {"Reels count in config less then from slot game: ConfigReelsCount=4, SlotReelsCount=5"}},
        {"an empty strip", 5, 2, {"Invalid reel: reelIndex=2", "Reel 2 is null or has zero items"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SlotEngineFixture f;
        f.model->reels.resize(c.strips);
        if (c.emptyStrip >= 0) {
            f.model->reels[static_cast<std::size_t>(c.emptyStrip)].clear();
        }
        // Build is called apart from Configure so that the state log is already watching during
        // configuration; otherwise its empty list would not show that the game stayed in Loading.
        TestSlotGame& game = f.Build();
        StateLog states(game);
        f.Configure();
        EXPECT_EQ(f.log.Errors(), c.errors);
        EXPECT_EQ(game.SlotGameState(), S::Loading);
        EXPECT_TRUE(states.changes.values.empty());
        // Reels are initialised in order until the empty strip is met: with strip 2 empty, reels 0
        // and 1 make 2 calls. Too few strips are noticed before the first reel, hence 0.
        EXPECT_EQ(f.CallsWith("Initialize").size(),
                  c.emptyStrip >= 0 ? static_cast<std::size_t>(c.emptyStrip) : 0u);
        game.Spin(false);
        f.Run(5);
        EXPECT_TRUE(f.CallsWith("PayForSpin").empty());
    }
}

TEST(SpinFlowTest, ABonusRoundOrAPendingRewardEndsAnAutoSpinSeries) {
    struct Case {
        const char* name;
        bool bonus;
        bool levelUp;
        S state;
    };
    for (const Case& c :
         {Case{"bonus round", true, false, S::Bonus}, Case{"level-up", false, true, S::Idle}}) {
        SCOPED_TRACE(c.name);
        SlotEngineFixture f;
        if (c.bonus) {
            f.model->bonusRoundDetails = std::make_shared<Api::SlotRoomBonusRoundRunDetails>();
            f.model->bonusRoundCardDetails = std::make_shared<Api::SlotRoomBonusRoundCardDetails>();
        }
        f.model->hasUncollectedRewards = c.levelUp;
        f.rewards->pendingLevelUpCount = c.levelUp ? 1 : 0;
        TestSlotGame& game = f.Configure();
        game.Spin(true);
        f.Run(20);
        // Nothing plays the bonus round here, so the game remains in Bonus. A level-up is fetched
        // and shown once, and the game returns to Idle. Either way the series ends after one paid
        // spin.
        EXPECT_EQ(game.SlotGameState(), c.state);
        EXPECT_FALSE(game.IsAutoSpin());
        EXPECT_EQ(f.CallsWith("PayForSpin").size(), 1u);
        EXPECT_EQ(f.log.Sent(AnalyticsHook::auto_spin_off).size(), 1u);
        if (c.levelUp) {
            EXPECT_EQ(Count(*f.calls, "FetchRewards"), 1);
            EXPECT_EQ(Count(*f.calls, "ShowPendingLevelUpRewards"), 1);
        }
    }
}

TEST(SpinFlowTest, FreeSpinsChainOnTheirOwnStripsUntilNoneAreLeft) {
    SlotEngineFixture f;
    // All ten strips are copies of the first. Five reels are initialised nonetheless, so a second
    // set of strips adds no reels.
    f.model->reels.resize(10, f.model->reels[0]);
    f.model->freeSpinsLeft = 2;
    TestSlotGame& game = f.Configure();
    EXPECT_TRUE(game.IsFreeSpin());
    EXPECT_EQ(f.CallsWith("Initialize"),
              (std::vector<std::string>{"Initialize(0, 10)", "Initialize(1, 10)", "Initialize(2, 10)",
                                        "Initialize(3, 10)", "Initialize(4, 10)"}));
    int spins = 0;
    auto counting = game.OnStartSpinAny.Connect([&](bool) {
        // The handler plays the server's part: as the second spin starts it leaves no free spins,
        // so the chain ends there. The single Spin(false) below sets off both spins without
        // auto-spin.
        if (++spins == 2) {
            f.model->freeSpinsLeft = 0;
            f.model->freeSpinsDone = 2;
        }
    });
    game.Spin(false);
    f.Run(40);
    EXPECT_EQ(spins, 2);
    EXPECT_EQ(f.CallsWith("PayForSpin"),
              (std::vector<std::string>{"PayForSpin(200, true)", "PayForSpin(200, true)"}));
    EXPECT_EQ(game.SlotGameState(), S::Idle);
    EXPECT_FALSE(game.IsFreeSpin());
    EXPECT_EQ(f.log.Sent(AnalyticsHook::free_spins_result).size(), 1u);
}

TEST(SpinFlowTest, ADisposedSpinIsFinalisedOnceAndItsReelsStop) {
    SlotEngineFixture f;
    f.model->outcomes = {Testing::Outcome(7)};
    TestSlotGame& game = f.Configure();
    game.Spin(false);
    // The last reel lands about 5.2 s after the tap, and at 9.5 s the payout is still rolling
    // towards 7 * 10 = 70.
    f.Run(9.5);  // landed, the roll running
    ASSERT_EQ(f.CallsWith("StartPayoutRoll").size(), 1u);
    game.Dispose();
    f.game = nullptr;
    // Dispose takes the roll to its final amount at once and finalises it, so the payout is not
    // left half counted.
    EXPECT_EQ(game.RollingPayout().Value(), 70);
    EXPECT_EQ(f.CallsWith("FinalizePayoutRoll"), (std::vector<std::string>{"FinalizePayoutRoll(70)"}));
    EXPECT_EQ(f.CallsWith("FinalizeSpin"), (std::vector<std::string>{"FinalizeSpin"}));
    EXPECT_EQ(f.CallsWith("Stop(").size(), 5u);
    // Time running on after Dispose must not finalise the spin again.
    f.Run(5);
    EXPECT_EQ(f.CallsWith("FinalizeSpin").size(), 1u);
}

}  // namespace
}  // namespace Tovak::SlotClient
