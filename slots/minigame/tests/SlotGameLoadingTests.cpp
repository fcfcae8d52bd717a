#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotReel.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/MiniGameTemplates.h"
#include "slots/minigame/SlotContainerMonoInstaller.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/tests/MiniGameFixture.h"
#include "slots/minigame/tests/ReellessSoloGame.h"
#include "slots/solo/views/SlotReelView.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::Application {
namespace {

// The room's slot container composed by its installer over a server configuration of Goldvale and Sunqueen,
// with Goldvale's package in the asset catalogue and Sunqueen's missing.
struct LoadingFixture {
    // Each game's strips: that many copies of the strip.
    explicit LoadingFixture(const std::vector<std::string>& strip = {"A"}, int reels = 1) {
        Framework::Config::ResetToDefaults();
        config.mutable_ftue();
        config.set_game_websocket_url("wss://127.0.0.1/socket");
        config.mutable_slots_config()->set_enabled(true);
        for (const Api::SlotGameId id : {Api::goldvale, Api::sunqueen}) {
            Api::SlotGameConfig& game = *config.mutable_slots_config()->add_slot_game_configs();
            game.set_id(id);
            game.set_level_unlock(1);
            game.set_slot_enabled(true);
            game.add_bets_per_line(10);
            for (int reel = 0; reel < reels; ++reel) {
                Api::SlotReel& cells = *game.add_reels();
                for (const std::string& code : strip) {
                    cells.add_reel_symbols(code);
                }
            }
        }
        Framework::Config::SetClientConfig(&config);
        assets.AddCatalog(catalog);
        catalog->Add<Engine::SceneTemplate>("Slot_Goldvale", [] {
            return Engine::SceneTemplate::Build("Goldvale", [](Engine::SceneObject& root) {
                root.AddComponent<MiniGame::Testing::ReellessSoloGame>();
            });
        });
        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        container =
            &SlotContainerTemplates::Build(canvas.CreateChild<Engine::RectTransform>("Lobby").Object(),
                                           canvas.CreateChild<Engine::RectTransform>("Controls").Object());
        MiniGame::MiniGameService& game = MiniGame::MiniGameTemplates::Build(
            canvas.CreateChild<Engine::RectTransform>("Cards").Object(),
            canvas.CreateChild<Engine::RectTransform>("GameControls").Object(), f.scene.CreateObject("World"),
            1);
        Di::Container& room = context->Container();
        room.Bind<Framework::IMiniGameContainerService>().FromInstance(
            std::static_pointer_cast<Framework::IMiniGameContainerService>(roundEngine));
        room.Bind<Net::IMiniGameApiService>().FromInstance(
            std::static_pointer_cast<Net::IMiniGameApiService>(api));
        room.Bind<Framework::IAudioService>().FromInstance(std::static_pointer_cast<Framework::IAudioService>(
            std::make_shared<Framework::FakeAudioService>()));
        room.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(
                std::make_shared<Framework::FakeKeyValueStorage>()));
        SlotContainerMonoInstaller{container, &game, &game._controlsAnimator->Object()}.InstallBindings(room);
        container->Init(roundEngine, api, {}, {}, {}, {}, {}, {}, {}, {},
                        std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps), {}, {},
                        room.Resolve<Di::Instantiator>());
        container->Initialize();
        f.driver.Step();
    }
    ~LoadingFixture() {
        container->Dispose();
        Framework::Config::ResetToDefaults();
    }
    int Finished() const {
        return static_cast<int>(
            std::count(roundEngine->calls->begin(), roundEngine->calls->end(), "MiniGameAnimationsFinished"));
    }
    Slots::ABaseSlotGameService* LoadedGame() const {
        return container->_slotGameRootTransform->Object()
            .GetComponentInChildren<Slots::ABaseSlotGameService>(true);
    }

    Engine::Testing::SceneFixture f;
    Api::ClientConfig config;
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<Di::Context> context = Di::Context::CreateRoot("Room");
    std::shared_ptr<Framework::FakeMiniGameContainerService> roundEngine =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<MiniGame::Testing::ScriptedMiniGameApi> api =
        std::make_shared<MiniGame::Testing::ScriptedMiniGameApi>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    SlotContainerService* container = nullptr;
};

