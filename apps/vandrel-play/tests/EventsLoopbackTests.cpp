// The timed events as a player meets them on the local back end's canned set.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/ProjectContext.h"
#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/EventArea.h"
#include "backend/areas/OnboardingArea.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "bingo/BingoService.h"
#include "liveops/contracts/IEventService.h"
#include "liveops/views/events/EventIconProgressBar.h"
#include "liveops/views/events/EventIconView.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "liveops/views/popups/EventRewardPopUpView.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/api/RewardsListResponse.pb.h"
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
    // The count the shown icon's badge of the event reads; empty while it is hidden or without the icon.
    std::string IconBadge(const std::string& eventId) const {
        for (Views::EventIconView* icon : client.app.world.FindObjectsOfType<Views::EventIconView>(false)) {
            if (icon->GetEventId() == eventId && icon->_badge && icon->_badge->Object().ActiveInHierarchy() &&
                icon->_badge->_counterText) {
                return icon->_badge->_counterText->Text();
            }
        }
        return "";
    }
    // The session's event service; none before the log-in.
    std::shared_ptr<Application::IEventService> Events() const {
        Engine::Scene* overlay = client.OverlayScene();
        return overlay != nullptr ? client.app.project->Scenes()
                                        .ContextOf(*overlay)
                                        ->Container()
                                        .TryResolve<Application::IEventService>()
                                  : nullptr;
    }
    // The progress of the event the session's event service holds; -1 without it.
    int HeldProgress(const std::string& eventId) const {
        const auto events = Events();
        const std::optional<Api::TovakEvent> event =
            events != nullptr ? events->GetActiveEvent(eventId) : std::nullopt;
        return event ? Api::TovakEventExtensions::GetCurrentProgress(*event) : -1;
    }
    int HeldStage(const std::string& eventId) const {
        const auto events = Events();
        const std::optional<Api::TovakEvent> event =
            events != nullptr ? events->GetActiveEvent(eventId) : std::nullopt;
        return event ? Api::TovakEventExtensions::GetCurrentStage(*event) : -1;
    }
    // The lobby shows the staged event on its first stage, then the room is entered as its round counts down.
    void EnterTheRoomFromTheLobby() {
        backend.Room().ScheduleRound(InSeconds(30));
        client.lobbyScreen = true;
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return client.InState(ApplicationState::Lobby); })) << Tail();
        ASSERT_TRUE(client.RunUntil([&] { return IconProgress("ev-cards") == "0 / 3"; })) << Tail();
        ASSERT_NO_FATAL_FAILURE(client.EnterTheRoom()) << Tail();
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
    ASSERT_NO_FATAL_FAILURE(EnterTheRoomFromTheLobby());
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

// Four cards bought in a round: the third completes the staged event's first stage at the server, whose push
// completes the held task at once; the fetch 5 s after the purchase brings stage 2 and one stage reward
// waiting on the room's icon; the round's end opens that reward, and collecting it takes the badge down one.
TEST_F(EventsLoopbackTest, AStageDoneInARoundIsPushedItsRewardCollectedAndTheBadgeGoesDownOne) {
    ASSERT_NO_FATAL_FAILURE(EnterTheRoomFromTheLobby());
    ASSERT_TRUE(client.TapPlayButton());
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 2; })) << Tail();
    Rx::CompositeDisposable purchase;
    purchase.Add(
        client.Round()->PurchaseCardPackage(0, false, false, false).Subscribe([](const Rx::Unit&) {}));
    ASSERT_TRUE(client.RunUntil([&] { return client.Round()->Cards().Count() == 4; })) << Tail();

    // The push: the held task is complete before any fetch, with no reward pending from it.
    ASSERT_TRUE(client.PumpUntil([&] { return HeldProgress("ev-cards") == 3; })) << Tail();
    EXPECT_EQ(backend.Area<Backend::EventArea>().Completed(), std::vector<std::string>{"ev-cards"});
    EXPECT_EQ(HeldStage("ev-cards"), 1);
    EXPECT_EQ(Events()->GetPendingEventRewardsCount("ev-cards"), 0);

    // The fetch after the purchase: stage 2 with the fourth card, one reward waiting on the room's icon.
    client.RunFor(Core::TimeSpan::FromSeconds(31));
    ASSERT_TRUE(client.RunUntil([&] { return HeldStage("ev-cards") == 2 && IconBadge("ev-cards") == "1"; }))
        << IconBadge("ev-cards") << Tail();
    EXPECT_EQ(HeldProgress("ev-cards"), 1);
    EXPECT_EQ(Events()->GetPendingEventRewardsCount("ev-cards"), 1);

    // The round's end shows the stage's reward with the one waiting.
    backend.Room().FinishRound({{"Bob", 1, 600}}, InSeconds(60));
    using Reward = Views::EventRewardPopUpView;
    ASSERT_TRUE(client.RunUntil(
        [&] {
            Reward* popUp = client.OpenPopUp<Reward>();
            return popUp != nullptr && popUp->_confirmButton && popUp->_confirmButton->Object().ActiveSelf();
        },
        1500))
        << Tail();
    Reward& popUp = *client.OpenPopUp<Reward>();
    ASSERT_TRUE(popUp._badge && popUp._badge->_counterText);
    EXPECT_TRUE(popUp._badge->Object().ActiveSelf());
    EXPECT_EQ(popUp._badge->_counterText->Text(), "1");
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("event-reward-in-room", "liveops");

    popUp._confirmButton->OnClick().Raise();
    ASSERT_TRUE(client.RunUntil([&] { return client.OpenPopUp<Reward>() == nullptr; }, 600)) << Tail();
    ASSERT_TRUE(client.RunUntil([&] { return backend.Area<Backend::RewardArea>().Collected().size() == 1; }))
        << Tail();
    const Api::RewardsListResponse left = backend.Area<Backend::RewardArea>().Pending();
    for (const Api::BonusReward& pending : left.bonus_rewards()) {
        EXPECT_NE(pending.type(), Api::bonus_reward_event) << pending.reward_id();
    }
    EXPECT_EQ(Events()->GetPendingEventRewardsCount("ev-cards"), 0);
    EXPECT_TRUE(client.RunUntil([&] { return IconBadge("ev-cards").empty(); })) << IconBadge("ev-cards");
}

}  // namespace
}  // namespace Tovak::RoundLoopback
