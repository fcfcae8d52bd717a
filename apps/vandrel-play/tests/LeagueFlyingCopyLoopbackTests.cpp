// The league points' flying copy of the league icon, on the local back end: drawn under the side menu, and
// gone with its flight once the player is back in the lobby by the menu.
#include <gtest/gtest.h>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/RoomArea.h"
#include "economy/views/round/RoundRewardPopupView.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/menu/MenuView.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/widgets/Button.h"
#include "room/views/leagues/FlyingTokenLeaderboardIconView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace Views = Application::Views;

// The sorting order of the canvas the object is drawn on.
int CanvasOrder(const Engine::SceneObject& object) {
    const Engine::Canvas* canvas = object.GetComponentInParent<Engine::Canvas>();
    // An object with no canvas above it gives -1.
    return canvas != nullptr ? canvas->SortingOrder() : -1;
}

TEST(LeagueFlyingCopyLoopbackTests, TheCopyDrawsUnderTheSideMenuAndEndsWithItsFlightBackInTheLobby) {
    // Declared in the order they depend on each other: the environment and the client are built
    // from the back end, and the log reads the client's clock, so each is destroyed before what it
    // uses.
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    // Streamed into an assertion, this runs only when that assertion fails, so it shows the log as
    // of that moment.
    const auto tail = [&] { return Testing::RoundLoopbackClient::Tail(log); };
    client.lobbyScreen = true;
    // The start is reckoned on the client's own clock, which the test advances, not on the
    // machine's time.
    backend.Room().ScheduleRound(
        (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(30)).ToIsoString());
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();
    // A fatal failure inside the helper returns from the helper alone; this macro ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(client.PlayAndWinARound()) << tail();
    backend.Room().FinishRound(
        {{"Guest 1", 1, 1200}, {"Bob", 2, 600}},
        (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(40)).ToIsoString());
    using Reward = Views::RoundRewardPopupView;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            // Looked up afresh on each pass, since the pop-up may not be open yet.
            Reward* reward = client.OpenPopUp<Reward>();
            return reward != nullptr && reward->_confirmButton->Object().ActiveSelf();
        },
        1500))
        << tail();
    client.OpenPopUp<Reward>()->_confirmButton->OnClick().Raise();

    // The argument true includes inactive objects: the copy stays hidden until points fly, and a
    // plain search would miss it.
    Views::FlyingTokenLeaderboardIconView* copy =
        client.app.world.FindObjectOfType<Views::FlyingTokenLeaderboardIconView>(true);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(client.RunUntil([&] { return copy->Object().ActiveSelf(); }, 900)) << tail();

    // The menu, opened once the reward has closed, lies over the copy.
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Reward>() == nullptr; }, 900)) << tail();
    auto* hud = client.app.world.FindObjectOfType<Views::TopHudView>();
    ASSERT_NE(hud, nullptr);
    hud->_menuButton->OnClick().Raise();
    Views::MenuView* menu = nullptr;
    ASSERT_TRUE(client.RunUntil([&] {
        // Kept in the outer variable for the steps below. The wait goes on until the button is
        // active along with all its parents, not merely until a menu object exists.
        menu = client.app.world.FindObjectOfType<Views::MenuView>();
        return menu != nullptr && menu->_backToLobbyButton &&
               menu->_backToLobbyButton->Object().ActiveInHierarchy();
    })) << tail();
    // The lower sorting order is drawn first, so the menu covers the copy.
    EXPECT_LT(CanvasOrder(copy->Object()), CanvasOrder(menu->Object()))
        << "the copy is drawn over the side menu";
    client.RunFor(Core::TimeSpan::FromSeconds(0.8));
    client.Shoot("league-copy-under-the-menu", "room");

    menu->_backToLobbyButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << tail();
    client.RunFor(Core::TimeSpan::FromSeconds(3));
    // The pointer found during the round is still read here: a finished flight hides the copy and
    // leaves its target view with no users, but must not destroy the object.
    EXPECT_FALSE(copy->Object().ActiveSelf()) << "the copy outlived its flight";
    EXPECT_EQ(copy->TokenTargetView()->Usage(), 0);
}

}  // namespace
}  // namespace Tovak::RoundLoopback
