#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TestDriver.h"

namespace Tovak::Core {
namespace {

TEST(FrameLoopTests, PhasesRunInTheirFixedOrder) {
    TestDriver driver;
    std::vector<FramePhase> seen;
    // Registered in reverse, to show that the phase and not the registration decides.
    for (auto it = AllFramePhases.rbegin(); it != AllFramePhases.rend(); ++it) {
        const FramePhase phase = *it;
        driver.Loop().AddPhaseHandler(phase, [&seen, phase] { seen.push_back(phase); });
    }
    driver.Step();
    EXPECT_EQ(seen, std::vector<FramePhase>(AllFramePhases.begin(), AllFramePhases.end()));
}

TEST(FrameLoopTests, TimeScaleZeroStopsGameTimeButNotRealTime) {
    TestDriver driver;
    driver.Step(TimeSpan::FromSeconds(1));
    driver.Loop().SetTimeScale(0);
    driver.Step(TimeSpan::FromSeconds(2));
    EXPECT_DOUBLE_EQ(driver.Loop().Time(), 1.0);
    EXPECT_DOUBLE_EQ(driver.Loop().DeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(driver.Loop().UnscaledTime(), 3.0);
    EXPECT_DOUBLE_EQ(driver.Loop().UnscaledDeltaTime(), 2.0);
    EXPECT_DOUBLE_EQ(driver.Loop().RealtimeSinceStartup(), 3.0);
    EXPECT_EQ(driver.Loop().FrameCount(), 2);
}

TEST(FrameLoopTests, PostedWorkRunsFirstInTheNextFrameInPostingOrder) {
    TestDriver driver;
    std::vector<std::string> seen;
    driver.Loop().AddPhaseHandler(FramePhase::Update, [&] { seen.push_back("update"); });
    PostToMainThread([&] { seen.push_back("a"); });
    PostToMainThread([&] { seen.push_back("b"); });
    EXPECT_TRUE(seen.empty());
    driver.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "update"}));
}

}  // namespace
}  // namespace Tovak::Core
