#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bingo/views/HiddenUnderCardsPlaceCover.h"
#include "bingo/views/RoundScreenComposition.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/views/ADisposableView.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/WorldText.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotReel.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "room/views/RoomScreenComposition.h"
#include "slots/minigame/CardsPlaceCover.h"
#include "slots/minigame/MiniGameRoomComposition.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/NextRoundHeading.h"
#include "slots/minigame/SlotContainerMonoInstaller.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/tests/MiniGameFixture.h"
#include "slots/minigame/tests/SlotsConfigFixture.h"
#include "slots/solo/tests/SoloPackageFixture.h"
#include "slots/solo/views/SoloGameTemplates.h"

namespace Tovak::Application::Testing {

// The room's round screen with its live parts and the slots between rounds, over fakes; the shared
// generator seeded as the mini game's own fixture seeds it. Without slots, the room as one whose mini game's
// slots are absent: the round screen and the room's parts alone. With the games' packages, the solo games
// are configured with strips and bets and their packages load through an asset system and open injected
// from the room, as the room's own lobby opens them.
struct RoomWithSlots {
    explicit RoomWithSlots(bool withSlots = true, bool withGamePackages = false) {
        Core::Random::Shared().Reseed(MiniGame::Testing::MiniGameFixture::Seed);
        MiniGame::Testing::EnableSlots(config);
        if (withGamePackages) {
            ConfigureGames();
        }
        f.world.SetScreenSize(1080, 1920);
        BingoClient::RoundScreenComposition::Build(f.scene);
        Engine::Camera& camera = *BingoClient::RoundScreenComposition::FindRoundCamera(f.scene);
        Views::RoomScreenComposition::Add(f.scene, camera);
        // The round's own views stay asleep (they have no round to show); they wake only to be drawn.
        for (Engine::SceneObject* root : f.scene.Roots()) {
            root->SetActive(false);
            roundRoots.push_back(root);
        }
        if (!withSlots) {
            return;
        }
        MiniGameRoomComposition::Add(f.scene, camera);
        container = MiniGameRoomComposition::FindContainer(f.scene);
        // The round's parts that hide under the slots' cover hear it, as the room's injection has them do.
        for (BingoClient::HiddenUnderCardsPlaceCover* hidden :
             f.scene.FindRoot("Game_Bingo")
                 ->GetComponentsInChildren<BingoClient::HiddenUnderCardsPlaceCover>(true)) {
            hidden->Init(std::shared_ptr<SlotClient::ICardsPlaceCover>(
                Engine::Shared(MiniGameRoomComposition::FindCover(f.scene))));
        }
        miniGame = MiniGameRoomComposition::FindMiniGame(f.scene);
        inventory->level.SetValue(2);
        inventory->coins.SetValue(5000);
        // Without the inventory the container starts no download: a package loads when its game opens.
        container->Init(
            roundEngine, api, {}, {}, {}, {}, {}, {}, {}, {},
            withGamePackages ? std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps) : nullptr, {}, {},
            withGamePackages ? GamesInstantiator() : nullptr);
        container->Initialize();
        std::shared_ptr<Framework::IMiniGameContainerService> asContainer(Engine::Shared(container));
        miniGame->Init(MiniGame::MiniGameService::Container(asContainer), inventory, api, popUps, {},
                       std::shared_ptr<Framework::IAudioService>(audio), {}, {}, {}, {}, {}, {}, {},
                       std::shared_ptr<SlotClient::ISlotLimitService>(Engine::Shared(container)), {});
        miniGame->Initialize();
        MiniGameRoomComposition::FindNextRoundHeading(f.scene)->Init(
            MiniGame::MiniGameService::Container(asContainer));
        f.driver.Step();
        api->configReceived.Raise(
            std::make_shared<Net::MiniGameConfiguration>(MiniGame::CannedConfiguration()));
    }
    ~RoomWithSlots() {
        if (miniGame != nullptr) {
            miniGame->Dispose();
        }
        if (container != nullptr) {
            container->Dispose();
        }
        Framework::Config::ResetToDefaults();
    }

