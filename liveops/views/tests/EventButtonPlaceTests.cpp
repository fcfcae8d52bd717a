// The events' lobby buttons share their place's rule, one table over both: a place shows while its event
// runs and the player is in no slot room, and the host game mode changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "framework/contracts/ShowGameModel.h"
#include "liveops/views/goldenball/GoldenBallButtonTemplates.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/pulltab/PullTabButtonTemplates.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "liveops/views/tests/EventButtonFixture.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Views {
namespace {

using EventButtonPlaceTest = Testing::BothEventsButtonFixture;

// Both cases run in one fixture, and the first place is still there during the second. Each round
// therefore ends in the lobby with no room set, which is where the next one begins.
TEST_F(EventButtonPlaceTest, EachPlaceShowsWhileItsEventRunsOutsideSlotRooms) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Engine::SceneTemplate>()> holder;
        // Without the event before the place is made; then the event starting.
        std::function<void()> none;
        std::function<void()> starts;
        // Wraps the check in a function because each case looks for a different view class.
        std::function<bool(Engine::SceneObject&)> loaded;
    };
    const Case cases[] = {
        {"golden ball drop", GoldenBallButtonTemplates::BuildHolder, [&] { goldenBall->eventId.clear(); },
         [&] {
             // The id is set before the raise, so a listener that reads the model finds the event.
             goldenBall->eventId = "gb-1";
             goldenBall->eventConfigChanged.Raise();
         },
         [](Engine::SceneObject& place) { return Loaded<GoldenBallDropButtonView>(place) != nullptr; }},
        {"pull-tab party", PullTabButtonTemplates::BuildHolder, [&] { AnnouncePullTab(""); },
         [&] {
             AnnouncePullTab("pull-tab-1");
             status->changed.Raise(*status->status);
         },
         [](Engine::SceneObject& place) { return Loaded<PullTabPartyButtonView>(place) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the event before the place is made, so the place starts hidden.
        c.none();
        Engine::SceneObject& place = LobbyPlace(c.holder());
        EXPECT_FALSE(place.ActiveSelf()) << "no event";
        c.starts();
        // Checked before a frame is stepped: the place shows within the raise, while its button
        // gets two frames to load.
        EXPECT_TRUE(place.ActiveSelf());
        f.driver.StepFrames(2);
        EXPECT_TRUE(c.loaded(place)) << "loaded by its address";

        Framework::ShowGameModel slots;
        slots.GameType = Api::game_type_slot;
        application->PlayGame(slots);
        application->SetState(Framework::ApplicationState::Game);
        EXPECT_FALSE(place.ActiveSelf()) << "in a slot room";
        // Only the state changes and the room stays a slot room, so the place must weigh both.
        application->SetState(Framework::ApplicationState::Lobby);
        EXPECT_TRUE(place.ActiveSelf()) << "back in the lobby, the slot room still the last room played";
        application->SetState(Framework::ApplicationState::Game);
        EXPECT_FALSE(place.ActiveSelf()) << "in the slot room again";
        // Clears the room while the place is hidden. If the host game mode made the place decide
        // again, it would now show, so staying hidden proves that the mode is ignored.
        application->currentRoomGame.reset();
        application->SetState(Framework::ApplicationState::HostGameMode);
        EXPECT_FALSE(place.ActiveSelf()) << "the host game mode changes nothing";
        application->SetState(Framework::ApplicationState::Lobby);
        EXPECT_TRUE(place.ActiveSelf()) << "back in the lobby";
    }
}

}  // namespace
}  // namespace Tovak::Views
