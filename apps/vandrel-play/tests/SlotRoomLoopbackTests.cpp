// The slot room as a player visits it from the lobby on the local back end, and the lobby they come back to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "app/contracts/IMenuViewModel.h"
#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/probes/ProbeScope.h"
#include "apps/vandrel-play/probes/SlotRoomProbe.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/GoldenBallArea.h"
#include "backend/areas/PartnersArea.h"
#include "backend/areas/PullTabArea.h"
#include "backend/areas/SlotRoomArea.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ShowGameModel.h"
#include "liveops/views/goldenball/GoldenBallDropButtonView.h"
#include "liveops/views/pulltab/PullTabPartyButtonView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;

// The lobby column's slots of the running events' buttons, each holding its button while it shows.
const std::vector<std::string> EventSlots{"Slot_Partners", "Slot_GoldenBall", "Slot_PullTab"};

Engine::SceneObject* FindNamed(Engine::SceneObject& object, const std::string& name) {
    if (object.Name() == name) {
        return &object;
    }
    for (Engine::SceneObject* child : object.Children()) {
        if (Engine::SceneObject* found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

class SlotRoomLoopbackTest : public ::testing::Test {
protected:
    SlotRoomLoopbackTest() {
        const auto now = [this] { return client.Driver().Clock().UtcNow().ToUnixTimeSeconds(); };
        backend.Area<Backend::GoldenBallArea>().SetClock(now);
        backend.Area<Backend::GoldenBallArea>().StartEvent();
        backend.Area<Backend::PullTabArea>().SetClock(now);
        backend.Area<Backend::PullTabArea>().StartEvent();
        backend.Area<Backend::PartnersArea>().SetClock(now);
        backend.Area<Backend::PartnersArea>().StartEvent();
        client.lobbyScreen = true;
    }
    ~SlotRoomLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    std::string Tail() const { return Testing::RoundLoopbackClient::Tail(log); }
    Play::SlotRoomProbe Slots() const { return Play::SlotRoomProbe({client.app.world, *client.app.project}); }

    // The lobby column's event slots that show a button now; empty outside the lobby.
    std::vector<std::string> ShownEventSlots() const {
        std::vector<std::string> shown;
        Engine::Scene* lobby = nullptr;
        for (const char* name : {"Lobby", "Lobby_v4"}) {
            lobby = lobby != nullptr ? lobby : client.app.project->Scenes().GetSceneByName(name);
        }
        if (lobby == nullptr) {
            return shown;
        }
        for (const std::string& name : EventSlots) {
            for (Engine::SceneObject* root : lobby->Roots()) {
                Engine::SceneObject* slot = FindNamed(*root, name);
                if (slot == nullptr) {
                    continue;
                }
                for (Engine::SceneObject* child : slot->Children()) {
                    if (child->ActiveInHierarchy()) {
                        shown.push_back(name);
                        break;
                    }
                }
            }
        }
        return shown;
    }
    // There are places of that type, and none shows.
    template <class T>
    bool EveryOneHidden() const {
        const std::vector<T*> places = client.app.world.FindObjectsOfType<T>(true);
        return !places.empty() && std::none_of(places.begin(), places.end(),
                                               [](T* place) { return place->Object().ActiveSelf(); });
    }
    // Back to the lobby by the side menu's BACK TO LOBBY, the way out of every room.
    void BackToTheLobby() {
        Engine::Scene* overlay = client.OverlayScene();
        ASSERT_NE(overlay, nullptr);
        client.app.project->Scenes()
            .ContextOf(*overlay)
            ->Container()
            .Resolve<Application::IMenuViewModel>()
            ->BackToLobby();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

// The running events' buttons in the lobby's column (partners, golden ball drop, pull-tab party) step out of
// the room's column in the slot room only: back in the lobby after the slot room they stand in the lobby's
// column again, as after a bingo room.
TEST_F(SlotRoomLoopbackTest, TheLobbysColumnShowsTheEventsButtonsAgainAfterTheSlotRoom) {
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    ASSERT_TRUE(client.RunUntil([&] { return ShownEventSlots() == EventSlots; }))
        << "shown: " << testing::PrintToString(ShownEventSlots()) << "\n"
        << Tail();

    Framework::ShowGameModel room;
    room.GameId = Backend::SlotRoomArea::GameId;
    room.GameName = "Orchardmania";
    room.GameType = Api::game_type_slot;
    client.Navigator()->PlayGame(room);
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Game) && Slots().Idle(); }))
        << Tail();
    // In the slot room the top bar's column holds neither event's button.
    EXPECT_TRUE(EveryOneHidden<Tovak::Views::GoldenBallAddressableButtonView>());
    EXPECT_TRUE(EveryOneHidden<Tovak::Views::PullTabPartyAddressableButtonView>());

    ASSERT_NO_FATAL_FAILURE(BackToTheLobby());
    EXPECT_TRUE(client.RunUntil([&] { return ShownEventSlots() == EventSlots; }))
        << "shown: " << testing::PrintToString(ShownEventSlots()) << "\n"
        << Tail();
    client.Shoot("lobby-after-the-slot-room", "lobby");
}

}  // namespace
}  // namespace Tovak::RoundLoopback
