/*
 * Runs the container's download of a slot game's package against an in-memory asset catalogue,
 * from the size query to the finished handle or the error prompt. The fixture configures one game
 * and a player's level, then initialises the container; a test makes the download succeed by
 * adding a package to the catalogue, or fail by leaving it empty. Time moves only when the driver
 * is run, so retries half a minute apart are tested without waiting. The client configuration is
 * shared between tests and is reset both before and after each fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/tests/MiniGameFixture.h"

namespace Tovak::Application {
namespace {

// Taken from the service, so the waits below follow its retry interval if that changes.
constexpr double Retry = SlotContainerService::DownloadRetrySeconds;

// The container over a server configuration of Goldvale (unlocked at level 5, its package named at an outside
// address, which the configuration replaces by the game's own) and an empty asset catalogue, for a player of
// the given level.
struct DownloadFixture {
    explicit DownloadFixture(int level,
                             const std::string& address = "https://example.invalid/goldvale.bundle") {
        Framework::Config::ResetToDefaults();
        Api::ClientConfig config;
        config.mutable_ftue();
        config.set_game_websocket_url("wss://127.0.0.1/socket");
        Api::SlotGameConfig& game = *config.mutable_slots_config()->add_slot_game_configs();
        config.mutable_slots_config()->set_enabled(true);
        game.set_id(Api::goldvale);
        game.set_level_unlock(5);
        game.set_slot_enabled(true);
        game.set_prefab_bundle_url(address);
        Framework::Config::SetClientConfig(&config);
        // The asset system holds the same catalogue object as the fixture, so a package that a
        // test adds after construction is still found.
        assets.AddCatalog(catalog);
        // The level is in place before Initialize, so a player who starts at or above the unlock
        // level gets the size query without a level change.
        inventory->level.SetValue(level);
        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        container =
            &SlotContainerTemplates::Build(canvas.CreateChild<Engine::RectTransform>("Lobby").Object(),
                                           canvas.CreateChild<Engine::RectTransform>("Controls").Object());
        container->Init(roundEngine, api, {}, {}, {}, {}, {}, {}, {},
                        std::shared_ptr<Framework::IInventoryViewModel>(inventory),
                        std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps));
        container->Initialize();
    }
    ~DownloadFixture() {
        // The container is disposed of while the scene, the asset system and the fakes are still
        // alive, and before the configuration is reset.
        container->Dispose();
        Framework::Config::ResetToDefaults();
    }
    void Seconds(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }

    Engine::Testing::SceneFixture f;
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    // Built from the driver's loop and the type registry, so both have to be declared above it.
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeMiniGameContainerService> roundEngine =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<MiniGame::Testing::ScriptedMiniGameApi> api =
        std::make_shared<MiniGame::Testing::ScriptedMiniGameApi>();
    SlotContainerService* container = nullptr;
};

// Crosses the unlock level from below, 4 to 5, and follows the handle from missing to done. The
// package is registered under the game's own address and not the configured one, so a download
// that finishes also shows which address was used.
TEST(SlotDownloadTest, TheDownloadStartsAtTheUnlockLevelFromTheGamesOwnAddress) {
    DownloadFixture room(4);
    room.catalog->Add<int>("Slot_Goldvale", std::make_shared<int>(1)).DownloadSize(4096).Frames(4);
    room.Seconds(1);
    std::shared_ptr<SlotDownloadHandle> handle;
    // True with a null handle: the game is configured, but its download has not started.
    ASSERT_TRUE(room.container->TryGetDownloadHandle(Api::goldvale, handle));
    EXPECT_EQ(handle, nullptr) << "below its unlock level nothing downloads";
    EXPECT_EQ(room.container->GetSlotGameUnlockLevel(Api::goldvale), 5);
    EXPECT_TRUE(room.container->IsSlotGameActive(Api::goldvale));

    // No frame is stepped between the new level and the checks, so the handle must already exist
    // when SetValue returns.
    room.inventory->level.SetValue(5);
    ASSERT_TRUE(room.container->TryGetDownloadHandle(Api::goldvale, handle));
    ASSERT_NE(handle, nullptr) << "reaching the level starts the size query and the download at once";
    EXPECT_FALSE(handle->isDone);
    // The handle's progress follows the download's, for the icon's bar.
    room.f.driver.StepFrames(2);
    // Two of the package's four frames have passed, so the progress lies strictly between its
    // ends.
    EXPECT_GT(handle->progress, 0.F);
    EXPECT_LT(handle->progress, 1.F);
    // Enough time for the frames that remain.
    room.Seconds(0.1);
    EXPECT_TRUE(handle->isDone);
    EXPECT_FLOAT_EQ(handle->progress, 1.F);
    EXPECT_TRUE(room.popUps->shown.empty());
}

// Counts attempts by timing: each wait stops a second short of the expected prompt, and the next
// runs a second past it.
TEST(SlotDownloadTest, AFailingDownloadEndsInThePromptAndThePlayersDownloadTriesThrice) {
    // No package at the game's address: every attempt fails.
    DownloadFixture room(10);
    room.Seconds(1);
    EXPECT_FALSE(room.container->IsSlotNeedManualDownload(Api::goldvale))
        << "a failed size query does nothing";
    // The size query was the first try: this download and one retry 30 s later make three.
    room.container->PreloadSlot(Api::goldvale);
    // 29 s after the player's download the retry is still to come; the 2 s below carry the time to
    // 31 s, when it has failed as the third try.
    room.Seconds(Retry - 1);
    EXPECT_TRUE(room.popUps->shown.empty());
    room.Seconds(2);
    // An assertion rather than an expectation, because the lines below index the first prompt.
    ASSERT_EQ(room.popUps->shown.size(), 1u);
    EXPECT_NE(room.popUps->shown[0].find("DOWNLOAD ERROR"), std::string::npos) << room.popUps->shown[0];
    EXPECT_NE(room.popUps->shown[0].find("Failed to load Slot game. Please try again!"), std::string::npos);
    EXPECT_TRUE(room.container->IsSlotNeedManualDownload(Api::goldvale));
    // After the prompt the count starts afresh: three attempts, 30 s apart.
    room.container->PreloadSlot(Api::goldvale);
    // Starting the download again withdraws the need for a manual one while its attempts run.
    EXPECT_FALSE(room.container->IsSlotNeedManualDownload(Api::goldvale));
    // The attempts now fall at 0, 30 and 60 s. At 2 * 30 - 1 = 59 s the third is still to come, so
    // only the earlier prompt is listed; at 61 s it has failed and the second prompt is there.
    room.Seconds(2 * Retry - 1);
    EXPECT_EQ(room.popUps->shown.size(), 1u);
    room.Seconds(2);
    EXPECT_EQ(room.popUps->shown.size(), 2u);
}

}  // namespace
}  // namespace Tovak::Application
