#include <gtest/gtest.h>

#include <memory>

#include "apps/vandrel/GameFeatures.h"
#include "bingo/AutoDaubService.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/MultiplierCardsService.h"
#include "bingo/views/RoundScreenComposition.h"
#include "economy/contracts/fakes/FakeCrmTriggerService.h"
#include "framework/contracts/fakes/FakeApplicationService.h"
#include "framework/contracts/fakes/FakeGenericPopUpViewModel.h"
#include "framework/contracts/fakes/FakeInventoryViewModel.h"
#include "framework/contracts/fakes/FakeKeyValueStorage.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Context.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "protocol/common.pb.h"
#include "room/views/RoomScreenComposition.h"

namespace Tovak::Apps {
namespace {

// The round engine, with its session services and its two room scenes.
TEST(GameFeaturesTests, TheRoundEngineBindsItsSessionServicesAndBuildsTheRoomScenes) {
    Core::TestDriver driver;
    Core::TempDirectory directory;
    const Application::Features features = GameFeatures();
    ASSERT_EQ(features.size(), 2u);
    const Application::Feature& roundEngine = features.front();
    EXPECT_EQ(roundEngine.name, "round engine");
    ASSERT_NE(roundEngine.sessionInstaller, nullptr);
    EXPECT_EQ(roundEngine.applicationInstaller, nullptr);
    ASSERT_EQ(roundEngine.scenes.size(), 2u);
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(roundEngine.scenes.count(name), 1u);
        EXPECT_TRUE(roundEngine.scenes.find(name)->second.build);
        EXPECT_TRUE(roundEngine.scenes.find(name)->second.install);
    }

    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    auto inventory = std::make_shared<Framework::FakeInventoryViewModel>();
    container.Bind<Framework::IInventoryViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
    container.Bind<Application::ICrmTriggerService>().To<Application::FakeCrmTriggerService>().AsSingle();
    container.Bind<Engine::PreferencesStore>().FromInstance(
        std::make_shared<Engine::PreferencesStore>(directory / "preferences.json"));
    container.Bind<Framework::IKeyValueStorage>().To<Framework::FakeKeyValueStorage>().AsSingle();
    container.Bind<Framework::IApplicationService>().To<Framework::FakeApplicationService>().AsSingle();
    container.Bind<Framework::IGenericPopUpViewModel>().To<Framework::FakeGenericPopUpViewModel>().AsSingle();
    roundEngine.sessionInstaller->InstallBindings(container);
    context->Start();

    const auto autoDaub = container.Resolve<BingoClient::IAutoDaubViewModel>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::AutoDaubService>(autoDaub), nullptr);
    const auto lucky = container.Resolve<BingoClient::ILuckyDaubService>();
    const auto luckyViews = container.Resolve<BingoClient::ILuckyDaubViewModel>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::LuckyDaubService>(lucky), nullptr);
    EXPECT_EQ(dynamic_cast<BingoClient::LuckyDaubService*>(luckyViews.get()),
              dynamic_cast<BingoClient::LuckyDaubService*>(lucky.get()));
    const auto multipliers = container.Resolve<BingoClient::IMultiplierCardsService>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::MultiplierCardsService>(multipliers), nullptr);
    EXPECT_EQ(multipliers->CurrentMultiplier().multiplier(), 1);
    // The offer's price follows the session's multiplier.
    EXPECT_EQ(lucky->LuckyDaubPrice(), multipliers->CurrentMultiplier().lucky_rocket_price());
}

// Both room scenes build the round screen with the live room's video behind it, on the round camera, and
// the follow toggle over it; the live room binds its show services for the session.
TEST(GameFeaturesTests, TheRoomScenesCarryTheLiveRoomsPartsAndTheLiveRoomItsSessionServices) {
    const Application::Features features = GameFeatures();
    ASSERT_EQ(features.size(), 2u);
    EXPECT_EQ(features[1].name, "live room");
    EXPECT_NE(features[1].sessionInstaller, nullptr);
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        SCOPED_TRACE(name);
        Engine::Testing::SceneFixture f;
        features.front().scenes.find(name)->second.build(f.scene);
        const auto views = Application::Views::RoomScreenComposition::FindVideoViews(f.scene);
        EXPECT_NE(views.background, nullptr);
        EXPECT_NE(views.hostVideo, nullptr);
        EXPECT_NE(views.breakClip, nullptr);
        EXPECT_NE(Application::Views::RoomScreenComposition::FindHostFollowView(f.scene), nullptr);
        const auto* video = f.scene.FindRoot("Canvas_RoomVideo")->GetComponent<Engine::Canvas>();
        EXPECT_EQ(video->RenderMode(), Engine::CanvasRenderMode::ScreenSpaceCamera);
        EXPECT_EQ(video->WorldCamera(), BingoClient::RoundScreenComposition::FindRoundCamera(f.scene));
        EXPECT_LT(video->SortingOrder(), -10) << "behind the round screen's backdrop";
        const auto* band =
            f.scene.FindRoot("Screen_Bingo")->Find("IMG_Band")->GetComponent<Engine::SpriteRenderer>();
        EXPECT_LT(band->Color().a, 1) << "the backdrop lets the video through";
    }
}

TEST(GameFeaturesTests, WithoutTheMultipliersTheLuckyDaubOfferCostsOne) {
    Core::TestDriver driver;
    Core::TempDirectory directory;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    container.Bind<Framework::IInventoryViewModel>().To<Framework::FakeInventoryViewModel>().AsSingle();
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
    context->Start();
    EXPECT_EQ(container.Resolve<BingoClient::ILuckyDaubService>()->LuckyDaubPrice(), 1);
}

}  // namespace
}  // namespace Tovak::Apps
