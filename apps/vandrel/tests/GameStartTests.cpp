// The game's first scenes, as the program starts them headless.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "apps/vandrel/AppHost.h"
#include "apps/vandrel/GameStart.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

// The environment panel is one of the test scenes, which an optimised build leaves out.
#if defined(VANDREL_MOCK_SCENES)
#include "mocks/scenes/environment/ConfigSelectionPanelView.h"
#endif

namespace Tovak::Apps {
namespace {

// Keeps the world's own order and includes its built-in scenes, which matters where a test
// compares the whole list and does not just look for one name.
std::vector<std::string> SceneNames(const Engine::World& world) {
    std::vector<std::string> names;
    for (const Engine::Scene* scene : world.Scenes()) {
        names.push_back(scene->Name());
    }
    return names;
}

// Runs the game for 40 frames; at frame 10 the scenes are noted and, when the panel is there, its DEV button
// is pressed; at frame 40 the scenes are noted again.
std::vector<std::vector<std::string>> RunGame(bool releaseBuild) {
    // Declared first, so the folder outlives the run and is removed after RunApp has returned.
    Core::TempDirectory folder;
    AppOptions options;
    options.dataDir = folder / "data";
    options.window = false;
    // The second note is taken at frame 40, so the run must last that long. With 39 frames seen
    // would hold one entry, and the size checks in the tests would fail.
    options.frames = 40;
    options.releaseBuild = releaseBuild;
    std::vector<std::vector<std::string>> seen;
    // RunApp returns once the frames are used up, so the callbacks may hold seen by reference. The
    // callback sets the game up and adds the handler; the frames run afterwards.
    const int code = RunApp(options, {"Vandrel", "vandrel"}, [&seen](AppContext& app) {
        StartGame(app, GameConnection::ForEnvironment(app.options.backend));
        // The counter lives inside the handler, hence mutable. It is raised before the comparison,
        // so the first call is frame 1.
        app.loop.AddPhaseHandler(Core::FramePhase::Update, [&seen, &app, frame = 0]() mutable {
            ++frame;
            if (frame != 10 && frame != 40) {
                return;
            }
            // Noted before the button is pressed, so the first entry still shows the panel. The
            // press then has 30 frames to take effect before the second note.
            seen.push_back(SceneNames(app.world));
#if defined(VANDREL_MOCK_SCENES)
            Engine::Scene* panel = app.world.FindScene("ConfigSelection");
            // In a release run the scene is not found and nothing is pressed, so one helper serves
            // both kinds of run.
            if (frame == 10 && panel != nullptr) {
                panel->FindRoot("Canvas")
                    ->GetComponent<Mock::ConfigSelectionPanelView>()
                    ->_playOnDevButton->OnClick()
                    .Raise();
            }
#endif
        });
    });
    EXPECT_EQ(code, 0);
    return seen;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

#if defined(VANDREL_MOCK_SCENES)
TEST(GameStartTests, ADevelopmentBuildOpensOnTheEnvironmentPanelAndItsButtonGoesOnToTheLogIn) {
    const auto seen = RunGame(false);
    ASSERT_EQ(seen.size(), 2u);
    // The whole list is compared, so any second scene at frame 10 fails the test. At frame 40 the
    // checks just look for names, as the log-in may have other scenes beside it.
    EXPECT_EQ(seen[0], std::vector<std::string>{"ConfigSelection"}) << "nothing of the game before the panel";
    EXPECT_FALSE(Has(seen[1], "ConfigSelection"));
    EXPECT_TRUE(Has(seen[1], "LogIn"));
}
#endif

TEST(GameStartTests, AReleaseBuildOpensOnTheLogInWithoutThePanel) {
    // The release behaviour is asked for through the options, so this test runs in a development
    // build too.
    const auto seen = RunGame(true);
    ASSERT_EQ(seen.size(), 2u);
    // The log-in must already be there at frame 10, and the panel must not turn up later either.
    for (const auto& names : seen) {
        EXPECT_FALSE(Has(names, "ConfigSelection"));
        EXPECT_TRUE(Has(names, "LogIn"));
    }
}

// The mock services open their test scene alone after the app-wide composition, and keep their files in
// the data folder's "mock" folder; nothing goes to the log-in.
TEST(GameStartTests, TheMockServicesOpenTheirTestSceneWithNothingElse) {
    // This is the build's own constant and not the option used above: the test is skipped where
    // the mock services are refused.
    if (ReleaseBuild) {
        GTEST_SKIP() << "a release build has no mock services";
    }
    // The scene names are written out and not derived from the option, since "TestViews" has no
    // "Mock" in front.
    for (const auto& [scene, name] : {std::pair{MockScene::Lobby, "MockLobby"}, std::pair{MockScene::Game, "MockGame"},
                                       std::pair{MockScene::ShowTrivia, "MockShowTrivia"},
                                       std::pair{MockScene::ShowWheel, "MockShowWheel"},
                                       std::pair{MockScene::FlyingTokens, "MockFlyingTokens"},
                                       std::pair{MockScene::BoosterTokens, "MockBoosterTokens"},
                                       std::pair{MockScene::TestViews, "TestViews"},
                                       std::pair{MockScene::Partners, "MockPartners"},
                                       std::pair{MockScene::GoldenBall, "MockGoldenBall"},
                                       std::pair{MockScene::GoldenBallSimulation, "MockGoldenBallSimulation"}}) {
        Core::TempDirectory folder;
        AppOptions options;
        options.dataDir = folder / "data";
        options.window = false;
        options.frames = 60;
        options.services = ServicesKind::Mock;
        options.mockScene = scene;
        std::vector<std::string> last;
        const int code = RunApp(options, {"Vandrel", "vandrel"}, [&last](AppContext& app) {
            StartGame(app, GameConnection::ForEnvironment(app.options.backend));
            // Overwritten on each update, so after the run last holds the scenes of the final one.
            app.loop.AddPhaseHandler(Core::FramePhase::Update, [&last, &app] { last = SceneNames(app.world); });
        });
        EXPECT_EQ(code, 0);
        // Exactly these two, in this order: the world's scene for lasting objects, then the test
        // scene. A log-in scene beside them would fail the comparison.
        EXPECT_EQ(last, (std::vector<std::string>{"DontDestroyOnLoad", name}));
        EXPECT_TRUE(std::filesystem::exists(folder / "data" / "mock" / "preferences.json")) << name;
        // The second half of the check: the file must be missing one level up, so a mock run
        // cannot overwrite the preferences kept in the data folder itself.
        EXPECT_FALSE(std::filesystem::exists(folder / "data" / "preferences.json")) << name;
    }
}

}  // namespace
}  // namespace Tovak::Apps
