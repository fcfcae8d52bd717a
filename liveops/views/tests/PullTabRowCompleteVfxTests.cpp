// A won pull-tab row's completion on the tween clock: the fill, then the check mark's pop and bounces, 1.38 s
// in all; a new play or the end state completes the running one first.
#include <gtest/gtest.h>

#include <vector>

#include "liveops/views/pulltab/PullTabRowCompleteVfx.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Views {
namespace {

class PullTabRowCompleteVfxTest : public ::testing::Test {
protected:
    void Step(double seconds) { driver.Step(Core::TimeSpan::FromSeconds(seconds)); }

    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    PullTabRowCompleteVfx vfx;
};

TEST_F(PullTabRowCompleteVfxTest, TheLineFillsThenTheMarkPopsAndBouncesToRestAtOneThirtyEight) {
    vfx.Play();
    EXPECT_TRUE(vfx.RainbowShown());
    EXPECT_TRUE(vfx.CheckShown());
    EXPECT_FLOAT_EQ(vfx.CheckScale(), 0) << "shown at its start scale";
    EXPECT_NEAR(vfx.Duration(), 1.38, 1e-4);
    // The peaks and rests the mark passes, and when the line is full.
    std::vector<float> turns;
    float previous = 0;
    bool rising = true;
    double fullAt = -1;
    for (int ms = 10; ms <= 1500; ms += 10) {
        Step(0.01);
        if (fullAt < 0 && vfx.Fill() >= 1.0F) {
            fullAt = ms / 1000.0;
        }
        const float scale = vfx.CheckScale();
        if (rising && scale < previous) {
            turns.push_back(previous);
            rising = false;
        } else if (!rising && scale > previous) {
            turns.push_back(previous);
            rising = true;
        }
        previous = scale;
    }
    EXPECT_NEAR(fullAt, 0.6, 0.011);
    ASSERT_EQ(turns.size(), 5u);
    const std::vector<float> expected{1.2F, 1, 1.12F, 1, 1.072F};
    for (std::size_t turn = 0; turn < expected.size(); ++turn) {
        EXPECT_NEAR(turns[turn], expected[turn], 0.01) << turn;
    }
    EXPECT_FLOAT_EQ(vfx.CheckScale(), 1);
    EXPECT_FLOAT_EQ(vfx.Duration(), 0) << "over";
}

TEST_F(PullTabRowCompleteVfxTest, TheEndStateAndAResetCompleteTheRunningPlayFirst) {
    vfx.Play();
    Step(0.3);
    vfx.ShowCompletedState();
    EXPECT_FLOAT_EQ(vfx.Fill(), 1);
    EXPECT_FLOAT_EQ(vfx.CheckScale(), 1);
    Step(1);
    EXPECT_FLOAT_EQ(vfx.CheckScale(), 1) << "nothing runs on";
    vfx.ResetState();
    EXPECT_FALSE(vfx.RainbowShown());
    EXPECT_FALSE(vfx.CheckShown());
    EXPECT_FLOAT_EQ(vfx.Fill(), 0);
}

}  // namespace
}  // namespace Tovak::Views
