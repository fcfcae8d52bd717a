// The programs' start-up, run headless as the programs run it.

#include <gtest/gtest.h>

#include <SDL.h>

#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/StartScreen.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/graphics/ImageCodec.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Apps {
namespace {

// The checks inside the callback see the app as it stands before its first frame; those after
// RunApp see only what the run left behind: its exit code, the captured locals and the files in
// the data folder.
TEST(AppHostTests, AHeadlessRunBuildsItsSceneDrawsItsFramesAndWritesTheLastOne) {
    Core::TempDirectory folder;
    AppOptions options;
    options.dataDir = folder / "data";
    options.window = false;
    options.frames = 5;
    options.screenshot = (folder / "last.png").string();
    options.backend = BackendEnvironment::Development;
    options.launchUrl = "vandrel://lobby";

    long long frames = 0;
    std::string status;
    const int code = RunApp(options, {"Vandrel", "vandrel"}, [&](AppContext& app) {
        EXPECT_FALSE(app.windowed);
        EXPECT_EQ(app.application.AbsoluteUrl(), "vandrel://lobby");
        EXPECT_EQ(app.device.ScreenWidth(), 1080);
        EXPECT_EQ(app.device.ScreenHeight(), 1920);
        EXPECT_FALSE(app.device.DeviceUniqueIdentifier().empty());
        // Nothing here saves the preferences explicitly, so the value read back further down,
        // through a second store on preferences.json, shows that the run itself put it on disk
        // before returning.
        app.preferences.SetInt("Started", 1);
        BuildStartScreen(app, {"Vandrel", "tagline", "heading", "status"});
        app.loop.AddPhaseHandler(Core::FramePhase::Update, [&] { ++frames; });
        // Takes the canvas to be the scene's last root. If BuildStartScreen made another root
        // after it, Find would look under the wrong object and the chained call would fail.
        auto* label =
            app.world.ActiveScene().Roots().back()->Find("Panel/TMP_Status")->GetComponent<Engine::Label>();
        // Copied out because the label belongs to the app's world, while the text is checked after
        // the run has ended.
        status = label->Text();
        EXPECT_NE(Engine::EventSystem::Current(), nullptr);
    });

    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 5);
    // The test passes no environment name to BuildStartScreen, so the word can only come from
    // options.backend by way of the status panel.
    EXPECT_NE(status.find("development"), std::string::npos) << status;
    EXPECT_TRUE(Engine::Files::FileExists(folder / "data" / "device_id"));
    EXPECT_EQ(Engine::PreferencesStore(folder / "data" / "preferences.json").GetInt("Started"), 1);
    const auto decoded = Engine::ImageCodec::Decode(Engine::Files::ReadAllBytes(folder / "last.png"));
    // ASSERT, not EXPECT: the lines below dereference the optional, which is empty when decoding
    // fails.
    ASSERT_TRUE(decoded.picture.has_value());
    EXPECT_EQ(decoded.picture->width, 1080);
    EXPECT_EQ(decoded.picture->height, 1920);
}

// A short title keeps the full size; one too wide for the box is set smaller, on one line inside it.
TEST(AppHostTests, TheStartScreensTitleFitsItsBox) {
    struct Case {
        const char* title;
        bool full;
    };
    for (const Case& c :
         {Case{"Vandrel", true}, Case{"Corvel Bingo", false}, Case{"Corvel Bingo Live Hosts", false}}) {
        Core::TempDirectory folder;
        AppOptions options;
        options.dataDir = folder / "data";
        options.window = false;
        options.frames = 1;
        const int code = RunApp(options, {"Vandrel", "vandrel"}, [&](AppContext& app) {
            BuildStartScreen(app, {c.title, "tagline", "heading", "status"});
            const Engine::SceneObject* title = app.world.ActiveScene().Roots().back()->Find("TMP_Title");
            // A failed ASSERT returns from the callback alone; the run still goes on and its exit
            // code is still checked.
            ASSERT_NE(title, nullptr);
            auto* label = title->GetComponent<Engine::Label>();
            ASSERT_NE(label, nullptr);
            // Half a unit of slack keeps float rounding in the measured width from failing a title
            // that fits.
            EXPECT_LE(label->PreferredWidth(), label->GetRectTransform()->Rect().width + 0.5f) << c.title;
            // Both directions are checked: "Vandrel" must stay at exactly 150, and the two longer
            // titles must end at some other size.
            EXPECT_EQ(label->FontSize() == 150, c.full) << c.title;
        });
        EXPECT_EQ(code, 0);
    }
}

