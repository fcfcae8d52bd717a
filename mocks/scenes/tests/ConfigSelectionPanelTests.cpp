/*
 * Builds a small two-scene world in a temporary folder, presses the selection panel's buttons and
 * checks which scene is loaded and what is left in the preferences and on disk. A press raises the
 * button's click event directly and then steps the driver, so the results are read only after
 * those frames have run. Worlds and folders belong to one fixture and are not shared between
 * tests, while Framework::Config is static and outlives them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/storage/FileStorage.h"
#include "framework/utils/VersionUtils.h"
#include "mocks/scenes/environment/ConfigSelectionPanelView.h"
#include "mocks/scenes/environment/ConfigSelectionScene.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"

namespace Tovak::Mock {

namespace {

// The panel as the first scene of the build and a stand-in game scene at index 1, loaded under a project
// context that holds the preferences and the data paths.
struct PanelFixture {
    // Declaration order matters, since members are built from top to bottom: the paths and the
    // preferences take the folder's path, the world takes the driver's loop, and the loader takes
    // the world, the registry and the project context. Destruction runs the other way, so the
    // loader goes before what it was given.
    Core::TempDirectory folder;
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    std::shared_ptr<Engine::DataPaths> paths =
        std::make_shared<Engine::DataPaths>(folder.Path(), folder.Path() / "StreamingAssets");
    std::shared_ptr<Engine::PreferencesStore> preferences =
        std::make_shared<Engine::PreferencesStore>(Engine::PreferencesStore::DefaultFile(folder.Path()));
    std::unique_ptr<Di::Context> project = Di::Context::CreateRoot("Project");
    Engine::SceneRegistry registry;
    Engine::SceneLoader loader{world, registry, project.get()};
    // Borrowed from the panel's scene, which leaves the world once the game scene has loaded, so
    // tests read it only before that.
    ConfigSelectionPanelView* view = nullptr;

    PanelFixture() {
        // The order of the two Add calls sets the build indices, and LoadSceneAsync(0) below has
        // to reach the panel.
        registry.Add(ConfigSelectionScene());
        registry.Add(Engine::SceneDefinition{
            "Game", "", [](Engine::Scene& scene) { scene.CreateObject("Lobby"); }, {}});
        // Both bindings are in place before the context starts and before the panel's scene loads
        // under it.
        project->Container().Bind<Engine::PreferencesStore>().FromInstance(preferences);
        project->Container().Bind<Engine::DataPaths>().FromInstance(paths);
        project->Start();
        static_cast<void>(loader.LoadSceneAsync(0));
        Frames(2);
        Engine::Scene* panel = world.FindScene(ConfigSelectionSceneName);
        EXPECT_NE(panel, nullptr);
        view = panel->FindRoot("Canvas")->GetComponent<ConfigSelectionPanelView>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            driver.Step();
        }
    }

    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (Engine::Scene* scene : world.Scenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }

    // Calls the handlers without any pointer input. The two frames let a scene load begun by a
    // handler finish before the caller looks at the scene names.
    void Click(const Engine::Ref<Engine::Button>& button) {
        button->OnClick().Raise();
        Frames(2);
    }
};

const std::vector<std::string> PanelOnly = {"ConfigSelection"};
const std::vector<std::string> GameOnly = {"Game"};

TEST(ConfigSelectionPanelTests, EachEnvironmentButtonLoadsBuildIndexOneAndLeavesTheEnvironment) {
    // The configuration is static, so values left by an earlier test in the same process would
    // otherwise reach the two Config checks below.
    Framework::Config::ResetToDefaults();
    // Pointers to members, because no view exists yet when the list is written. Each round needs a
    // fresh fixture, as the click before it has replaced the panel with the game.
    for (const auto button :
         {&ConfigSelectionPanelView::_playOnDevButton, &ConfigSelectionPanelView::_playOnStageButton,
          &ConfigSelectionPanelView::_playOnProdButton}) {
        PanelFixture f;
        EXPECT_EQ(f.view->_versionText->Text(), Framework::VersionUtils::FullVersion());
        EXPECT_EQ(f.SceneNames(), PanelOnly);
        f.Click(f.view->*button);
        EXPECT_EQ(f.SceneNames(), GameOnly);
        EXPECT_EQ(Framework::Config::TokenKey, "ProdToken");
        EXPECT_EQ(Framework::Config::ApiEndpointUri, Framework::Config::DefaultApiEndpointUri);
    }
}

TEST(ConfigSelectionPanelTests, ConnectLoadsTheGameOnlyWithANameThatIsNotBlank) {
    PanelFixture f;
    // One fixture serves all three inputs and the valid name after them, because a refused click
    // leaves the panel loaded.
    for (const char* blank : {"", "   ", "\t"}) {
        f.view->_environmentInput->SetText(blank);
        f.Click(f.view->_connectButton);
        EXPECT_EQ(f.SceneNames(), PanelOnly) << "\"" << blank << "\"";
    }
    f.view->_environmentInput->SetText("qa-2");
    f.Click(f.view->_connectButton);
    EXPECT_EQ(f.SceneNames(), GameOnly);
}

TEST(ConfigSelectionPanelTests, ClearDeletesThePreferencesAndTheStorageFilesButNotASubfolder) {
    PanelFixture f;
    f.preferences->SetString("ProdToken", "secret");
    f.preferences->SetInt("LaunchCount", 3);
    const std::filesystem::path storage = Framework::FileStorage::GetDirectoryPath(*f.paths);
    Engine::Files::CreateDirectory(storage / "albums");
    Engine::Files::WriteAllText(storage / "FriendsData", "{}");
    Engine::Files::WriteAllText(storage / "RoundRecords", "[]");
    Engine::Files::WriteAllText(storage / "albums" / "Album1", "{}");
    // Lies beside the storage folder, not in it, to show that the clear does not reach further up.
    Engine::Files::WriteAllText(f.folder / "outside.txt", "kept");

    f.Click(f.view->_clearPlayerPrefsButton);

    EXPECT_FALSE(f.preferences->HasKey("ProdToken"));
    // Reads the file itself, so a clear made only in memory would fail here.
    EXPECT_EQ(Engine::Files::ReadAllText(f.preferences->File()).find("LaunchCount"), std::string::npos)
        << "gone from the file too";
    // Empty although "albums" is still there: the listing counts files directly in the folder, not
    // subfolders.
    EXPECT_TRUE(Engine::Files::ListFiles(storage).empty());
    EXPECT_TRUE(Engine::Files::FileExists(storage / "albums" / "Album1"));
    EXPECT_TRUE(Engine::Files::FileExists(f.folder / "outside.txt"));
    EXPECT_EQ(f.SceneNames(), PanelOnly);
}

TEST(ConfigSelectionPanelTests, ClearWithoutAStorageFolderDeletesThePreferences) {
    PanelFixture f;
    f.preferences->SetString("_playerId", "p-1");
    f.Click(f.view->_clearPlayerPrefsButton);
    EXPECT_FALSE(f.preferences->HasKey("_playerId"));
    // Nothing in this test creates the storage folder, so the clear has to cope with its absence
    // and must not create it either.
    EXPECT_FALSE(Engine::Files::DirectoryExists(Framework::FileStorage::GetDirectoryPath(*f.paths)));
}

TEST(ConfigSelectionPanelTests, ThePanelOnTheCanvas) {
    PanelFixture f;
    // Attached once the panel is loaded; the two frames after it give the screen something to
    // draw. Only the writing of the picture is checked, not its content.
    Engine::Testing::HeadlessScreen screen(f.world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    f.Frames(2);
    const std::filesystem::path file =
        Engine::Testing::ScreenshotFolder("framework") / "ConfigSelectionPanel.png";
    EXPECT_TRUE(screen.Write(file));
}

}  // namespace
}  // namespace Tovak::Mock