// The package's game opens under the lobby's root, injected from the room (the container its host) and
// started; once its closing animation is over it is gone and the round engine hears the animations ended.
TEST(SlotGameLoadingTest, AGamesPackageOpensUnderTheRootAndGoesAfterItsClosingAnimation) {
    LoadingFixture f;
    f.container->PlaySlotGame(Api::goldvale);
    f.f.driver.StepFrames(5);
    Slots::ABaseSlotGameService* game = f.LoadedGame();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(f.container->_slotGameRootTransform->Object().ActiveSelf());
    EXPECT_EQ(f.container->BetsPerLine(), std::vector<int>{10});
    f.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(game->SlotGameState(), Slots::SlotGameState::Idle);

    game->Close();
    f.f.driver.StepFrames(3);
    EXPECT_EQ(f.LoadedGame(), nullptr);
    EXPECT_FALSE(f.container->_slotGameRootTransform->Object().ActiveSelf());
    EXPECT_EQ(f.Finished(), 1);
    EXPECT_TRUE(f.popUps->shown.empty());
}

// A package that does not load leaves no empty root on screen: the error pop-up tells the player, and the
// played game is forgotten.
TEST(SlotGameLoadingTest, APackageThatDoesNotLoadShowsTheDownloadErrorAndGivesTheLobbyBack) {
    LoadingFixture f;
    f.container->PlaySlotGame(Api::sunqueen);
    f.f.driver.StepFrames(5);
    ASSERT_EQ(f.popUps->shown.size(), 1U);
    EXPECT_NE(f.popUps->shown[0].find("DOWNLOAD ERROR"), std::string::npos) << f.popUps->shown[0];
    EXPECT_NE(f.popUps->shown[0].find("Failed to load Slot game. Please try again!"), std::string::npos);
    EXPECT_FALSE(f.container->_slotGameRootTransform->Object().ActiveSelf());
    EXPECT_TRUE(f.container->BetsPerLine().empty());
    EXPECT_EQ(f.LoadedGame(), nullptr);
}

// The games' own packages at their addresses: Sunqueen's opens dressed, its five reels on the host's strips
// at their opening positions, its symbols drawn; closing it gives the lobby back.
TEST(SlotGameLoadingTest, SunqueensOwnPackageOpensWithItsReelsOnTheHostsStrips) {
    LoadingFixture f({"Low1", "High1", "Wild", "Scatter", "Low2", "Low3", "High2", "Low4", "Low5", "Low6",
                      "High3", "Low1", "Low2", "Low3", "Wild"},
                     10);
    Slots::SoloGameTemplates::AddTemplates(*f.catalog);
    f.container->PlaySlotGame(Api::sunqueen);
    // The package comes in the frames of its size.
    namespace Package = Slots::SoloGameTemplates;
    f.f.driver.StepFrames(static_cast<int>(Package::SunqueenDownloadSize / Package::DownloadBytesPerFrame) +
                          2);
    Slots::ABaseSlotGameService* game = f.LoadedGame();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->SlotGameId(), "sunqueen");
    f.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(game->SlotGameState(), Slots::SlotGameState::Idle);
    const std::vector<Slots::SlotReelView*> reels =
        game->Object().GetComponentsInChildren<Slots::SlotReelView>(false);
    ASSERT_EQ(reels.size(), 5U);
    // A reel opens with its starting cell in its top visible row, the hidden row above it at its position.
    EXPECT_EQ(reels[0]->Position(), 11);
    EXPECT_EQ(reels[3]->Position(), 13);
    ASSERT_NE(reels[1]->GetSymbolForVisiblePosition(0), nullptr);
    EXPECT_TRUE(f.popUps->shown.empty());
    // The lobby's input lock leaves the game's own buttons usable, and the mini game's close button, which
    // lies where the game has its own, is hidden while the game plays.
    auto* spin = game->Object().Find("Panel/Controls/BTN_Spin")->GetComponent<Engine::Button>();
    EXPECT_TRUE(spin->IsInteractable());
    EXPECT_FALSE(f.container->_miniGameCloseButton->Object().ActiveSelf());
    game->Close();
    f.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_EQ(f.LoadedGame(), nullptr);
}

}  // namespace
}  // namespace Tovak::Application
