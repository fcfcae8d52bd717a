// The eggs' badges and token target as the composed game loads them over the local back end: the top bar's
// badge and the place egg tokens land on, the lobby's egg icon in its icon column.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/EggsArea.h"
#include "collections/contracts/IEggsViewModel.h"
#include "collections/eggs/views/EggRewardVIew.h"
#include "collections/eggs/views/EggsFlyingTokenTargetView.h"
#include "collections/eggs/views/EggsNotificationView.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/flyingtokens/FlyingTokenService.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/World.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace Views = Application::Views;

// The lobby loads its egg icon, which keeps the top bar's badge off while it exists; the top bar loads the
// badge and the egg token target, which becomes the flying-token service's egg target, hidden until tokens
// fly to it. The egg incubating on the back end's clock turns the icon on once it is ready.
TEST(EggsLoopbackTests, TheLobbyAndTheTopBarLoadTheEggsIconBadgeAndTokenTarget) {
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    const auto tail = [&] { return Testing::RoundLoopbackClient::Tail(log); };
    Core::TestDriver& driver = client.Driver();
    backend.Area<Backend::EggsArea>().SetClock([&driver] {
        return static_cast<std::int64_t>(
            (driver.Clock().UtcNow() - Core::DateTime::UnixEpoch()).TotalMilliseconds());
    });
    backend.Area<Backend::EggsArea>().GiveEgg(Api::EggsSilver, 20);
    client.lobbyScreen = true;
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();
    Engine::World& world = client.app.world;
    ASSERT_TRUE(client.RunUntil([&] {
        return world.FindObjectOfType<Views::EggRewardVIew>(true) != nullptr &&
               world.FindObjectOfType<Views::EggsNotificationView>(true) != nullptr &&
               world.FindObjectOfType<Views::EggsFlyingTokenTargetView>(true) != nullptr;
    })) << tail();

    Di::Container& session = client.app.project->Scenes().ContextOf(*client.OverlayScene())->Container();
    auto tokens = std::dynamic_pointer_cast<Framework::FlyingTokenService>(
        session.Resolve<Framework::IFlyingTokenViewModel>());
    ASSERT_NE(tokens, nullptr);
    auto* target = dynamic_cast<Views::EggsFlyingTokenTargetView*>(tokens->_eggsIncubator.Get());
    ASSERT_NE(target, nullptr) << "the egg tokens fly to the eggs' own target";
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(target->Object().ActiveInHierarchy()) << "hidden until tokens fly to it";

    auto eggs = session.Resolve<Application::IEggsViewModel>();
    Views::EggRewardVIew* icon = world.FindObjectOfType<Views::EggRewardVIew>(true);
    EXPECT_FALSE(icon->Object().ActiveSelf()) << "no egg is ready yet";
    EXPECT_FALSE(eggs->TopHudIconVisible().Value()) << "the lobby's icon keeps the top bar's badge off";
    EXPECT_FALSE(
        world.FindObjectOfType<Views::EggsNotificationView>(true)->_eggsNotificationObject->ActiveSelf());

    client.RunFor(Core::TimeSpan::FromSeconds(21));
    EXPECT_TRUE(eggs->HasEggToOpen()) << tail();
    EXPECT_TRUE(icon->Object().ActiveInHierarchy()) << "the ready egg's icon shows in the lobby";
    client.Shoot("lobby-egg-ready", "eggs");
    EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Tovak::RoundLoopback
