/*
 * Checks that the installer binds the scene's game under both its interface and its base class,
 * together with a pool factory, and that the interface stays unbound when no game is set. The game
 * and the installer are components of one scene object, and each install goes into a root context
 * of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/SceneFixture.h"
#include "slots/contracts/testing/FakeSlotGameContainerService.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/solo/SlotGameMonoInstaller.h"
#include "slots/solo/SoloSpinFlow.h"

namespace Tovak::Slots {
namespace {

// Just enough of a game to be created and resolved; it has no reel views, as the test never spins
// it.
class NoReelsGame final : public SoloSpinFlow {
public:
    std::string SlotGameId() const override { return "sunqueen"; }
    int LinesCount() const override { return 30; }

protected:
    std::vector<ISoloReelView*> ReelViews() const override { return {}; }
};

TEST(SlotGameMonoInstallerTest, BindsTheScenesGameServiceUnderItsContractsAndNothingWithoutOne) {
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& object = f.scene.CreateObject("Sunqueen");
    NoReelsGame& game = object.AddComponent<NoReelsGame>();
    SlotGameMonoInstaller& installer = object.AddComponent<SlotGameMonoInstaller>();

    auto empty = Di::Context::CreateRoot("Empty");
    // No game is set on the installer yet. The separate context keeps this install from affecting
    // the one below.
    installer.InstallBindings(empty->Container());
    EXPECT_EQ(empty->Container().TryResolve<ISlotGameService>(), nullptr);

    installer._slotGameService = &game;
    auto context = Di::Context::CreateRoot("Game");
    Di::Container& container = context->Container();
    // What the host's context gives the game.
    container.Bind<ISlotGameContainerService>().FromInstance(
        std::static_pointer_cast<ISlotGameContainerService>(
            std::make_shared<FakeSlotGameContainerService>()));
    container.Bind<SlotClient::ISlotLimitService>().FromInstance(
        std::static_pointer_cast<SlotClient::ISlotLimitService>(
            std::make_shared<SlotClient::FakeSlotLimitService>()));
    container.Bind<Framework::IAudioService>().FromInstance(
        std::static_pointer_cast<Framework::IAudioService>(std::make_shared<Framework::FakeAudioService>()));
    container.Bind<Framework::IKeyValueStorage>().FromInstance(
        std::static_pointer_cast<Framework::IKeyValueStorage>(
            std::make_shared<Framework::FakeKeyValueStorage>()));
    installer.InstallBindings(container);
    // Comparing addresses proves that the scene's own component is resolved and not another
    // instance. The cast is needed because the interface part of the game may lie at a different
    // address from the game itself.
    EXPECT_EQ(container.Resolve<ISlotGameService>().get(), static_cast<ISlotGameService*>(&game));
    EXPECT_EQ(container.Resolve<ABaseSlotGameService>().get(), &game);
    EXPECT_NE(container.Resolve<ISymbolViewPoolFactory>(), nullptr);
}

}  // namespace
}  // namespace Tovak::Slots
