/*
 * Feeds games lists to the show API service and checks what it announces, what it writes to the
 * configuration and what it passes on when a fetch or a listener fails. The listeners of the test
 * class append to one list of strings, so events of the API and of the show service that listens
 * to it are compared in a single order. Tests that fetch more than once alter or repeat the same
 * list, so what they expect depends on what the fetch before left behind. The scripted session
 * answers during the call, so results are checked right after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "framework/Config.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/common/ClientConfig.pb.h"
#include "room/tests/ShowFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShowApiServiceTest : public ::testing::Test, public ShowFixture {
protected:
    // The show service stays unstarted until the listeners are connected. That puts them ahead of
    // the service's own listeners, so an API event is recorded before the show events it leads to.
    ShowApiServiceTest() : ShowFixture(false) {
        connections.push_back(
            api->HostsConfigUpdated().Connect([this] { events.push_back("HostsConfigUpdated"); }));
        connections.push_back(
            api->OnlineCounterUpdated().Connect([this] { events.push_back("OnlineCounterUpdated"); }));
        connections.push_back(api->ShowScheduleConfigUpdated().Connect(
            [this] { events.push_back("ShowScheduleConfigUpdated"); }));
        connections.push_back(show->ShowUpdated().Connect([this] { events.push_back("ShowUpdated"); }));
        connections.push_back(show->RoomCountChanged().Connect([this] {
            // Reads the rooms while the event is being raised, so the text tells whether they were
            // already replaced: the first fetch of two rooms records 0, and adding a third records
            // 2.
            events.push_back("RoomCountChanged with " + std::to_string(show->Rooms().size()) + " rooms");
        }));
        show->Initialize();
    }

    AppLogCapture log;
    std::vector<std::string> events;
    // Declared after events, so destroyed before the vector that the handlers write to.
    std::vector<Core::EventConnection> connections;
};

TEST_F(ShowApiServiceTest, SuccessiveListsAnnounceOnlyWhatChanged) {
    GamesList list;
    list.reply->set_agora_app_id("app-1");
    list.Room("A", 100, "h1");
    list.Room("B", 200);
    list.Host("h1", "Ann");
    list.Host("h2", "Bea");
    Fetch(list);
    EXPECT_THAT(events,
                ElementsAre("HostsConfigUpdated", "OnlineCounterUpdated", "RoomCountChanged with 0 rooms",
                            "ShowScheduleConfigUpdated", "ShowUpdated"));
    EXPECT_EQ(session->requests.at(0).path, "games/");
    EXPECT_EQ(session->requests.at(0).method, Framework::HttpApiMethod::GET);

    struct Step {
        const char* what;
        std::function<void(GamesList&)> change;
        std::vector<std::string> events;
    };
    // The changes add up on the same list: the counter set to 250 in the third step is still there
    // when room C comes in the fourth. Changing only a host's name leaves the game events silent,
    // while a change to a game raises both API game events even if no counter moved, as in the
    // last step.
    const std::vector<Step> steps{
        {"identical", [](GamesList&) {}, {}},
        {"hosts only",
         [](GamesList& l) { l.reply->mutable_hosts(1)->set_name("Bee"); },
         {"HostsConfigUpdated"}},
        {"one counter",
         [](GamesList& l) { l.reply->mutable_games(1)->set_online_counter(250); },
         {"OnlineCounterUpdated", "ShowScheduleConfigUpdated"}},
        {"a room added",
         [](GamesList& l) { l.Room("C", 50); },
         {"OnlineCounterUpdated", "RoomCountChanged with 2 rooms", "ShowScheduleConfigUpdated",
          "ShowUpdated"}},
        {"a host moved",
         [](GamesList& l) {
             // h1 leaves the first room for the third, so the room count stays 3 and no count
             // change is expected.
             l.reply->mutable_games(0)->mutable_show_config()->set_live_host_id("");
             l.reply->mutable_games(2)->mutable_show_config()->set_live_host_id("h1");
         },
         {"OnlineCounterUpdated", "ShowScheduleConfigUpdated", "ShowUpdated"}},
    };
    for (const Step& step : steps) {
        events.clear();
        // Spoilt before each fetch, to prove that the id is written even when the list is
        // identical.
        Framework::Config::AgoraAppId = "stale";
        step.change(list);
        Fetch(list);
        EXPECT_EQ(events, step.events) << step.what;
        EXPECT_EQ(Framework::Config::AgoraAppId, std::optional<std::string>("app-1")) << step.what;
    }
    ASSERT_EQ(api->ShowGames().size(), 3u);
    EXPECT_EQ(api->ShowGames()[1].OnlineCounter, 250);
    EXPECT_EQ(show->Rooms()[2].LiveHost, "h1");
    EXPECT_EQ(show->Rooms()[0].LiveHost, "");
}

TEST_F(ShowApiServiceTest, AnEmptyAppIdIsWrittenTooAndEmptyHostsAreAConfiguration) {
    Framework::Config::AgoraAppId = "stale";
    GamesList list;
    // Two rooms qualify as the main one; the first in list order is taken.
    list.Room("A").set_immortal(true);
    list.Room("B").set_immortal(true);
    list.Room("N").set_is_newbie(true);
    Fetch(list);
    // The reply carries no app id. Protobuf reads an unset string as empty, and that replaces the
    // old value.
    EXPECT_EQ(Framework::Config::AgoraAppId, std::optional<std::string>(""));
    ASSERT_TRUE(api->HostsConfig());
    EXPECT_EQ(api->HostsConfig()->hosts_size(), 0);
    EXPECT_EQ(events.front(), "HostsConfigUpdated");
    EXPECT_EQ(api->MainGame()->GameId, "A");
    EXPECT_EQ(api->NewbieGame()->GameId, "N");
}

TEST_F(ShowApiServiceTest, ASwallowedFailureCompletesAndTheStrictFormPassesItOn) {
    struct Case {
        const char* what;
        bool strict;
        bool emptyGameId;
        bool passedOn;
    };
    // The third case first applies a list with an empty room id; the swallowing form then logs the
    // failure and passes it on as well.
    for (const Case& c : std::vector<Case>{{"swallowed", false, false, false},
                                           {"strict", true, false, true},
                                           {"a room without id", false, true, true}}) {
        if (c.emptyGameId) {
            GamesList list;
            list.Room("");
            Fetch(list);
        }
        // Drops lines written by the preparing fetch, so the check below sees only the failed one.
        log.Clear();
        session->replies.push_back(Rx::Observable<>::Throw<Message>(std::runtime_error("offline")));
        Rx::Testing::Recorder<Rx::Unit> fetch;
        fetch.Watch(c.strict ? api->GetListOfGamesStrict() : api->GetListOfGames()).Dispose();
        EXPECT_EQ(fetch.errors.size(), c.passedOn ? 1u : 0u) << c.what;
        EXPECT_EQ(fetch.values.size(), c.passedOn ? 0u : 1u) << c.what;
        EXPECT_EQ(log.HasLineContaining("ERROR|Games list fetch failed: offline"), !c.strict) << c.what;
    }
}

TEST_F(ShowApiServiceTest, AListAListenerFailedOnIsAppliedAgain) {
    GamesList list;
    list.Room("A");
    list.Host("h1", "Ann");
    bool failOnce = true;
    // Connected after the show service's own listener, which therefore runs first:
    // RoomCountChanged is recorded before the throw. Only the first raise fails.
    const Core::EventConnection failing = api->OnlineCounterUpdated().Connect([&] {
        if (std::exchange(failOnce, false)) {
            throw std::runtime_error("listener broke");
        }
    });
    Fetch(list);
    EXPECT_THAT(events,
                ElementsAre("HostsConfigUpdated", "OnlineCounterUpdated", "RoomCountChanged with 0 rooms"))
        << "the failure stops the raise";
    EXPECT_TRUE(log.HasLineContaining("listener broke"));
    events.clear();
    // The hosts were applied before the failure and stay silent, and the show already took its one
    // room, so no count change follows. The game events come again because the interrupted raise
    // did not count as applied.
    Fetch(list);
    EXPECT_THAT(events, ElementsAre("OnlineCounterUpdated", "ShowScheduleConfigUpdated", "ShowUpdated"));
    events.clear();
    Fetch(list);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ShowApiServiceTest, FetchesWhenSentToTheLobbyAndTalkingPointsStayNone) {
    application->SetState(Framework::ApplicationState::Game);
    EXPECT_THAT(session->requests, IsEmpty());
    application->SetState(Framework::ApplicationState::Lobby);
    ASSERT_EQ(session->requests.size(), 1u);
    EXPECT_EQ(session->requests[0].path, "games/");

    Rx::Testing::Recorder<Rx::Unit> talkingPoints;
    // Completes with one value and without a request, so the count below is still the 1 from the
    // lobby.
    talkingPoints.Watch(api->FetchTalkingPointsConfig("A")).Dispose();
    EXPECT_EQ(talkingPoints.values.size(), 1u);
    EXPECT_FALSE(api->TalkingPointsConfig());
    EXPECT_EQ(session->requests.size(), 1u);

    api->Dispose();
    application->SetState(Framework::ApplicationState::Lobby);
    EXPECT_EQ(session->requests.size(), 1u) << "no fetch after the service ended";
    // The fixture's destructor disposes the service once more, so it is started again here.
    api->Initialize();
}

}  // namespace
}  // namespace Tovak::Application::Testing
