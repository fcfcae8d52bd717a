/*
 * Checks what the show service makes of fetched lists and how it moves a player to the main room.
 * Lists go through the real show API service, whose events make the show service renew its rooms,
 * live hosts and counters. The tests of the move also script the pop-up's answer, and step the
 * driver's clock by hand to reach the waits of two and ten seconds. Requests and calls to the
 * application are recorded by the fakes, and the tests compare those records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/testing/Recorder.h"
#include "room/tests/ShowFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

class ShowServiceTest : public ::testing::Test, public ShowFixture {
protected:
    // Reads the log property that names the live host. A missing property gives <unset>, which can
    // be told from None, the text expected when no host is live.
    static std::string HostIdContext() {
        const auto value = Logging::GlobalContext::Get("host_id");
        return value ? Logging::PropertyText(*value) : "<unset>";
    }
    std::vector<std::string> LiveHostIds() const {
        std::vector<std::string> ids;
        // Keeps order and duplicates, so a host shared by two rooms appears twice.
        for (const auto& host : show->LiveHosts()) {
            ids.push_back(host->Id());
        }
        return ids;
    }

    AppLogCapture log;
};

TEST_F(ShowServiceTest, DisplayedCountsSpreadByOnePercentRoundedHalfToEven) {
    struct Case {
        int counter, low, high;
    };
    // The spread is 1 % of the counter, rounded half to even: 0.5 for 50 gives 0, 1.5 for 150
    // gives 2, 2.5 for 250 gives 2 as well, and 5 for 500 gives 5. A counter of 0 is shown as 10.
    const std::vector<Case> cases{{0, 10, 10},     {10, 10, 10},    {49, 49, 49},   {50, 50, 50},
                                  {150, 148, 152}, {250, 248, 252}, {500, 495, 505}};
    GamesList list;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        list.Room("room-" + std::to_string(i), cases[i].counter);
    }
    Fetch(list);
    std::map<std::string, std::set<int>> seen;
    int notified = 0;
    const Rx::Disposable watching = show->OnlineCounter().Subscribe([&](const auto&) { ++notified; });
    // The shown counts vary between recounts, so this repeats often enough for both ends of each
    // range to be expected.
    for (int refresh = 0; refresh < 200; ++refresh) {
        show->UpdateOnlineCounter();
        for (const auto& [id, shown] : *show->OnlineCounter().Value()) {
            seen[id].insert(shown);
        }
    }
    // One value on subscribing plus one for each of the 200 recounts.
    EXPECT_EQ(notified, 201) << "an unchanged recount notifies too";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::set<int>& shown = seen["room-" + std::to_string(i)];
        // A std::set is ordered, so its first and last elements are the smallest and the largest
        // count shown.
        EXPECT_EQ(*shown.begin(), cases[i].low) << cases[i].counter;
        EXPECT_EQ(*shown.rbegin(), cases[i].high) << cases[i].counter;
    }
}

TEST_F(ShowServiceTest, ASharedLiveHostIsListedTwiceAndNamesTheLogContext) {
    GamesList list;
    list.Host("h1", "Ann");
    list.Host("h2", "Bea");
    list.Room("A", 10, "h2");
    list.Room("B", 10, "h2");
    list.Room("C", 10, "h1");
    Fetch(list);
    EXPECT_THAT(LiveHostIds(), ElementsAre("h2", "h2", "h1"));
    // The first live host names the context, although h1 is live too.
    EXPECT_EQ(HostIdContext(), "h2");
    ASSERT_TRUE(show->Hosts());
    ASSERT_EQ(show->Hosts()->size(), 2u);
    EXPECT_EQ((*show->Hosts())[0]->Name(), std::optional<std::string>("Ann"));
    // The same object as in the list, not a second model with that id.
    EXPECT_EQ(show->GetHostById("h2"), (*show->Hosts())[1]);

    // With the live host of all three rooms emptied, the context has to be overwritten, or log
    // lines would go on naming h2.
    list.reply->mutable_games(0)->mutable_show_config()->set_live_host_id("");
    list.reply->mutable_games(1)->mutable_show_config()->set_live_host_id("");
    list.reply->mutable_games(2)->mutable_show_config()->set_live_host_id("");
    Fetch(list);
    EXPECT_EQ(HostIdContext(), "None");
}

TEST_F(ShowServiceTest, AnUnconfiguredLiveHostGetsAModelWithoutRecordOnce) {
    GamesList list;
    list.Host("h1", "Ann");
    // This live host is not among the hosts of the list.
    list.Room("A", 10, "ghost");
    Fetch(list);
    EXPECT_EQ(log.Count("Host with id ghost not present in config"), 1);
    ASSERT_EQ(show->LiveHosts().size(), 1u);
    EXPECT_FALSE(show->LiveHosts()[0]->Name());

    // The counter has to differ, since an identical list raises no events and the second fetch
    // would then prove nothing.
    list.reply->mutable_games(0)->set_online_counter(11);
    Fetch(list);
    EXPECT_EQ(log.Count("Host with id ghost not present in config"), 1) << "an unchanged live host is kept";
}

TEST_F(ShowServiceTest, OneBadRoomDoesNotStopTheUpdate) {
    GamesList list;
    list.Host("h1", "Ann");
    list.Room("A", 10, "h1");
    // Room() creates a show config, so it is removed again to get a room without a schedule.
    list.Room("B").clear_show_config();
    Api::ShowConfig* slot = list.Room("C").mutable_show_config()->add_show_configs();
    // Runs from 1970 to 2147483647, which falls in 2038, so the slot is current for any clock in
    // between and its unreadable entry really gets converted.
    slot->set_start_time(0);
    slot->set_end_time(std::numeric_limits<std::int32_t>::max());
    Api::ScheduledHost* bad = slot->add_schedule();
    bad->set_host_id("h1");
    bad->set_start_time("soon");
    int updates = 0;
    const Core::EventConnection counting = show->ShowUpdated().Connect([&] { ++updates; });
    Fetch(list);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(show->Rooms().size(), 3u);
    EXPECT_EQ(show->Rooms()[1].LiveHost, "");
    // Present but empty: the slot was chosen and only its bad entry was left out.
    ASSERT_TRUE(show->Rooms()[2].ScheduledHosts);
    EXPECT_TRUE(show->Rooms()[2].ScheduledHosts->empty());
    EXPECT_THAT(LiveHostIds(), ElementsAre("h1"));
    EXPECT_TRUE(log.HasLineContaining("soon"));
}

TEST_F(ShowServiceTest, AnnouncementAndClosingChangeTheShowButNameAndLevelDoNot) {
    GamesList list;
    list.Room("A");
    Fetch(list);
    int updates = 0;
    const Core::EventConnection counting = show->ShowUpdated().Connect([&] { ++updates; });
    list.reply->mutable_games(0)->set_game_name("Renamed");
    list.reply->mutable_games(0)->set_iq_level(9);
    Fetch(list);
    EXPECT_EQ(updates, 0);
    // The rooms are replaced even though ShowUpdated is not raised, so the new name is visible
    // without an announcement.
    EXPECT_EQ(show->Rooms()[0].GameName, "Renamed");
    list.reply->mutable_games(0)->mutable_show_config()->set_off_live_announcement("Back at 8");
    Fetch(list);
    EXPECT_EQ(updates, 1);
    list.reply->mutable_games(0)->set_state("closing");
    Fetch(list);
    EXPECT_EQ(updates, 2);
}

TEST_F(ShowServiceTest, TheClosingHintIsForwarded) {
    std::vector<std::string> hints;
    const Core::EventConnection soon = show->RoomCloseSoon().Connect([&] { hints.push_back("soon"); });
    const Core::EventConnection hide = show->HintRoomCloseHide().Connect([&] { hints.push_back("hide"); });
    show->SetHintRoomCloseActive(true);
    show->SetHintRoomCloseActive(false);
    EXPECT_THAT(hints, ElementsAre("soon", "hide"));
}

// Starts with a list already applied and the request record cleared, so a test counts only the
// fetches of its own move.
class JoinMainRoomTest : public ShowServiceTest {
protected:
    JoinMainRoomTest() {
        list.Host("h1", "Ann");
        // Being immortal makes this room the one to move to.
        list.Room("main", 10, "h1").set_immortal(true);
        list.Room("other", 10);
        Fetch(list);
        session->requests.clear();
    }
    // The next fetch answers the same list.
    void QueueList() { session->replies.push_back(Rx::Observable<>::Return(list.Copy())); }

    GamesList list;
    Rx::Testing::Recorder<Rx::Unit> join;
};

TEST_F(JoinMainRoomTest, FromAnotherRoomThePopUpConfirmsOrTenSecondsEnterTheMainRoom) {
    for (const bool confirm : {true, false}) {
        // Both passes share the fixture, so calls from the first would otherwise be read in the
        // second.
        application->calls.clear();
        application->state = Framework::ApplicationState::Game;
        application->currentRoomGame = api->ShowGames()[1];
        // Left uncompleted in the second pass, where the pop-up stays open and time alone decides.
        Rx::Subject<Rx::Unit> popUp;
        popUps->changeRoomReply = popUp;
        QueueList();
        Rx::Testing::Recorder<Rx::Unit> moving;
        moving.Watch(show->JoinMainRoom());
        ASSERT_TRUE(popUps->changeRoomConfirm);
        EXPECT_FALSE(popUps->changeRoomCanReturn);
        EXPECT_EQ(popUps->changeRoomCurrentRoom, "Room other");
        ASSERT_TRUE(popUps->changeRoomHost);
        EXPECT_EQ(popUps->changeRoomHost->Id(), "h1");
        if (confirm) {
            popUps->changeRoomConfirm();
            // Confirming enters the room before the pop-up has closed.
            EXPECT_THAT(application->calls, ElementsAre("PlayGame main"));
            popUp.OnCompleted();
        } else {
            // First just short of ten seconds, then 10.1 s in total, which brackets the limit.
            driver.RunFor(Core::TimeSpan::FromSeconds(9.9));
            EXPECT_TRUE(application->calls.empty());
            driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
            EXPECT_THAT(application->calls, ElementsAre("PlayGame main"));
        }
        EXPECT_EQ(moving.completions, 1) << confirm;
        EXPECT_EQ(hostLoading->liveHost, "h1");
        EXPECT_EQ(hostLoading->calls.back(), true);
        EXPECT_EQ(log.Analytics().back(), "loading_start, [[game_place: round]]");
    }
}

TEST_F(JoinMainRoomTest, InTheMainRoomOnlyTheIndicatorAndTheHintMove) {
    application->state = Framework::ApplicationState::Game;
    application->currentRoomGame = api->ShowGames()[0];
    int hides = 0;
    const Core::EventConnection hiding = show->HintRoomCloseHide().Connect([&] { ++hides; });
    QueueList();
    // Kept without a subscriber at first: the hint and the indicator must react to the call
    // itself, while the indicator goes off only when the move ends.
    const Rx::Observable<Rx::Unit> moving = show->JoinMainRoom();
    EXPECT_EQ(hides, 1) << "at the call";
    EXPECT_THAT(waiting->waitingCalls, ElementsAre(true));
    join.Watch(moving);
    EXPECT_THAT(waiting->waitingCalls, ElementsAre(true, false));
    EXPECT_TRUE(application->calls.empty());
    EXPECT_TRUE(popUps->record->shown.empty());
    EXPECT_EQ(join.completions, 1);
}

TEST_F(JoinMainRoomTest, FourFailedFetchesSendThePlayerToTheLobby) {
    application->state = Framework::ApplicationState::Game;
    for (int run = 0; run < 4; ++run) {
        session->replies.push_back(Rx::Observable<>::Throw<Message>(std::runtime_error("offline")));
    }
    join.Watch(show->JoinMainRoom());
    EXPECT_EQ(session->requests.size(), 1u);
    // The runs start at 0, 2, 4 and 6 s. At 2.1 s two have run, and at 2.1 + 4.1 = 6.2 s all four.
    driver.RunFor(Core::TimeSpan::FromSeconds(2.1));
    EXPECT_EQ(session->requests.size(), 2u) << "runs 2 s apart";
    driver.RunFor(Core::TimeSpan::FromSeconds(4.1));
    EXPECT_EQ(session->requests.size(), 4u);
    EXPECT_THAT(application->calls, ElementsAre("BackToLobby"));
    EXPECT_EQ(hostLoading->calls.back(), true);
    // The move completes rather than fails, so a caller sees the lobby as a normal end.
    EXPECT_EQ(join.completions, 1);
    EXPECT_EQ(log.Count("Moving to the main room failed"), 4);
}

TEST_F(JoinMainRoomTest, OutsideARoomTheMainRoomIsEnteredAtOnce) {
    application->state = Framework::ApplicationState::Lobby;
    QueueList();
    join.Watch(show->JoinMainRoom());
    // The clock is not moved in this test, so the entry cannot have waited for the ten seconds.
    EXPECT_THAT(application->calls, ElementsAre("PlayGame main"));
    EXPECT_EQ(log.Analytics().back(), "loading_start, [[game_place: lobby]]");
}

}  // namespace
}  // namespace Tovak::Application::Testing
