/*
 * Composes the slot room's scene from its feature entry over a session of fakes and checks what
 * ends up in the scene's container. A project context holds the session's services and a child
 * context serves the scene, which is built, installed, injected and started in that order. The
 * checks then go from the API to the room model to the game, asking each time that two contracts
 * lead to one object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/World.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "slots/SlotsFeature.h"
#include "slots/orchard/OrchardmaniaSlotGameService.h"
#include "slots/orchard/views/OrchardmaniaScene.h"
#include "slots/room/SlotApiService.h"
#include "slots/room/SlotService.h"

namespace Tovak::SlotClient {
namespace {

// The slot room's scene over a session of fakes: the live room's composition gets the slot room's API row,
// the room model is the one over that API, and the scene's game is Orchardmania.
TEST(SlotsFeatureTest, TheSlotRoomsSceneComposesTheLiveRoomOverTheSlotApiWithTheModelAndTheGameOverIt) {
    // The world runs on the driver's loop, and locals are destroyed in reverse order, so the
    // driver is declared first and outlives the world.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    auto project = Di::Context::CreateRoot("Project");
    Di::Container& session = project->Container();
    session.Bind<Framework::IInventoryViewModel>().FromInstance(
        std::make_shared<Framework::FakeInventoryViewModel>());
    session.Bind<Framework::IApplicationService>().FromInstance(
        std::make_shared<Framework::FakeApplicationService>());
    session.Bind<Net::IApplicationApiService>().FromInstance(
        std::static_pointer_cast<Net::IApplicationApiService>(
            std::make_shared<Net::Testing::FakeApplicationApiService>()));
    session.Bind<Framework::IHttpApiRequestService>().FromInstance(
        std::static_pointer_cast<Framework::IHttpApiRequestService>(
            std::make_shared<Framework::FakeHttpApiRequestService>()));
    session.Bind<Application::IShowViewModel>().FromInstance(
        std::static_pointer_cast<Application::IShowViewModel>(
            std::make_shared<Application::FakeShowViewModel>()));
    session.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IGenericPopUpViewModel>(
            std::make_shared<Framework::FakeGenericPopUpViewModel>()));
    // What the room's game asks of the session.
    session.Bind<Framework::IAudioService>().FromInstance(
        std::static_pointer_cast<Framework::IAudioService>(std::make_shared<Framework::FakeAudioService>()));
    session.Bind<Application::IRewardViewModel>().FromInstance(
        std::static_pointer_cast<Application::IRewardViewModel>(
            std::make_shared<Application::FakeRewardViewModel>()));
    session.Bind<Application::ICollectionsService>().FromInstance(
        std::static_pointer_cast<Application::ICollectionsService>(
            std::make_shared<Application::FakeCollectionsService>()));
    session.Bind<Framework::IKeyValueStorage>().FromInstance(
        std::static_pointer_cast<Framework::IKeyValueStorage>(
            std::make_shared<Framework::FakeKeyValueStorage>()));
    project->Start();

    // The callback takes the place of the live room's composition: it counts the call and runs the
    // API row on the container it is given. The counter is captured by reference, so it is
    // declared before the feature that receives the callback.
    int liveRooms = 0;
    Application::Feature feature =
        SlotsFeature([&liveRooms](Di::Container& container, BingoClient::SceneRow api) {
            ++liveRooms;
            api(container);
        });
    // An assert and not an expect, because the lookup below dereferences the result of find, which
    // is valid only if the scene is there.
    ASSERT_EQ(feature.scenes.count("Game_Slot"), 1u);
    auto scene = project->CreateChild("Game_Slot");
    Engine::Scene& loaded = world.CreateScene("Game_Slot");
    const Application::FeatureScene& slotScene = feature.scenes.find("Game_Slot")->second;
    ASSERT_TRUE(slotScene.build);
    // The scene's objects are built before the install step, which is handed the loaded scene
    // along with the container.
    slotScene.build(loaded);
    slotScene.install(scene->Container(), loaded);
    Engine::InjectOnStart(*scene, loaded);
    scene->Start();
    EXPECT_EQ(liveRooms, 1);

    // The cast gives null for any other implementation, so the assert below checks the bound type
    // as well as the binding.
    auto api = std::dynamic_pointer_cast<SlotApiService>(scene->Container().Resolve<ISlotApiService>());
    ASSERT_NE(api, nullptr);
    // A second SlotApiService behind this contract would also be non-null, so the pointers are
    // compared.
    EXPECT_EQ(std::dynamic_pointer_cast<SlotApiService>(scene->Container().Resolve<Net::IGameApiService>()),
              api);
    auto model = std::dynamic_pointer_cast<SlotService>(scene->Container().Resolve<ISlotViewModel>());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<SlotService>(scene->Container().Resolve<ISlotLimitService>()), model);
    EXPECT_NE(model->GenericPopUpViewModel, nullptr);

    // The room's game is the scene's Orchardmania, one object under the engine's contracts and the bonus
    // round's view model.
    OrchardmaniaSlotGameService* game = OrchardmaniaScene::FindGame(loaded);
    ASSERT_NE(game, nullptr);
    // The game pointer converts to the contract's base type before the comparison, so the check
    // holds even if that base sits at another address within the object.
    EXPECT_EQ(scene->Container().Resolve<ISlotGameService>().get(), game);
    EXPECT_EQ(scene->Container().Resolve<ISlotBonusViewModel>().get(), game);
    // The test never steps the driver, so this is the state straight after the start.
    EXPECT_EQ(game->SlotGameState(), SlotGameState::Loading);
    // The child context is released before the parent it was created from.
    scene.reset();
    project.reset();
}

}  // namespace
}  // namespace Tovak::SlotClient
