/*
 * Follows the display of a spin's result: how the payout counts up, what shortens that roll, and
 * how winning symbols are animated. Tests put outcomes into the fake model, call Configure and
 * Spin, then step the manual clock and read the calls the fakes logged. Times are sampled after
 * each frame, so they are only as exact as a frame and are compared with a tolerance. Views that a
 * test owns are declared before the fixture, because the game still points to them when the
 * fixture disposes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/testing/Recorder.h"
#include "slots/engine/tests/SlotEngineFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::SlotEngineFixture;
using Testing::TestSlotGame;

// The roll's hand-overs to the model with the game time of each.
struct RollWatch {
    explicit RollWatch(SlotEngineFixture& f) : f(f) {}
    // Has to run after every frame. Each new hand-over gets the current time, so times[i] belongs
    // to rolled[i], and hand-overs made in the same frame share one time.
    void Note() {
        while (seen < f.model->rolled.size()) {
            times.push_back(f.Now());
            ++seen;
        }
    }
    SlotEngineFixture& f;
    std::size_t seen = 0;
    std::vector<double> times;
};

// When the roll started and was finalised (-1: never), over 14 s run frame by frame; eachFrame runs after
// every frame.
struct RollSpan {
    double started = -1;
    double ended = -1;
};
RollSpan RunRoll(SlotEngineFixture& f, const std::function<void(const RollSpan&)>& eachFrame = {}) {
    RollSpan span;
    // 60 frames a second for 14 seconds make 840 steps. The loop goes on after the roll has ended,
    // so a second start or finalising call would still reach the log.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        f.scene.driver.Step();
        // The first frame whose log holds the call fixes the time; the test for a negative value
        // keeps later frames from overwriting it.
        if (span.started < 0 && !f.CallsWith("StartPayoutRoll").empty()) {
            span.started = f.Now();
        }
        if (span.ended < 0 && !f.CallsWith("FinalizePayoutRoll").empty()) {
            span.ended = f.Now();
        }
        if (eachFrame) {
            // Runs after both checks, so the callback already sees a start or an end noted in this
            // same frame.
            eachFrame(span);
        }
    }
    return span;
}

TEST(OutcomeDisplayTest, RollsThePayoutUpOverTwoSecondsHandingItOverAtMostEveryFifthOfASecond) {
    SlotEngineFixture f;
    // The multipliers add up: (2 + 5) × 50 per line gives the 350 expected below, once the bet has
    // been raised from 10 to 50.
    f.model->outcomes = {Testing::Outcome(2), Testing::Outcome(5)};
    TestSlotGame& game = f.Configure();
    game.IncreaseBetPerLine();
    Rx::Testing::Recorder<std::int64_t> rolling;
    // Watching starts before the spin, so values[0] dates from before the reset and the forced 0
    // is values[1].
    rolling.Watch(game.RollingPayout());
    game.Spin(false);
    RollWatch watch(f);
    const RollSpan span = RunRoll(f, [&watch](const RollSpan&) { watch.Note(); });
    ASSERT_GT(span.started, 0);
    EXPECT_NEAR(span.ended - span.started, 2.0, 0.05);
    // Forced to 0 as the roll starts, then up to the total without going back.
    ASSERT_GE(rolling.values.size(), 3u);
    EXPECT_EQ(rolling.values[1], 0);
    for (std::size_t i = 2; i < rolling.values.size(); ++i) {
        EXPECT_GE(rolling.values[i], rolling.values[i - 1]);
    }
    EXPECT_EQ(rolling.values.back(), 350);
    std::int64_t handedOver = 0;
    for (std::size_t i = 0; i < f.model->rolled.size(); ++i) {
        EXPECT_GT(f.model->rolled[i], 0);
        handedOver += f.model->rolled[i];
        if (i > 0) {
            // The small allowance absorbs rounding in the frame times.
            EXPECT_GE(watch.times[i] - watch.times[i - 1], 0.2 - 1e-6);
        }
    }
    // Two seconds with at least 0.2 s between hand-overs leave room for about ten; eight allows
    // for gaps stretched to whole frames.
    EXPECT_GE(f.model->rolled.size(), 8u);
    // The parts may add up to less than 350, since the finalising call carries the full total.
    EXPECT_LE(handedOver, 350);
    const std::vector<std::string> roll = f.CallsWith("FinalizePayoutRoll");
    EXPECT_EQ(roll, (std::vector<std::string>{"FinalizePayoutRoll(350)"}));
    EXPECT_EQ(f.CallsWith("StartPayoutRoll").size(), 1u);
}

TEST(OutcomeDisplayTest, AFanfareOrAnAutoSpinRollsInOneSecondAndNothingRollsWithoutAWin) {
    struct Case {
        const char* name;
        bool fanfare;
        bool autoSpin;
        int multiplier;
        double duration;  // -1: no roll
    };
    for (const Case& c : {Case{"fanfare", true, false, 5, 1.0}, Case{"auto-spin", false, true, 5, 1.0},
                          Case{"no win", false, false, 0, -1}}) {
        SCOPED_TRACE(c.name);
        FakeFanfareView bigWin("BigWin", std::make_shared<std::vector<std::string>>());  // outlives the game
        SlotEngineFixture f;
        // A limit of one spin keeps the auto-spin case to a single round, so that it can be Idle
        // at the end.
        f.limit->SetupSpinLimit(1);
        f.fanfares = {&bigWin};
        f.model->outcomes = {Testing::Outcome(c.multiplier)};
        TestSlotGame& game = f.Configure();
        if (c.fanfare) {
            // SelectFanfare returns this field, so it has to be set before the spin.
            game.fanfare = ABaseSlotGameService::FanfareType::BigWin;
        }
        game.Spin(c.autoSpin);
        const RollSpan span = RunRoll(f, [&](const RollSpan& now) {
            // The test itself signals the fanfare's end, from 1.5 s after the roll's start. A roll
            // that waited for this signal would miss the expected 1.0 s.
            if (c.fanfare && now.started > 0 && f.Now() - now.started > 1.5) {
                bigWin.animationFinished.Raise();
            }
        });
        if (c.fanfare) {
            // Shown with the roll's start, which it made short by stopping the spin.
            EXPECT_EQ(*bigWin.calls, (std::vector<std::string>{"Show(BigWin)"}));
            EXPECT_TRUE(game.WasSpinStopped());
        }
        if (c.duration < 0) {
            EXPECT_TRUE(f.CallsWith("StartPayoutRoll").empty());
            EXPECT_TRUE(f.CallsWith("FinalizePayoutRoll").empty());
        } else {
            EXPECT_NEAR(span.ended - span.started, c.duration, 0.05);
        }
        EXPECT_EQ(game.SlotGameState(), SlotGameState::Idle);
    }
}

TEST(OutcomeDisplayTest, AnimatesAllWinsThenCyclesThemOnlyAfterAManualUnstoppedSpin) {
    for (const bool autoSpin : {false, true}) {
        SCOPED_TRACE(autoSpin);
        FakeLinesView lines;  // outlives the game, as the scene's views do
        SlotEngineFixture f;
        f.limit->SetupSpinLimit(1);
        // Lines and symbols log into one list, which makes their order relative to each other
        // visible.
        lines.calls = f.calls;
        // Two outcomes sharing the cell (1, 0).
        for (int reel = 0; reel < 3; ++reel) {
            f.reels[static_cast<std::size_t>(reel)]->rows[0] =
                std::make_shared<FakeSymbolView>(0, "r" + std::to_string(reel), f.calls);
        }
        // Because of the shared cell, r1 must be animated once in the joint display but in both
        // steps of the cycle.
        f.model->outcomes = {Testing::Outcome(2, {{0, 0}, {1, 0}}),
                             Testing::Outcome(3, {{1, 0}, {2, 0}, {4, 2}})};
        // The game is built first so that its field can be set; Configure then reuses this game
        // instead of building a second one.
        f.Build()._linesView = &lines;
        TestSlotGame& game = f.Configure();
        game.Spin(autoSpin);
        f.Run(14);
        std::vector<std::string> shown;
        for (const std::string& call : *f.calls) {
            if (call.starts_with("Win(") || call.starts_with("SpawnLine") || call == "DespawnLines") {
                shown.push_back(call);
            }
        }
        ASSERT_GE(shown.size(), 5u);
        // All at once, each symbol once; the empty cell (4, 2) has no symbol.
        const std::vector<std::string> all = {"SpawnLines(2)", "Win(r0)", "Win(r1)", "Win(r2)"};
        // The comparison begins at the first joint display, whatever was logged before it.
        const auto first = std::find(shown.begin(), shown.end(), "SpawnLines(2)");
        ASSERT_NE(first, shown.end());
        EXPECT_EQ(std::vector<std::string>(first, first + 4), all);
        const std::vector<std::string> after(first + 4, shown.end());
        if (autoSpin) {
            // Line calls may still follow here; only further symbol animations are ruled out.
            EXPECT_EQ(std::count_if(after.begin(), after.end(),
                                    [](const std::string& s) { return s.starts_with("Win("); }),
                      0);
        } else {
            // Then outcome by outcome, silent after the first step, until the next spin.
            const std::vector<std::string> cycle = {"DespawnLines",   "SpawnLine(0)",   "Win(r0)",
                                                    "Win(r1)",        "DespawnLines",   "SpawnLine(0)",
                                                    "Win(r1, muted)", "Win(r2, muted)", "DespawnLines",
                                                    "SpawnLine(0)",   "Win(r0, muted)"};
            // Both outcomes log SpawnLine(0), so the symbols tell them apart: r0 and r1, then r1
            // and r2, then r0 again as the cycle wraps round. The log may run on, so only its
            // beginning is compared.
            ASSERT_GE(after.size(), cycle.size());
            EXPECT_EQ(
                std::vector<std::string>(after.begin(), after.begin() + static_cast<long>(cycle.size())),
                cycle);
            // The log keeps the earlier animations, so this count is the baseline. One second is
            // short enough that the new spin has not yet animated wins of its own.
            const std::size_t before = f.CallsWith("Win(").size();
            game.Spin(false);
            f.Run(1);
            EXPECT_EQ(f.CallsWith("Win(").size(), before);
        }
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
