// The timed events as a player meets them on the local back end's canned set.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/views/events/EventIconProgressBar.h"
#include "liveops/views/events/EventIconView.h"
#include "lobby/views/loading/HostLoadingScreenView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/FeatureUnlockItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
namespace Views = Application::Views;

class EventsLoopbackTest : public ::testing::Test {
protected:
    EventsLoopbackTest() {
        Backend::EventArea& events = backend.Area<Backend::EventArea>();
        events.SetClock([this] { return client.Driver().Clock().UtcNow().ToUnixTimeSeconds(); });
        events.UseCannedEvents();
        Api::FeatureUnlockItem unlock;
        unlock.set_feature(Api::feature_events);
        unlock.set_unlock_level(1);
        backend.Area<Backend::OnboardingArea>().SetFeaturesUnlock({unlock}, false);
    }
    ~EventsLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    std::string Tail() const { return Testing::RoundLoopbackClient::Tail(log); }
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    // The progress the shown icon of the event reads; empty without one.
    std::string IconProgress(const std::string& eventId) const {
        for (Views::EventIconView* icon : client.app.world.FindObjectsOfType<Views::EventIconView>(false)) {
            const Api::TovakEvent* event = icon->EventData();
            if (event != nullptr && event->event_id() == eventId && icon->_progressBar &&
                icon->_progressBar->_progressText) {
                return icon->_progressBar->_progressText->Text();
            }
        }
        return "";
    }
    // The progress of the event the session's event service holds; -1 without it.
    int HeldProgress(const std::string& eventId) const {
        Engine::Scene* overlay = client.app.project->Scenes().GetSceneByName("Overlay");
        auto events = overlay != nullptr ? client.app.project->Scenes()
                                               .ContextOf(*overlay)
                                               ->Container()
                                               .TryResolve<Application::IEventService>()
                                         : nullptr;
        const std::optional<Api::TovakEvent> event =
            events != nullptr ? events->GetActiveEvent(eventId) : std::nullopt;
        return event ? Api::TovakEventExtensions::GetCurrentProgress(*event) : -1;
    }
    // The fetches of that one event.
    int Fetches(const std::string& eventId) const {
        int fetches = 0;
        for (const std::string& request : backend.Area<Backend::EventArea>().Requests()) {
            fetches += request == "/events/" + eventId ? 1 : 0;
        }
        return fetches;
    }

    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
};

// Cards bought in the room count for the staged "buy cards" event at the server; the client fetches that
// event again 5 s after the purchase, not before, and holds the cards bought, which the event's icon in the
// lobby's column reads.
TEST_F(EventsLoopbackTest, APurchaseShowsOnTheStagedEventsIconFiveSecondsLater) {
    backend.Room().ScheduleRound(InSeconds(30));
    client.lobbyScreen = true;
    client.Start();
    ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
    ASSERT_TRUE(client.RunUntil([&] { return IconProgress("ev-cards") == "0 / 3"; })) << Tail();
    client.Navigator()->PlayGame(client.BackendRoom());
    ASSERT_TRUE(client.RunUntil([&] {
        auto* loading = client.app.world.FindObjectOfType<Views::HostLoadingScreenView>(true);
        return client.Round() != nullptr && client.Round()->RoundId() &&
               (loading == nullptr || !loading->_loadingScreen ||
                !loading->_loadingScreen->ActiveInHierarchy());
    })) << Tail();
    ASSERT_EQ(HeldProgress("ev-cards"), 0);
    const int before = Fetches("ev-cards");
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(Fetches("ev-cards"), before) << "not before the 5 s";
    EXPECT_EQ(HeldProgress("ev-cards"), 0);
    client.RunFor(Core::TimeSpan::FromSeconds(3));
    EXPECT_EQ(Fetches("ev-cards"), before + 1);
    EXPECT_TRUE(client.RunUntil([&] { return HeldProgress("ev-cards") == 2; }, 200)) << Tail();
    // Back in the lobby its icon reads the cards bought.
    client.Navigator()->BackToLobby();
    EXPECT_TRUE(client.RunUntil([&] { return IconProgress("ev-cards") == "2 / 3"; }))
        << IconProgress("ev-cards") << Tail();
}

}  // namespace
}  // namespace Tovak::RoundLoopback
