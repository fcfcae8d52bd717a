/*
 * Checks both SDKs by the order of their events. Most tests load an ad, show it, move the driver's
 * clock and compare the lines an EventLog collected with the exact list expected. Posted events
 * arrive only when the driver steps, so each check has to come after the step that delivers them.
 * The screen tests also look at the label, the scene and drawn pixels, while the last test drives
 * the fake from other threads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/AdStandInView.h"
#include "platform/ads/LocalRewardedAdsSdk.h"
#include "platform/ads/testing/FakeRewardedAdsSdk.h"
#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Ads {
namespace {

using Core::TestDriver;
using Core::TimeSpan;

constexpr std::string_view Unit = "0123456789abcdef";

// Writes down every event of an SDK, in order.
struct EventLog {
    explicit EventLog(IRewardedAdsSdk& sdk) : sdk_(sdk) {
        // The order here is the index order the destructor uses to remove each handler; change
        // both together.
        handlers_ = {
            sdk.Initialized().Add([this] { lines.push_back("initialized"); }),
            sdk.Loaded().Add([this](const AdInfo& info) { lines.push_back("loaded " + info.adUnitId); }),
            sdk.LoadFailed().Add([this](const std::string& unit, const AdError& e) {
                lines.push_back("load failed " + unit + ": " + e.message);
            }),
            sdk.DisplayFailed().Add(
                [this](const AdError& e, const AdInfo&) { lines.push_back("display failed: " + e.message); }),
            sdk.Hidden().Add([this](const AdInfo& info) { lines.push_back("hidden " + info.placement); }),
            sdk.RewardReceived().Add([this](const AdReward&, const AdInfo&) { lines.push_back("reward"); }),
        };
    }
    // The handlers capture this log, so they must leave the SDK before it goes. The log therefore
    // has to be declared after the SDK.
    ~EventLog() {
        sdk_.Initialized().Remove(handlers_[0]);
        sdk_.Loaded().Remove(handlers_[1]);
        sdk_.LoadFailed().Remove(handlers_[2]);
        sdk_.DisplayFailed().Remove(handlers_[3]);
        sdk_.Hidden().Remove(handlers_[4]);
        sdk_.RewardReceived().Remove(handlers_[5]);
    }
    // Hands over the lines and empties the log, so the next check sees only newer events.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    IRewardedAdsSdk& sdk_;
    std::vector<Core::EventHandlerId> handlers_;
};

// The order of members matters: the world is built on the driver's loop and the scene comes from
// the world.
struct AdsFixture {
    TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Lobby");

    // Pointer positions and pixel indexes in the tests below rely on this size.
    AdsFixture() { world.SetScreenSize(1080, 1920); }

    // The seconds the stand-in shows, or "" when none is on screen.
    std::string Seconds(const LocalRewardedAdsSdk& sdk) const {
        AdStandInView* view = sdk.Showing();
        return view != nullptr && view->secondsLabel ? view->secondsLabel->Text() : "";
    }
    // A loaded ad, ready to show.
    void Load(LocalRewardedAdsSdk& sdk) {
        // A log attached after this call misses "initialized" and "loaded", so its first lines
        // come from the show.
        sdk.Initialize();
        sdk.LoadRewardedAd(Unit);
        driver.Step();
    }
};

TEST(AdsTests, TheStandInCountsDownThenRewardsThenHides) {
    AdsFixture f;
    Core::ConsoleCapture console;
    LocalRewardedAdsSdk sdk(f.world);
    EventLog log(sdk);
    sdk.SetSdkKey("sdk-key-0123456789");
    sdk.Initialize();
    sdk.LoadRewardedAd(Unit);
    // Both results are still in the main-thread queue; the step below delivers them in the order
    // they were asked for.
    EXPECT_TRUE(log.lines.empty()) << "never during the call";
    EXPECT_FALSE(sdk.IsRewardedAdReady(Unit));
    f.driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized", "loaded 0123456789abcdef"}));
    EXPECT_TRUE(sdk.IsRewardedAdReady(Unit));

    // The game is paused (time scale 0): the ad counts real time.
    f.driver.Loop().SetTimeScale(0);
    sdk.ShowRewardedAd(Unit, std::string("CRM Popup"));
    ASSERT_NE(f.world.FindObjectOfType<AdStandInView>(), nullptr) << "on screen at once";
    EXPECT_EQ(sdk.Showing()->titleLabel->Text(), "Rewarded video - local stand-in");
    // The show used up the loaded ad.
    EXPECT_FALSE(sdk.IsRewardedAdReady(Unit));
    // The first reading is taken before any step and must be "5" already; four steps of one second
    // then give "4" to "1".
    std::vector<std::string> seconds{f.Seconds(sdk)};
    for (int i = 0; i < 4; ++i) {
        f.driver.Step(TimeSpan::FromSeconds(1));
        seconds.push_back(f.Seconds(sdk));
    }
    EXPECT_EQ(seconds, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(log.lines.empty());

    // 4.5 seconds have passed and 0.5 are left, which rounds up to "1".
    f.driver.Step(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(f.Seconds(sdk), "1");
    // Exactly 5 seconds: nothing is left, so this update ends the ad and raises both events, the
    // reward first.
    f.driver.Step(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"reward", "hidden CRM Popup"}));
    EXPECT_EQ(sdk.Showing(), nullptr);
    // The SDK lets go of the view as it ends, but the object itself is looked for only after
    // another frame.
    f.driver.Step();
    EXPECT_EQ(f.world.FindObjectOfType<AdStandInView>(), nullptr);
    f.driver.StepFrames(3);
    EXPECT_TRUE(log.lines.empty()) << "one ending only";
    // The capture was opened before the SDK was made, so it covers the SetSdkKey call.
    for (const auto& line : console.Lines()) {
        EXPECT_EQ(line.text.find("sdk-key-0123456789"), std::string::npos) << line.text;
    }
}

TEST(AdsTests, CloseBeforeTheEndHidesWithoutAReward) {
    AdsFixture f;
    // Routes the pointer to the button, so the real click path is tested rather than a direct
    // Close call.
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    LocalRewardedAdsSdk sdk(f.world);
    f.Load(sdk);
    EventLog log(sdk);
    sdk.ShowRewardedAd(Unit, std::nullopt);
    f.driver.Step(TimeSpan::FromSeconds(2));
    EXPECT_EQ(f.Seconds(sdk), "3");

    // The Close button sits 300 units above the bottom, in the middle.
    f.world.Input().PressPointer({540, 300});
    // Press and release each get their own frame, so that the input is seen as a click.
    f.driver.Step();
    f.world.Input().ReleasePointer({540, 300});
    f.driver.Step();
    // The trailing space is the empty placement: none was given to the show.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"hidden "}));
    // Goes past the moment the countdown would have run out, to catch a late reward or a second
    // hidden.
    f.driver.Step(TimeSpan::FromSeconds(5));
    EXPECT_TRUE(log.lines.empty());
}

TEST(AdsTests, FailuresToShowAreFinal) {
    struct Case {
        const char* name;
        bool enabled;
        bool load;
        int shows;
        std::vector<std::string> expected;
    };
    // Each case expects the lines from its load, if it has one, followed by the refusal. In "two
    // shows" the first show succeeds silently and only the second is refused.
    const std::vector<Case> cases = {
        {"disabled",
         false,
         true,
         1,
         {"load failed 0123456789abcdef: No ads on this platform",
          "display failed: No ads on this platform"}},
        {"nothing loaded", true, false, 1, {"display failed: No rewarded ad is ready"}},
        {"two shows",
         true,
         true,
         2,
         {"loaded 0123456789abcdef", "display failed: A rewarded ad is already on screen"}},
    };
    for (const auto& c : cases) {
        AdsFixture f;
        LocalRewardedAdsSdk sdk(f.world, c.enabled);
        EventLog log(sdk);
        if (c.load) {
            sdk.LoadRewardedAd(Unit);
            f.driver.Step();
        }
        for (int i = 0; i < c.shows; ++i) {
            sdk.ShowRewardedAd(Unit, std::nullopt);
        }
        f.driver.Step();
        EXPECT_EQ(log.Take(), c.expected) << c.name;
        // Only this case has an ad on screen. The refused second show must not end it, so its
        // reward and hidden still come once the 5 seconds are over.
        if (c.shows == 2) {
            f.driver.Step(TimeSpan::FromSeconds(6));
            EXPECT_EQ(log.Take(), (std::vector<std::string>{"reward", "hidden "}))
                << "the first show goes on";
        } else {
            f.driver.Step(TimeSpan::FromSeconds(6));
            EXPECT_TRUE(log.lines.empty()) << c.name << ": no hidden after a display failure";
            EXPECT_EQ(sdk.Showing(), nullptr);
        }
    }
}

TEST(AdsTests, TheStandInGoesWithTheSdkAndTellsNobody) {
    AdsFixture f;
    int events = 0;
    // Held by pointer so that the SDK can be destroyed while the world lives on.
    auto sdk = std::make_unique<LocalRewardedAdsSdk>(f.world);
    f.Load(*sdk);
    const auto hidden = sdk->Hidden().Add([&](const AdInfo&) { ++events; });
    const auto reward = sdk->RewardReceived().Add([&](const AdReward&, const AdInfo&) { ++events; });
    sdk->ShowRewardedAd(Unit, std::nullopt);
    f.driver.Step();
    ASSERT_NE(f.world.FindObjectOfType<AdStandInView>(), nullptr);
    sdk.reset();
    // Longer than the whole countdown, so a view left behind would have ended and been counted.
    f.driver.Step(TimeSpan::FromSeconds(6));
    EXPECT_EQ(events, 0);
    EXPECT_EQ(f.world.FindObjectOfType<AdStandInView>(), nullptr);
    // The events died with the SDK, so there is nothing to remove the handlers from; the ids are
    // only marked as used.
    static_cast<void>(hidden);
    static_cast<void>(reward);
}

TEST(AdsTests, TheStandInIsDrawnOverTheGameAtThreeSecondsLeft) {
    AdsFixture f;
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    LocalRewardedAdsSdk sdk(f.world);
    f.Load(sdk);
    sdk.ShowRewardedAd(Unit, std::nullopt);
    // Two of the 5 seconds pass, and the frame drawn in this step is the one saved and read.
    f.driver.Step(TimeSpan::FromSeconds(2));
    ASSERT_EQ(f.Seconds(sdk), "3");
    ASSERT_TRUE(screen.Write(Engine::Testing::ScreenshotFolder("ads") / "RewardedAdStandIn-3s.png"));

    // The backdrop covers the corners, and the Close button is red in the middle at the bottom.
    const auto pixels = screen.Target().ReadPixels();
    auto at = [&](int x, int y) {
        // Four bytes per pixel in rows of 1080, counted from the top: (340, 1620) starts at (1620
        // * 1080 + 340) * 4 = 6,999,760.
        const std::size_t i = (static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)) * 4;
        return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2]};
    };
    EXPECT_EQ(at(5, 5), (std::vector<int>{16, 24, 40}));
    // The button is 520 wide around x 540, so it starts at 280; x 340 is inside it but left of the
    // centred text. The height is turned over because it is given from the bottom.
    const auto close = at(340, 1920 - 300);
    // Loose bounds around the button's red of 229, 57, 53 leave room for the image's shading.
    EXPECT_GT(close[0], 200);
    EXPECT_LT(close[1], 90);
}

TEST(AdsTests, FakeReportsFromTheSdksThreadKeepTheContract) {
    TestDriver driver;
    FakeRewardedAdsSdk sdk;
    EventLog log(sdk);
    sdk.SetSdkKey("sdk-key");
    sdk.SetUserId("p-1");
    // With Defer the load stays open, so the only answer is the one sent from the other thread.
    sdk.SetLoadReply(AdLoadReply::Defer);
    sdk.Initialize();
    sdk.LoadRewardedAd(Unit);
    std::thread loader([&] { sdk.CompleteLoad(std::string(Unit)); });
    // Joined before the step, so the report is surely queued when the main thread runs it.
    loader.join();
    EXPECT_TRUE(log.lines.empty());
    driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"initialized", "loaded 0123456789abcdef"}));

    sdk.ShowRewardedAd(Unit, std::string("Lobby"));
    ASSERT_TRUE(sdk.Showing());
    // Only the first reward and the first Hide get through. The second reward meets the rewarded
    // flag, the second Hide and the third reward find no ad on screen, and the load was already
    // completed.
    std::thread network([&] {
        sdk.GrantReward({"credits", 1});
        sdk.GrantReward({"credits", 1});
        sdk.Hide();
        sdk.Hide();
        sdk.GrantReward({"credits", 1});
        sdk.CompleteLoad(std::string(Unit));  // no load is pending
    });
    network.join();
    driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"reward", "hidden Lobby"}));

    sdk.SetLoadReply(AdLoadReply::Fail, {3, "no fill"});
    sdk.LoadRewardedAd(Unit);
    // The only loaded ad went to the first show, so this one is refused. The load failure was
    // queued earlier and is reported first.
    sdk.ShowRewardedAd(Unit, std::nullopt);
    driver.Step();
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"load failed 0123456789abcdef: no fill",
                                                    "display failed: No ad ready"}));
    EXPECT_TRUE(sdk.SdkKeyWas("sdk-key"));
    EXPECT_EQ(sdk.Loads().size(), 2u);
    EXPECT_EQ(sdk.Shows(), (std::vector<FakeRewardedAdsSdk::Show>{{std::string(Unit), std::string("Lobby")},
                                                                  {std::string(Unit), std::nullopt}}));
}

}  // namespace
}  // namespace Tovak::Ads
