#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "apps/vandrel/GameFeatures.h"
#include "bingo/AutoDaubService.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/MultiplierCardsService.h"
#include "economy/contracts/fakes/FakeCrmTriggerService.h"
#include "framework/contracts/fakes/FakeApplicationService.h"
#include "framework/contracts/fakes/FakeGenericPopUpViewModel.h"
#include "framework/contracts/fakes/FakeInventoryViewModel.h"
#include "framework/contracts/fakes/FakeKeyValueStorage.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Context.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/common.pb.h"

namespace Tovak::Apps {
namespace {

const Application::Feature* Named(const Application::Features& features, std::string_view name) {
    const auto found =
        std::find_if(features.begin(), features.end(),
                     [name](const Application::Feature& feature) { return feature.name == name; });
    return found != features.end() ? &*found : nullptr;
}

// The round engine comes first, with its session services and its two room scenes.
TEST(GameFeaturesTests, TheRoundEngineBindsItsSessionServicesAndBuildsTheRoomScenes) {
    Core::TestDriver driver;
    Core::TempDirectory directory;
    const Application::Features features = GameFeatures();
    ASSERT_FALSE(features.empty());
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

// The economy binds the platform store app-wide and the store for the session, and builds no scene (the
// bindings themselves: ProductionBindingsTests).
TEST(GameFeaturesTests, TheEconomyHandsInBothInstallers) {
    const Application::Features features = GameFeatures();
    const Application::Feature* economy = Named(features, "economy");
    ASSERT_NE(economy, nullptr);
    EXPECT_NE(economy->applicationInstaller, nullptr);
    EXPECT_NE(economy->sessionInstaller, nullptr);
    EXPECT_TRUE(economy->scenes.empty());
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
