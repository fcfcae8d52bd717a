/*
 * Builds a lobby, a mini game and a room container, runs the installer over them, then checks what
 * it bound and what it switched on or off. The loop repeats this for both values of the slot
 * switch, with a fresh scene and container on each pass. The client configuration is shared state
 * outside those objects, so it is set before anything is built and put back to its defaults at the
 * end of the pass. The round engine's fake is bound without an identifier, and the installer's own
 * choice is read back under the mini game's identifier.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/Config.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/MiniGameTemplates.h"
#include "slots/minigame/SlotContainerMonoInstaller.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/tests/MiniGameFixture.h"

namespace Tovak::Application {
namespace {

// The mini game's container is the slot container while the server's slots are enabled, else the round
// engine, whose mini-game controls then show while the lobby's hide.
TEST(SlotContainerMonoInstallerTest, TheMiniGamesContainerFollowsTheServersSlotSwitch) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        Engine::Testing::SceneFixture f;
        Framework::Config::ResetToDefaults();
        Api::ClientConfig config;
        // Calling the mutable accessor is enough to make the ftue message present in the
        // configuration, with its fields left at their defaults.
        config.mutable_ftue();
        config.set_game_websocket_url("wss://127.0.0.1/socket");
        config.mutable_slots_config()->set_enabled(enabled);
        Framework::Config::SetClientConfig(&config);

        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        SlotContainerService& slots = SlotContainerTemplates::Build(
            canvas.CreateChild<Engine::RectTransform>("Lobby").Object(),
            canvas.CreateChild<Engine::RectTransform>("LobbyControls").Object());
        MiniGame::MiniGameService& game = MiniGame::MiniGameTemplates::Build(
            canvas.CreateChild<Engine::RectTransform>("Cards").Object(),
            canvas.CreateChild<Engine::RectTransform>("Controls").Object(), f.scene.CreateObject("World"), 1);
        Engine::SceneObject& controls = game._controlsAnimator->Object();
        // Kept in a local as well as in the container, so that the resolved pointers can be
        // compared with it by identity.
        auto roundEngine = std::make_shared<Framework::FakeMiniGameContainerService>();
        auto context = Di::Context::CreateRoot("Room");
        Di::Container& container = context->Container();
        container.Bind<Framework::IMiniGameContainerService>().FromInstance(
            std::static_pointer_cast<Framework::IMiniGameContainerService>(roundEngine));
        container.Bind<Net::IMiniGameApiService>().FromInstance(
            std::static_pointer_cast<Net::IMiniGameApiService>(
                std::make_shared<MiniGame::Testing::ScriptedMiniGameApi>()));
        container.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(
                std::make_shared<Framework::FakeInventoryViewModel>()));
        container.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IGenericPopUpViewModel>(
                std::make_shared<Framework::FakeGenericPopUpViewModel>()));
        // The installer is a temporary that is gone after this statement; the checks below see
        // only what it left in the container and the scene.
        SlotContainerMonoInstaller{&slots, &game, &controls}.InstallBindings(container);

        const auto named =
            container.Resolve<Framework::IMiniGameContainerService>(MiniGame::MiniGameService::ContainerId);
        if (enabled) {
            // The service is reached through several interfaces, and each may sit at its own
            // address inside the object, so the pointer is cast to the interface being compared.
            EXPECT_EQ(named.get(), static_cast<Framework::IMiniGameContainerService*>(&slots));
            EXPECT_EQ(container.Resolve<SlotClient::ISlotLimitService>().get(),
                      static_cast<SlotClient::ISlotLimitService*>(&slots));
        } else {
            EXPECT_EQ(named, roundEngine);
            EXPECT_EQ(container.TryResolve<ISlotContainerViewModel>(), nullptr);
            EXPECT_FALSE(slots._slotLobbyAnimator->Object().ActiveSelf());
        }
        // Resolved without the identifier, so the answer is the same on both passes, even when the
        // named binding above leads to the slot container.
        EXPECT_EQ(container.Resolve<Framework::IMiniGameContainerService>(), roundEngine)
            << "the round engine stays the room's container";
        // With the slots enabled the mini game's controls are off; disabled, they are on.
        EXPECT_EQ(controls.ActiveSelf(), !enabled);
        EXPECT_EQ(container.Resolve<MiniGame::MiniGameService>().get(), &game);
        Framework::Config::ResetToDefaults();
    }
}

}  // namespace
}  // namespace Tovak::Application
