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
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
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
    // Goldvale's package taking `frames` frames to load.
    void GoldvaleLoadsIn(int frames) { catalog->Find("Slot_Goldvale")->Frames(frames); }
    bool LoadingShown() const { return container->_slotGameLoadingSign->ActiveInHierarchy(); }
    float RingAngle() const {
        return container->_slotGameLoadingSign->Find("IMG_Spinner")->Transform().LocalEulerAngles().z;
    }
    // The lobby open between rounds, its controls on.
    void OpenLobby() {
        roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
        roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
        f.driver.StepFrames(2);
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

// From the tap on the game's icon until its package is on screen the game's loading sign stands in the
// window, its ring turning; it goes in the frame the game opens, and stays gone while the game plays and
// after it.
TEST(SlotGameLoadingTest, TheLoadingSignStandsInTheWindowUntilTheGamesPackageIsOnScreen) {
    LoadingFixture f;
    f.GoldvaleLoadsIn(30);
    EXPECT_FALSE(f.LoadingShown());
    f.container->PlaySlotGame(Api::goldvale);
    EXPECT_TRUE(f.LoadingShown());
    EXPECT_TRUE(f.container->IsSlotGameLoading());
    f.f.driver.StepFrames(10);
    const float angle = f.RingAngle();
    f.f.driver.StepFrames(10);
    EXPECT_TRUE(f.LoadingShown());
    EXPECT_NE(f.RingAngle(), angle) << "the ring stands still";
    EXPECT_EQ(f.LoadedGame(), nullptr);

    f.f.driver.StepFrames(11);
    ASSERT_NE(f.LoadedGame(), nullptr);
    EXPECT_FALSE(f.LoadingShown());
    EXPECT_FALSE(f.container->IsSlotGameLoading());
    f.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(f.LoadingShown());
    f.LoadedGame()->Close();
    f.f.driver.StepFrames(3);
    EXPECT_FALSE(f.LoadingShown());
    EXPECT_FALSE(f.container->_slotGameRootTransform->Object().ActiveSelf());
}

// The lobby closed while the package still loads (BACK TO CARDS, or the round's start): the load stops, the
// window and its sign go, no game opens over the cards when the package's frames have passed, and the round
// engine hears the animations finished once. A later tap opens the game again.
TEST(SlotGameLoadingTest, ClosingTheLobbyWhileThePackageLoadsOpensNoGameOverTheCards) {
    LoadingFixture f;
    f.GoldvaleLoadsIn(30);
    f.OpenLobby();
    const int finishedBefore = f.Finished();
    f.container->PlaySlotGame(Api::goldvale);
    f.f.driver.StepFrames(5);
    ASSERT_TRUE(f.container->_backToCardsButton->Object().ActiveInHierarchy());
    f.container->_backToCardsButton->Press();
    EXPECT_FALSE(f.container->IsLobbyActive());
    EXPECT_FALSE(f.LoadingShown());
    EXPECT_FALSE(f.container->IsSlotGameLoading());
    EXPECT_FALSE(f.container->_slotGameRootTransform->Object().ActiveSelf());
    f.f.driver.StepFrames(40);
    EXPECT_EQ(f.LoadedGame(), nullptr);
    EXPECT_FALSE(f.container->IsSlotGameLoaded());
    EXPECT_TRUE(f.container->BetsPerLine().empty());
    EXPECT_EQ(f.Finished() - finishedBefore, 1);
    EXPECT_TRUE(f.popUps->shown.empty());

    f.OpenLobby();
    f.container->PlaySlotGame(Api::goldvale);
    f.f.driver.StepFrames(32);
    EXPECT_NE(f.LoadedGame(), nullptr);
    EXPECT_FALSE(f.LoadingShown());
}

// A package that does not load leaves no empty root on screen: one missing from the catalogue fails at
// once, a damaged one after its frames, the sign standing in the window meanwhile; then the error pop-up
// tells the player, the lobby's face comes back and takes taps again, and the played game is forgotten.
TEST(SlotGameLoadingTest, APackageThatDoesNotLoadShowsTheDownloadErrorAndGivesTheLobbyBack) {
    for (const int frames : {0, 20}) {
        SCOPED_TRACE(frames == 0 ? "missing" : "damaged");
        LoadingFixture f;
        if (frames > 0) {
            f.catalog->AddFailure("Slot_Sunqueen", "The bundle is damaged").Frames(frames);
        }
        f.OpenLobby();
        f.container->PlaySlotGame(Api::sunqueen);
        if (frames > 0) {
            f.f.driver.StepFrames(frames - 2);
            EXPECT_TRUE(f.LoadingShown());
            EXPECT_TRUE(f.popUps->shown.empty());
        }
        f.f.driver.StepFrames(5);
        EXPECT_FALSE(f.LoadingShown());
        EXPECT_FALSE(f.container->IsSlotGameLoading());
        ASSERT_EQ(f.popUps->shown.size(), 1U);
        EXPECT_NE(f.popUps->shown[0].find("DOWNLOAD ERROR"), std::string::npos) << f.popUps->shown[0];
        EXPECT_NE(f.popUps->shown[0].find("Failed to load Slot game. Please try again!"), std::string::npos);
        EXPECT_FALSE(f.container->_slotGameRootTransform->Object().ActiveSelf());
        EXPECT_EQ(f.container->_slotLobbyAnimator->GetInteger(SlotContainerService::StateParameter), 1);
        EXPECT_TRUE(f.container->_inputCanvasGroup->Interactable());
        EXPECT_TRUE(f.container->BetsPerLine().empty());
        EXPECT_EQ(f.LoadedGame(), nullptr);
    }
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