TEST(AppHostTests, AScreenshotPatternWritesEveryFrame) {
    Core::TempDirectory folder;
    AppOptions options;
    options.dataDir = folder / "data";
    options.window = false;
    options.frames = 3;
    // The test doesn't create the "frames" folder, so the run has to. Numbers start at 1 and are
    // padded to five digits: three frames give 00001 to 00003.
    options.screenshot = (folder / "frames" / "{frame}.png").string();
    EXPECT_EQ(RunApp(options, {"Vandrel", "vandrel"}, [](AppContext&) {}), 0);
    for (const char* name : {"00001.png", "00002.png", "00003.png"}) {
        EXPECT_TRUE(Engine::Files::FileExists(folder / "frames" / name)) << name;
    }
    EXPECT_FALSE(Engine::Files::FileExists(folder / "frames" / "00004.png"));
}

TEST(AppHostTests, ADataFolderThatCannotBeUsedStopsTheProgram) {
    Core::TempDirectory folder;
    Engine::Files::WriteAllText(folder / "file", "a file where a folder should be");
    // Two ways to fail: the data folder's path is itself a file, or it lies beneath one and so
    // can't be created. Both must return 1 before the build callback runs.
    for (const auto& dataDir : {folder / "file", folder / "file" / "data"}) {
        AppOptions options;
        options.dataDir = dataDir;
        options.window = false;
        options.frames = 1;
        bool built = false;
        EXPECT_EQ(RunApp(options, {"Vandrel", "vandrel"}, [&](AppContext&) { built = true; }), 1) << dataDir;
        EXPECT_FALSE(built);
    }
}

// The window path on SDL's dummy video and audio drivers, which need no display: the window's events drive
// the loop's lifecycle, and closing it ends the run before the frame count.
TEST(AppHostTests, AWindowedRunPausesWhileMinimisedAndEndsWhenItsWindowCloses) {
    // Set before RunApp because SDL chooses its drivers from these variables when it initialises.
    Core::ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
    Core::ScopedEnvironment audio("SDL_AUDIODRIVER", "dummy");
    Core::TempDirectory folder;
    AppOptions options;
    options.dataDir = folder / "data";
    options.window = true;
    // Only an upper bound: if the close event were ignored, the run would count 100 updates and
    // the check for 4 would fail.
    options.frames = 100;
    options.screenshot = (folder / "window.png").string();

    auto push = [](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        // SDL copies the event into its queue, so the local one may go out of scope.
        SDL_PushEvent(&event);
    };
    long long frames = 0;
    std::vector<std::string> lifecycle;
    const int code = RunApp(options, {"Vandrel", "vandrel"}, [&](AppContext& app) {
        EXPECT_TRUE(app.windowed);
        // Frames as fast as they come: the test waits for none.
        app.application.SetTargetFrameRate(1'000'000);
        BuildStartScreen(app, {"Vandrel", "tagline", "heading", "status"});
        (void)app.loop.Paused().Add([&] { lifecycle.push_back("paused after " + std::to_string(frames)); });
        (void)app.loop.Resumed().Add([&] { lifecycle.push_back("resumed after " + std::to_string(frames)); });
        app.loop.AddPhaseHandler(Core::FramePhase::Update, [&] {
            ++frames;
            // Both events are queued in the same update because a paused loop that runs no updates
            // would never reach a restore pushed from a later one. They are handled after update
            // 2, so both entries record 2; the close pushed in update 4 leaves no fifth.
            if (frames == 2) {
                push(SDL_WINDOWEVENT_MINIMIZED);
                push(SDL_WINDOWEVENT_RESTORED);
            } else if (frames == 4) {
                push(SDL_WINDOWEVENT_CLOSE);
            }
        });
    });

    EXPECT_EQ(code, 0);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(lifecycle, (std::vector<std::string>{"paused after 2", "resumed after 2"}));
    const auto decoded = Engine::ImageCodec::Decode(Engine::Files::ReadAllBytes(folder / "window.png"));
    ASSERT_TRUE(decoded.picture.has_value());
    // The window's size isn't set here, so the picture need only be non-empty.
    EXPECT_GT(decoded.picture->width, 0);
}

}  // namespace
}  // namespace Tovak::Apps
