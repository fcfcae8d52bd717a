// The watch over the host scene's join that the program's start screen reads.
#include <gtest/gtest.h>

#include "apps/vandrel-host/HostJoinWatch.h"
#include "platform/core/TestDriver.h"

namespace Tovak::Apps {
namespace {

// It looks once a frame from a host scene's opening until the scene has joined, then no more; a host scene
// opened again (the go-back, a Try Again) is looked at afresh until it joins.
TEST(HostJoinWatchTest, LooksEachFrameFromTheHostScenesOpeningUntilItHasJoinedAndNoMore) {
    Core::TestDriver driver;
    bool monitorJoined = false;
    int looks = 0;
    HostJoinWatch watch([&] {
        ++looks;
        return monitorJoined;
    });
    driver.StepFrames(3);
    EXPECT_EQ(looks, 0) << "no host scene yet";
    EXPECT_FALSE(watch.HostSceneOpenedOnce());

    watch.HostSceneOpened();
    driver.StepFrames(3);
    EXPECT_EQ(looks, 3);
    EXPECT_FALSE(watch.Joined());
    monitorJoined = true;
    driver.StepFrames(1);
    EXPECT_TRUE(watch.Joined());
    EXPECT_FALSE(watch.Looking());
    driver.StepFrames(50);
    EXPECT_EQ(looks, 4) << "joined: no more looks";

    watch.HostSceneOpened();
    EXPECT_FALSE(watch.Joined()) << "a host scene opened again has not joined yet";
    monitorJoined = false;
    driver.StepFrames(2);
    EXPECT_EQ(looks, 6);
    EXPECT_TRUE(watch.Looking());
    watch.Stop();
    driver.StepFrames(2);
    EXPECT_EQ(looks, 6);
    EXPECT_TRUE(watch.HostSceneOpenedOnce());
    EXPECT_FALSE(watch.Joined());
}

}  // namespace
}  // namespace Tovak::Apps
