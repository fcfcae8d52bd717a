/*
 * Drives four fakes directly, with no service in between, and checks the state, call strings,
 * event and stored callback that they offer to a test.
 */
#include <gtest/gtest.h>

#include "app/contracts/testing/FakeAdvertisementApiService.h"
#include "app/contracts/testing/FakeInventoryService.h"
#include "app/contracts/testing/FakePlayerProfileViewModel.h"
#include "app/contracts/testing/FakeRewardedVideoService.h"

namespace Tovak::Application {
namespace {

// The fakes stand in for their interfaces and record what their callers rely on.
TEST(ContractFakesTests, FakesRecordTheirCalls) {
    FakeInventoryService inventory;
    inventory.SetLevel(4);
    EXPECT_EQ(inventory.Level().Value(), 4);
    EXPECT_EQ(inventory.calls, std::vector<std::string>{"SetLevel(4)"});

    FakeRewardedVideoService videos;
    int started = 0;
    // The handler is connected before the display, so it is in place when DisplayRewardedVideo
    // raises the event and started goes from 0 to 1.
    auto connection = videos.RewardedVideoStarted().Connect([&] { ++started; });
    videos.DisplayRewardedVideo("CRM Popup");
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(videos.IsRewardedVideoInProgress());

    FakeAdvertisementApiService ads;
    bool granted = false;
    ads.DisplayRewardedAd([&](bool success) { granted = success; }, "Lobby");
    // The fake keeps the reward callback in its display record; calling it with true plays a
    // successful end of the ad.
    ads.displays.at(0).onRewardReceived(true);
    EXPECT_TRUE(granted);

    FakePlayerProfileViewModel profiles;
    auto done = profiles.ValidateName("Mara").Subscribe();
    EXPECT_EQ(profiles.calls, std::vector<std::string>{"ValidateName(Mara)"});
}

}  // namespace
}  // namespace Tovak::Application
