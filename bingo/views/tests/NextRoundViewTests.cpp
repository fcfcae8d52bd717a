/*
 * Checks the countdown to the next round and the line that tells a mini-game player how many
 * bingos remain. For the countdown, StartsIn places the round's start relative to the server time,
 * activating the view reads it, and simulated frames then move the clock on. The start must be set
 * before activation, because a view activated with less than a second left does not start ticking.
 * The info line is driven through the round's bingoLeft value and the mini-game's open and close
 * calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bingo/views/info/InfoTemplates.h"
#include "bingo/views/info/NextRoundInfoView.h"
#include "bingo/views/info/NextRoundView.h"
#include "bingo/views/tests/InfoViewFixture.h"
#include "framework/time/DateTimeHelper.h"

namespace Tovak::BingoClient {
namespace {

using Core::TimeSpan;

// The view is added in a member initialiser, which runs after the base fixture is built, so the
// scene it is added to already exists.
struct CountdownFixture : Testing::InfoViewFixture {
    NextRoundView& view = Add("GRP_NextRound", {0, 0}, BuildNextRound);

    void StartsIn(double seconds) {
        round->roundStartTime = Framework::DateTimeHelper::UtcServerTime() + TimeSpan::FromSeconds(seconds);
    }
    std::string Timer() const { return view._timerText->Text(); }
    std::string Unit() const { return view._secondsText->Text(); }
    // Degrees around z. The hand stands at 0 before the countdown and turns back by 20 for each
    // number shown, so the first number leaves it at 340.
    float ArrowAngle() const { return view._clockArrow->LocalEulerAngles().z; }
};

TEST(NextRoundView, CountdownTexts) {
    struct Case {
        double startsIn;
        const char* timer;
        const char* unit;
    };
    // Whole seconds are cut off, not rounded: 999.4 gives 999, and 1.5 gives 1 with the singular
    // unit. 1500 is too long to show as a number, yet the view ticks behind the dashes.
    const Case cases[] = {
        {1500, "--", "seconds"}, {999.4, "999", "seconds"}, {1.5, "1", "second"}, {2, "2", "seconds"}};
    for (const Case& c : cases) {
        CountdownFixture f;
        f.StartsIn(c.startsIn);
        f.view.SetActive(true);
        EXPECT_EQ(f.Timer(), c.timer) << c.startsIn;
        EXPECT_EQ(f.Unit(), c.unit) << c.startsIn;
        EXPECT_TRUE(f.view.IsTicking());
        EXPECT_TRUE(f.view._animator->GetBool("active"));
    }
}

TEST(NextRoundView, TicksEverySecondTurningTheHandAndHoldsAtZeroPastTheStart) {
    CountdownFixture f;
    f.StartsIn(2.5);
    f.view.SetActive(true);
    EXPECT_EQ(f.Timer(), "2");
    EXPECT_NEAR(f.ArrowAngle(), 340, 0.01);
    // 2.5 s less 1.01 s leaves 1.49 s, shown as 1. After 3 s more the start is 1.51 s in the past,
    // and the text holds at 0 instead of going negative.
    f.f.driver.RunFor(TimeSpan::FromSeconds(1.01));
    EXPECT_EQ(f.Timer(), "1");
    EXPECT_EQ(f.Unit(), "second");
    EXPECT_NEAR(f.ArrowAngle(), 320, 0.01);
    f.f.driver.RunFor(TimeSpan::FromSeconds(3));
    EXPECT_EQ(f.Timer(), "0");
    EXPECT_EQ(f.Unit(), "seconds");
    EXPECT_TRUE(f.view.IsTicking());

    // The round's finish routine clears the animator's flag without the view being deactivated;
    // the ticking is checked after SetActive(false).
    f.round->isRoundFinishRoutineInProgress.SetValue(true);
    f.f.driver.RunFor(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(f.view._animator->GetBool("active"));
    f.view.SetActive(false);
    EXPECT_FALSE(f.view.IsTicking());
    const std::string shown = f.Timer();
    // A timer still running would pick up the new start and show a number near 28, so unchanged
    // text proves that it stopped.
    f.StartsIn(30);
    f.f.driver.RunFor(TimeSpan::FromSeconds(2));
    EXPECT_EQ(f.Timer(), shown);
}

// The number changes in the frame the whole seconds to the start do, whatever the fraction of a second
// left when the countdown starts (none of them on a frame's edge), and the hand turns once per change.
TEST(NextRoundView, TicksInStepWithTheWholeSecondsLeftWhateverTheStartsFraction) {
    for (const double startsIn : {20.9437, 20.5071, 20.0213, 20.0004}) {
        SCOPED_TRACE(startsIn);
        CountdownFixture f;
        f.StartsIn(startsIn);
        f.view.SetActive(true);
        int turns = 0;
        std::string shown = f.Timer();
        for (int frame = 0; frame < 180; ++frame) {
            f.f.driver.StepFrames(1);
            // Compared on every frame, so a number that changes even one frame late fails here.
            ASSERT_EQ(f.Timer(), std::to_string(f.view.TimeLeft())) << "frame " << frame;
            if (f.Timer() != shown) {
                shown = f.Timer();
                ++turns;
            }
        }
        // Activation already turned the hand once, hence turns + 1. Three changes give 360 - 80 =
        // 280, and fmod folds a full circle back to 0.
        EXPECT_NEAR(f.ArrowAngle(), std::fmod(360 - 20.0f * static_cast<float>(turns + 1), 360.0f), 0.01);
    }
}

// 0.6 s holds no whole second, so the view keeps its initial dashes and the hand at 0.
TEST(NextRoundView, UnderASecondLeftActivatingChangesNothing) {
    CountdownFixture f;
    f.StartsIn(0.6);
    f.view.SetActive(true);
    EXPECT_FALSE(f.view.IsTicking());
    EXPECT_FALSE(f.view._animator->GetBool("active"));
    EXPECT_EQ(f.Timer(), "--");
    EXPECT_NEAR(f.ArrowAngle(), 0, 0.01);
}

// Here the scene object is switched off, not the view through its own SetActive, and the timer
// must end all the same.
TEST(NextRoundView, DisablingStopsTheTimer) {
    CountdownFixture f;
    f.StartsIn(20);
    f.view.SetActive(true);
    f.view.Object().SetActive(false);
    EXPECT_FALSE(f.view.IsTicking());
}

TEST(NextRoundInfoView, FollowsTheBingosLeftWhileTheMiniGameIsOpen) {
    Testing::InfoViewFixture f;
    NextRoundInfoView& view = f.Add("GRP_NextRoundInfo", {0, 0}, BuildNextRoundInfo);
    // Reads the label anew at each call, so a check sees the text after the latest change.
    const auto text = [&] { return view._nextRoundInfoText->Text(); };
    f.round->bingoLeft.SetValue(5);
    view.OnMiniGameOpened();
    EXPECT_EQ(text(), "NEXT ROUND STARTS SOON");  // no ball yet
    f.Call(12);
    // With a ball called, a change of the value writes the count. At 1 the text goes back to SOON,
    // so no singular form is needed.
    f.round->bingoLeft.SetValue(4);
    EXPECT_EQ(text(), "NEXT ROUND STARTS IN 4 BINGOS");
    f.round->bingoLeft.SetValue(2);
    EXPECT_EQ(text(), "NEXT ROUND STARTS IN 2 BINGOS");
    f.round->bingoLeft.SetValue(1);
    EXPECT_EQ(text(), "NEXT ROUND STARTS SOON");
    // The last value seen while the mini-game is open. The 8 set after closing must not replace
    // it.
    f.round->bingoLeft.SetValue(3);
    view.OnMiniGameClosed();
    f.round->bingoLeft.SetValue(8);
    EXPECT_EQ(text(), "NEXT ROUND STARTS IN 3 BINGOS");
}

}  // namespace
}  // namespace Tovak::BingoClient
