/*
 * Drives an application object headless and checks what it reports, raises and logs. Each test
 * builds one on the frame loop of its own TestDriver, so that focus and pausing can be played by
 * calling the loop directly. State is read back through getters, events through handlers that
 * append to local lists, and a refused link through a false return and a captured warning. Order
 * matters for links: a taken one replaces the one before it, a refused one does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/engine/device/Application.h"

namespace Tovak::Engine {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;
using Core::TestDriver;

TEST(ApplicationTests, FactsComeFromTheBuildAndCanBeSet) {
    TestDriver driver;
    Application app(driver.Loop());
    EXPECT_EQ(app.Platform(), "Linux");
    EXPECT_EQ(app.Kind(), PlatformKind::Other);
    const std::string& version = app.Version();
    // Two dots mean at least three parts: 1.2.3 passes, while 1.2 has one dot and fails. The check
    // of the characters below also rules out a suffix such as 1.2.3-beta.
    EXPECT_GE(std::count(version.begin(), version.end(), '.'), 2) << version;
    EXPECT_TRUE(std::all_of(version.begin(), version.end(), [](char c) {
        return c == '.' || std::isdigit(c);
    })) << version;
    EXPECT_FALSE(app.BuildNumber().empty());
    EXPECT_FALSE(app.PackageId().empty());
    EXPECT_EQ(app.Facts(), ApplicationFacts::FromBuild());

    const ApplicationFacts phone{"Android", PlatformKind::Android, "1.45.2.7", "412", "com.example.bingo"};
    app.SetFacts(phone);
    EXPECT_EQ(app.Platform(), "Android");
    EXPECT_EQ(app.Kind(), PlatformKind::Android);
    EXPECT_EQ(app.Version(), "1.45.2.7");
    EXPECT_EQ(app.BuildNumber(), "412");
    EXPECT_EQ(app.PackageId(), "com.example.bingo");

    Application tablet(driver.Loop(), {"IPhonePlayer", PlatformKind::IOS, "2.0.0", "1", "com.example.bingo"});
    EXPECT_EQ(tablet.Kind(), PlatformKind::IOS);
    EXPECT_EQ(tablet.Platform(), "IPhonePlayer");
}

TEST(ApplicationTests, RunSettingsReadBackAsSet) {
    TestDriver driver;
    Application app(driver.Loop());
    EXPECT_EQ(app.TargetFrameRate(), Application::DefaultFrameRate);
    EXPECT_EQ(app.SleepTimeout(), Application::SystemSetting);
    EXPECT_FALSE(app.RunInBackground());

    app.SetTargetFrameRate(60);
    app.SetSleepTimeout(Application::NeverSleep);
    app.SetRunInBackground(true);
    EXPECT_EQ(app.TargetFrameRate(), 60);
    EXPECT_EQ(app.SleepTimeout(), Application::NeverSleep);
    EXPECT_TRUE(app.RunInBackground());
}

TEST(ApplicationTests, OnlyLinksOfTheAppsOwnSchemeActivateIt) {
    struct Case {
        std::string url;
        // Empty when the link is taken; else what the warning says.
        std::string refusal;
    };
    // The scheme must match whole and in the same case: VANDREL and vandrelx fail, and the https
    // link fails although the right scheme occurs later in it. The link vandrel:abc names the
    // right scheme but lacks the slashes. An empty scheme, as in ://abc, counts as none, while an
    // empty rest after the slashes is taken.
    const std::vector<Case> cases = {
        {"vandrel://abc", ""},
        {"vandrel://abc?Round", ""},
        {"vandrel://?round", ""},
        {"vandrel://", ""},
        {"vandrel://path/to/abc?lobby", ""},
        {"https://example.com/vandrel://abc", "the scheme \"https\" is refused"},
        {"VANDREL://abc", "the scheme \"VANDREL\" is refused"},
        {"vandrelx://abc", "the scheme \"vandrelx\" is refused"},
        {"vandrel:abc", "the scheme \"vandrel\" is refused"},
        {"market://details?id=secret-id", "the scheme \"market\" is refused"},
        {"abc", "without a scheme"},
        {"://abc", "without a scheme"},
        {"", "without a scheme"},
        {"vandrel://a b", "a space or a control character"},
        {"vandrel://abc\n", "a space or a control character"},
    };
    TestDriver driver;
    Application app(driver.Loop());
    std::vector<std::string> activations;
    (void)app.DeepLinkActivated().Add([&](const std::string& url) { activations.push_back(url); });
    std::string last;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Captured afresh for each case, since a warning left from an earlier refusal could
        // satisfy the check for this one.
        ConsoleCapture console;
        activations.clear();
        const bool taken = app.ActivateLink(c.url);
        EXPECT_EQ(taken, c.refusal.empty());
        if (taken) {
            last = c.url;
            EXPECT_EQ(activations, std::vector<std::string>{c.url});
            EXPECT_EQ(console.Lines().size(), 0u);
        } else {
            EXPECT_TRUE(activations.empty());
            EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, c.refusal));
            // Only the scheme is logged: the rest of a link may carry personal data.
            EXPECT_FALSE(console.Contains("abc"));
            EXPECT_FALSE(console.Contains("secret-id"));
        }
        EXPECT_EQ(app.AbsoluteUrl(), last) << "a refused link leaves the last one taken";
    }
}

TEST(ApplicationTests, TheLaunchLinkIsKeptWithoutAnEventAndLaterLinksReplaceIt) {
    TestDriver driver;
    Application app(driver.Loop());
    std::vector<std::string> activations;
    (void)app.DeepLinkActivated().Add([&](const std::string& url) { activations.push_back(url); });
    EXPECT_EQ(app.AbsoluteUrl(), "");

    {
        ConsoleCapture console;
        EXPECT_FALSE(app.SetLaunchUrl("https://example.com"));
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "\"https\" is refused"));
    }
    EXPECT_EQ(app.AbsoluteUrl(), "");
    EXPECT_TRUE(app.SetLaunchUrl("vandrel://start?lobby"));
    EXPECT_EQ(app.AbsoluteUrl(), "vandrel://start?lobby");
    EXPECT_TRUE(activations.empty());

    // A handler that takes a further link meanwhile does not change what the others are given.
    bool again = true;
    (void)app.DeepLinkActivated().Add([&](const std::string&) {
        // The flag is cleared before the nested call, because that call runs this same handler
        // again and would otherwise activate links without end.
        if (std::exchange(again, false)) {
            app.ActivateLink("vandrel://second");
        }
    });
    std::vector<std::string> seenLater;
    (void)app.DeepLinkActivated().Add([&](const std::string& url) { seenLater.push_back(url); });
    EXPECT_TRUE(app.ActivateLink("vandrel://first"));
    // The nested link reaches the handlers in full before the outer delivery goes on, so the
    // handler added last hears second and then first. AbsoluteUrl ends at second: it is set before
    // the handlers run and not again after them.
    EXPECT_EQ(activations, (std::vector<std::string>{"vandrel://first", "vandrel://second"}));
    EXPECT_EQ(seenLater, (std::vector<std::string>{"vandrel://second", "vandrel://first"}));
    EXPECT_EQ(app.AbsoluteUrl(), "vandrel://second");
}

TEST(ApplicationTests, TheLifecycleComesFromTheFrameLoopWithNoResumeAtStartUp) {
    TestDriver driver;
    auto& loop = driver.Loop();
    std::vector<std::string> events;
    {
        // Lives in an inner scope so that it is destroyed while the loop goes on, for the check at
        // the end.
        Application app(loop);
        (void)app.PauseChanged().Add([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
        (void)app.FocusChanged().Add([&](bool focused) { events.push_back(focused ? "focus" : "blur"); });
        (void)app.Quitting().Add([&] { events.push_back("quit"); });

        // The window reports itself shown and focused at start-up: no event comes of it.
        loop.Resume();
        loop.SetFocus(true);
        // Frames are run so that an event put off to a later frame would show too.
        driver.StepFrames(3);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(app.IsPaused());
        EXPECT_TRUE(app.IsFocused());

        loop.SetFocus(false);
        loop.Pause();
        // Repeated calls check that an event comes from a change of state and not from the call:
        // two pauses give one event.
        loop.Pause();
        EXPECT_TRUE(app.IsPaused());
        driver.Step();
        loop.Resume();
        loop.Resume();
        loop.SetFocus(true);
        // No frame is run after the loop resumes, so resume and focus must be raised within the
        // calls themselves.
        EXPECT_EQ(events, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
        EXPECT_FALSE(app.IsPaused());
        events.clear();

        app.Quit();
        app.Quit();
        EXPECT_TRUE(loop.IsQuitting());
        EXPECT_TRUE(app.IsQuitting());
        EXPECT_EQ(events, std::vector<std::string>{"quit"});
        events.clear();
    }
    // A gone application hears nothing more.
    loop.Pause();
    loop.Resume();
    EXPECT_TRUE(events.empty());
}

TEST(ApplicationTests, MovingToTheBackGoesToTheWindowAndDoesNotQuit) {
    TestDriver driver;
    Application app(driver.Loop());
    // With no handler set the request is dropped, not saved up: the count below reaches 1, not 2.
    app.MoveToBack();
    int minimised = 0;
    app.SetMoveToBackHandler([&] { ++minimised; });
    app.MoveToBack();
    EXPECT_EQ(minimised, 1);
    EXPECT_FALSE(app.IsQuitting());
}

TEST(ApplicationTests, AWindowSizeIsRecordedAndHandedToTheWindowAndANonPositiveOneIsRefused) {
    TestDriver driver;
    Application app(driver.Loop());
    app.SetWindowSize(1280, 720, false);
    EXPECT_EQ(app.RequestedWindowSize().width, 1280) << "headless it is recorded";
    std::vector<std::string> sized;
    // Setting the handler does not replay the 1280x720 recorded before it; the list starts with
    // the next size.
    app.SetWindowSizeHandler([&](const Application::WindowSize& size) {
        sized.push_back(std::to_string(size.width) + "x" + std::to_string(size.height) +
                        (size.fullScreen ? " full" : " windowed"));
    });
    app.SetWindowSize(1920, 1080, false);
    // One bad side is enough for a refusal, which neither calls the handler nor changes the
    // record. The last call also asks for full screen, so a partly stored request would show as a
    // height of -1 or as fullScreen true.
    app.SetWindowSize(0, 1080, false);
    app.SetWindowSize(800, -1, true);
    EXPECT_EQ(sized, std::vector<std::string>{"1920x1080 windowed"});
    EXPECT_EQ(app.RequestedWindowSize().height, 1080);
    EXPECT_FALSE(app.RequestedWindowSize().fullScreen);
}

}  // namespace
}  // namespace Tovak::Engine
