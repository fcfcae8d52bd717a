// The hosts' program as it starts: the hosts' branch of the app-wide composition, then the host scene, on the
// local back end and the real HTTP layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "app/contracts/IInventoryService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/testing/ApplicationFixture.h"
#include "apps/vandrel-host/HostScenes.h"
#include "apps/vandrel-host/tests/HostStartFixture.h"
#include "apps/vandrel-host/tests/ResolvedClass.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "backend/LocalBackend.h"
#include "backend/areas/HostArea.h"
#include "bingo/Bingo75Utils.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/IInAppService.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IGoogleSignInService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "host/HostApiService.h"
#include "host/HostApplicationService.h"
#include "net/IApplicationApiService.h"
#include "net/IStoreApiService.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/Round.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Apps {
namespace {

using Framework::Config;
using Testing::HostStartTest;

// The returned function holds no container, so a single one can be asked about the app-wide
// container and the scene's in turn.
template <class Contract>
std::function<std::string(Di::Container&)> ClassOf() {
    return Testing::ResolvedClass<Contract>();
}

TEST_F(HostStartTest, TheProgramLogsInAsItsHostDeviceAndFollowsTheFirstRoomWithNoneOfThePlayersServices) {
    Start();
    // Fatal on failure, because the lines below dereference HostScene(), which is null until the
    // scene is open.
    ASSERT_NE(JoinedMonitor(), nullptr) << "the host scene opened and joined a room";
    // The id the fixture listed for this device, so the login was answered from that listing.
    EXPECT_EQ(Config::PlayerId(), "h1");
    EXPECT_EQ(HostScene()->Resolve<HostApplication::HostApiService>()->Token(), "host-token-1");
    EXPECT_TRUE(credentials->HasKey(std::string(HostApplication::HostApiService::TokenKey)));
    // Neither the token nor the device secret is logged.
    const std::string secret =
        Framework::PreferencesKeyValueStorage(
            credentials, keystore,
            std::set<std::string, std::less<>>{std::string(HostApplication::HostApiService::DeviceSecretKey)})
            .LoadText(HostApplication::HostApiService::DeviceSecretKey)
            .value_or("");
    // A missing secret becomes "" above. It must stop the test here: find("") gives 0 on any line,
    // so the search below would report a leak on each of them.
    ASSERT_FALSE(secret.empty());
    const std::vector<std::string> lines = logScope->Appender<Logging::MemoryAppender>("memory")->Texts();
    // With no captured lines the loop below would pass without having checked anything.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        // The first two are this run's actual values; "token=" also catches a token of another
        // value written as a pair.
        for (const std::string& kept : {std::string("host-token-1"), secret, std::string("token=")}) {
            EXPECT_EQ(line.find(kept), std::string::npos) << line;
        }
    }
    EXPECT_EQ(app.crashReporter->CloseCount(), 1) << "the crash client is closed before the host scene binds";
    EXPECT_TRUE(backend.UnknownRequests().empty());
    // The whole list is compared, so a second scene loaded beside the host's would fail too.
    EXPECT_EQ(app.LoadedScenes(), (std::vector<std::string>{"HostScene"}));

    // The app-wide context holds none of the player's navigator, inventory, player, session, sign-in or
    // store; the host scene binds the host's own and the stand-ins.
    struct Row {
        // Used for the printed row and the failure messages, not for the lookup.
        std::string name;
        std::function<std::string(Di::Container&)> boundClass;
        // The expected class names are fully qualified, as the demangler writes them, or "nothing"
        // for a contract that does not resolve.
        std::string appWide;
        std::string hostScene;
    };
    // Classes are compared, not instances: the two PlayerService rows show that both contracts
    // lead to that class, not that they share one object.
    const std::vector<Row> rows{
        {"1 IApplicationService", ClassOf<Framework::IApplicationService>(), "nothing",
         "Tovak::Mock::MockApplicationService"},
        {"2 IInventoryViewModel", ClassOf<Framework::IInventoryViewModel>(), "nothing",
         "Tovak::Mock::MockInventoryService"},
        {"IInventoryService", ClassOf<Application::IInventoryService>(), "nothing", "nothing"},
        {"14 IPlayerService", ClassOf<Framework::IPlayerService>(), "nothing",
         "Tovak::Application::PlayerService"},
        {"14 IPlayerViewModel", ClassOf<Application::IPlayerViewModel>(), "nothing",
         "Tovak::Application::PlayerService"},
        {"15 IApplicationApiService", ClassOf<Net::IApplicationApiService>(), "nothing",
         "Tovak::HostApplication::HostApiService"},
        {"IStoreApiService", ClassOf<Net::IStoreApiService>(), "nothing", "nothing"},
        {"18 ICollectionsService", ClassOf<Application::ICollectionsService>(), "nothing",
         "Tovak::Application::HostAppCollectionService"},
        {"IGoogleSignInService", ClassOf<Framework::IGoogleSignInService>(), "nothing", "nothing"},
        {"IFacebookService", ClassOf<Framework::IFacebookService>(), "nothing", "nothing"},
        {"IInAppService", ClassOf<Application::IInAppService>(), "Tovak::Application::NullInAppService",
         "Tovak::Application::NullInAppService"},
    };
    // For IPlayerService, say, the app-wide lookup finds null and gives "nothing", while the host
    // scene's gives "Tovak::Application::PlayerService". A mismatch does not end the loop, so one
    // run shows all the differing rows.
    for (const Row& row : rows) {
        std::cout << "host start row " << row.name << ": " << row.boundClass(*HostScene()) << "\n";
        EXPECT_EQ(row.boundClass(app.Container()), row.appWide) << "app-wide " << row.name;
        EXPECT_EQ(row.boundClass(*HostScene()), row.hostScene) << "host scene " << row.name;
    }
}