    // The round's pictures awake for good, their views' scripts (which have no round to run) kept off: a
    // screen drawn frame after frame wakes them once, as a running room has them, not for each frame.
    void KeepRoundAwake() {
        for (Engine::SceneObject* root : roundRoots) {
            for (Framework::ADisposableView* view :
                 root->GetComponentsInChildren<Framework::ADisposableView>(true)) {
                view->SetEnabled(false);
            }
        }
        SetRoundAwake(true);
    }
    // The round's views awake (or asleep again), with the parts a running room hides hidden.
    void SetRoundAwake(bool awake) {
        for (Engine::SceneObject* root : roundRoots) {
            root->SetActive(awake);
        }
        if (!awake) {
            return;
        }
        // Parts that a running room hides (a loading mark, the chat's empty list and player card).
        for (const auto& [root, path] :
             {std::pair{"Game_Bingo", "Screen_Bingo/GRP_CardsPanel/GRP_RoundLoading"},
              std::pair{"Canvas_Chat", "ChatPlayer"}, std::pair{"Canvas_Chat", "Chat/List/Scrollbar"}}) {
            if (Engine::SceneObject* found = f.scene.FindRoot(root)->Find(path)) {
                found->SetActive(false);
            }
        }
    }
    // Goldvale's three strips of symbols between blanks and Sunqueen's ten, each game with its bets.
    void ConfigureGames() {
        for (Api::SlotGameConfig& game : *config.mutable_slots_config()->mutable_slot_game_configs()) {
            const bool goldvale = game.id() == Api::goldvale;
            const std::vector<Slots::ISlotGameContainerService::Strip> strips =
                goldvale
                    ? std::vector<Slots::ISlotGameContainerService::Strip>(3, Slots::Testing::StepperStrip())
                    : Slots::Testing::SunqueenStrips();
            for (const Slots::ISlotGameContainerService::Strip& strip : strips) {
                Api::SlotReel& reel = *game.add_reels();
                for (const std::string& code : strip) {
                    reel.add_reel_symbols(code);
                }
            }
            for (const int bet : {goldvale ? 100 : 10, goldvale ? 200 : 20}) {
                game.add_bets_per_line(bet);
            }
        }
        Framework::Config::SetClientConfig(&config);
        assets.emplace(f.driver.Loop(), std::make_shared<Engine::AssetTypeRegistry>());
        assets->AddCatalog(catalog);
        Slots::SoloGameTemplates::AddTemplates(*catalog);
    }
    // The room's injection as a loaded game asks it: the container its host, the spin limit, the symbol
    // pools, audio and storage.
    std::shared_ptr<Di::Instantiator> GamesInstantiator() {
        Di::Container& room = context->Container();
        room.Bind<Framework::IMiniGameContainerService>().FromInstance(
            std::static_pointer_cast<Framework::IMiniGameContainerService>(roundEngine));
        room.Bind<Net::IMiniGameApiService>().FromInstance(
            std::static_pointer_cast<Net::IMiniGameApiService>(api));
        room.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        room.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(
                std::make_shared<Framework::FakeKeyValueStorage>()));
        SlotContainerMonoInstaller{container, nullptr, nullptr}.InstallBindings(room);
        return room.Resolve<Di::Instantiator>();
    }
    // One frame drawn with the round's views awake (they sleep again after it), then written.
    void Shoot(const std::string& name) {
        Engine::Testing::HeadlessScreen screen(f.world);
        SetRoundAwake(true);
        screen.Draw();
        SetRoundAwake(false);
        EXPECT_TRUE(screen.Write(Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    }

    Engine::Testing::SceneFixture f;
    Api::ClientConfig config;
    std::shared_ptr<Framework::FakeMiniGameContainerService> roundEngine =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<MiniGame::Testing::ScriptedMiniGameApi> api =
        std::make_shared<MiniGame::Testing::ScriptedMiniGameApi>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::vector<Engine::SceneObject*> roundRoots;
    SlotContainerService* container = nullptr;
    MiniGame::MiniGameService* miniGame = nullptr;
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::optional<Engine::AssetSystem> assets;
    std::shared_ptr<Di::Context> context = Di::Context::CreateRoot("Room");
};

}  // namespace Tovak::Application::Testing
