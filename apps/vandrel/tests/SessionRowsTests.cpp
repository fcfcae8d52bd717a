/*
 * Applies the round engine's numbered overlay rows to a bare container and checks which services
 * they bind. Each test binds fakes or simple instances for what the services need, runs the rows,
 * starts the context and only then resolves. Rows 41 and 59 are tried without row 33, which has a
 * test of its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "apps/vandrel/SessionRows.h"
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

TEST(SessionRowsTests, TheRoundEnginesSessionServicesAreHandedInUnderTheirRows) {
    Core::TestDriver driver;
    Core::TempDirectory directory;
    const std::map<int, Application::OverlayRow> rows = RoundEngineOverlayRows();
    // Fixes the number of rows, so one added later has to be noticed here; the tests use 33, 41
    // and 59.
    ASSERT_EQ(rows.size(), 3u);

    // Created after the driver and the directory, so it is destroyed before them, while the
    // preferences folder still exists.
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    auto inventory = std::make_shared<Framework::FakeInventoryViewModel>();
    container.Bind<Framework::IInventoryViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
    container.Bind<Application::ICrmTriggerService>().To<Application::FakeCrmTriggerService>().AsSingle();
    container.Bind<Engine::PreferencesStore>().FromInstance(
        std::make_shared<Engine::PreferencesStore>(directory / "preferences.json"));
    // Rows add bindings and so run before Start. A missing number makes at() throw instead of
    // silently adding an empty row.
    rows.at(41)(container);
    rows.at(59)(container);
    context->Start();

    const auto autoDaub = container.Resolve<BingoClient::IAutoDaubViewModel>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::AutoDaubService>(autoDaub), nullptr);
    const auto lucky = container.Resolve<BingoClient::ILuckyDaubService>();
    const auto luckyViews = container.Resolve<BingoClient::ILuckyDaubViewModel>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::LuckyDaubService>(lucky), nullptr);
    // The two interface pointers have different types, so both are cast to the class before their
    // addresses are compared. Equality means one shared object; two nulls would also be equal,
    // which the check above rules out.
    EXPECT_EQ(dynamic_cast<BingoClient::LuckyDaubService*>(luckyViews.get()),
              dynamic_cast<BingoClient::LuckyDaubService*>(lucky.get()));
    // Without the game scene's multipliers the offer costs 1.
    EXPECT_EQ(lucky->LuckyDaubPrice(), 1);
}

TEST(SessionRowsTests, RowThirtyThreeIsTheMultiplierService) {
    Core::TestDriver driver;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    container.Bind<Framework::IInventoryViewModel>().To<Framework::FakeInventoryViewModel>().AsSingle();
    container.Bind<Framework::IKeyValueStorage>().To<Framework::FakeKeyValueStorage>().AsSingle();
    container.Bind<Framework::IApplicationService>().To<Framework::FakeApplicationService>().AsSingle();
    container.Bind<Framework::IGenericPopUpViewModel>().To<Framework::FakeGenericPopUpViewModel>().AsSingle();
    // Only this row is applied, so its service must come up from the four fakes alone.
    RoundEngineOverlayRows().at(33)(container);
    context->Start();
    const auto multipliers = container.Resolve<BingoClient::IMultiplierCardsService>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::MultiplierCardsService>(multipliers), nullptr);
    // With nothing chosen yet, the multiplier is the neutral 1.
    EXPECT_EQ(multipliers->CurrentMultiplier().multiplier(), 1);
}

}  // namespace
}  // namespace Tovak::Apps