// A release build refuses the player's mock branch, never the hosts' one, and its host scene composes on
// the release mocks.
TEST_F(HostStartTest, AReleaseBuildComposesTheHostsBranchAndTheHostScene) {
    // The flag reaches the composition before ComposeForHosts works on it; the other tests run
    // with false.
    Start(true);
    EXPECT_NE(JoinedMonitor(), nullptr);
}

TEST_F(HostStartTest, TheEnvironmentLoadsScenesByIndexSetsTheCardGeometryAndKeepsAwake) {
    Start();
    ASSERT_TRUE(RunUntil([&] { return HostScene() != nullptr; }));
    // Built by the same call as the scene's own environment, over the same application and
    // project, so its calls act on the running program.
    const HostApplication::HostApplicationEnvironment environment =
        HostEnvironment(app.application, [this] { return app.project.get(); });
    environment.loadScene(0);
    // Waiting for exactly "Start" proves the host scene is gone. Without it, the wait after the
    // next load could be met at once by the old scene.
    ASSERT_TRUE(RunUntil([&] { return app.LoadedScenes() == std::vector<std::string>{"Start"}; }));
    environment.loadScene(HostSceneIndex);
    EXPECT_TRUE(RunUntil([&] { return HostScene() != nullptr; }));

    // The round engine's card geometry follows the room's game type.
    for (const auto& [type, cells] :
         {std::pair{Api::game_type_speed_bingo, 9}, std::pair{Api::game_type_regular, 25}}) {
        // The cell count is static. Going to 9 first makes the 25 a real change and not a
        // leftover, and the regular geometry is what stands when the loop ends.
        environment.setCardGeometry(type);
        EXPECT_EQ(BingoClient::Bingo75Utils::CellsCount(), cells) << type;
    }

    // One call has to set all three values checked below.
    environment.keepAwake();
    EXPECT_TRUE(app.application.RunInBackground());
    EXPECT_EQ(app.application.TargetFrameRate(), 60);
    EXPECT_EQ(app.application.SleepTimeout(), Engine::Application::NeverSleep);
}

TEST_F(HostStartTest, TheHostSceneKeepsTheNewcomersThresholdInItsPreferencesAndLetsGoOfThemWhenItEnds) {
    using Settings = HostApplication::Views::HostInfoView::Settings;
    Start();
    ASSERT_TRUE(RunUntil([&] { return HostScene() != nullptr; }));
    // This shared pointer keeps the store alive after its scene has ended, so that it can still be
    // written to further down.
    const auto preferences = HostScene()->Resolve<Engine::PreferencesStore>();
    // Compared by address: the static settings must use this very store, not another with equal
    // content.
    EXPECT_EQ(Settings::Preferences(), preferences.get());
    Settings::SetLowLevelPlayer(8);
    EXPECT_EQ(preferences->GetInt(Settings::LowLevelPlayerKey), 8);

    const HostApplication::HostApplicationEnvironment environment =
        HostEnvironment(app.application, [this] { return app.project.get(); });
    environment.loadScene(0);
    ASSERT_TRUE(RunUntil([&] { return app.LoadedScenes() == std::vector<std::string>{"Start"}; }));
    EXPECT_EQ(Settings::Preferences(), nullptr) << "the ended scene's store is let go";
    // Written straight to the store while the settings have none. As 11 differs from the 8 set
    // earlier, a value remembered from the first scene would show up in the last check.
    preferences->SetInt(Settings::LowLevelPlayerKey, 11);
    environment.loadScene(HostSceneIndex);
    // The new scene has to be open before the threshold is read, since the settings had no store
    // in between.
    ASSERT_TRUE(RunUntil([&] { return HostScene() != nullptr; }));
    EXPECT_EQ(Settings::LowLevelPlayer(), 11) << "read again from the scene's store";
}

}  // namespace
}  // namespace Tovak::Apps
