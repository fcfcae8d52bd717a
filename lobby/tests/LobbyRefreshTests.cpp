/*
 * Tests what the lobby does once it has started: the repeating requests, the maintenance pop-up,
 * the return from a pause and the deep link actions. Each test settles the start-up chain first,
 * then moves the manual clock or raises an event and reads the fakes. Replies for the API are
 * queued before the clock reaches the tick that takes them, one per FetchAppConfig, so their order
 * decides which tick sees which state.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lobby/tests/LobbyFixture.h"
#include "protocol/api/SystemStateResponse.pb.h"

namespace Tovak::Application::Testing {
namespace {

// Returned as the base message pointer, the type the API fake's replies carry.
std::shared_ptr<google::protobuf::Message> SystemState(bool maintenance) {
    auto state = std::make_shared<Api::SystemStateResponse>();
    state->mutable_maintenance_mode_config()->set_enabled(maintenance);
    return state;
}

// The API fake keeps its own request list, which clearing the journal doesn't touch, so this
// counts from the start of the service.
int Requests(const LobbyFixture& f, const std::string& path) {
    return static_cast<int>(std::count_if(f.api->requests.begin(), f.api->requests.end(),
                                          [&](const auto& request) { return request.path == path; }));
}

TEST(LobbyRefresh, FourRequestsGoOutEveryFifteenSecondsAndTheCounterEveryThree) {
    LobbyFixture f;
    f.StartAndSettle();
    // Drops the lines of the start-up chain, so the counts below belong to the timers.
    f.journal->clear();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(14.9));
    EXPECT_FALSE(f.Has("GetListOfGames"));
    // Ticks at 3, 6, 9 and 12 seconds; the fifth falls at 15, together with the first refresh.
    EXPECT_EQ(f.Count("UpdateOnlineCounter"), 4);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(f.Count("GetListOfGames"), 1);
    EXPECT_EQ(f.Count("UpdateMomentsStatus"), 1);
    EXPECT_EQ(f.eventStatus->updates, 1);
    EXPECT_EQ(f.Count("TrySendCachedResult"), 1);
    EXPECT_EQ(Requests(f, "FetchAppConfig"), 1);
    EXPECT_EQ(f.Count("UpdateOnlineCounter"), 5);
    // Reaches 30.1 seconds, just past the second refresh.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15));
    EXPECT_EQ(f.Count("GetListOfGames"), 2);
    f.Stop();
    // Two more refreshes would fall in these 30 seconds, at 45 and 60, so an unchanged count shows
    // that stopping ends the timer.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(30));
    EXPECT_EQ(f.Count("GetListOfGames"), 2);
}

TEST(LobbyRefresh, FailuresAreLoggedAndTheNextTickTriesAgain) {
    LobbyFixture f;
    f.StartAndSettle();
    // Each of the four requests fails through its own fake, so the four log lines below show that
    // one failure doesn't keep the others from going out.
    f.moments->updateFailure = std::make_exception_ptr(std::runtime_error("moments down"));
    f.eventStatus->failure = std::make_exception_ptr(std::runtime_error("events down"));
    f.showApi->fetchReply = Rx::Observable<>::Throw(std::runtime_error("games down"));
    f.api->replies.push_back(
        Rx::Observable<>::Throw<std::shared_ptr<google::protobuf::Message>>(
            std::make_exception_ptr(std::runtime_error("state down"))));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15.1));
    for (const char* request : {"GetListOfGames", "UpdateMomentsStatus", "UpdateEventStatus", "FetchAppConfig"}) {
        EXPECT_TRUE(f.log.HasLineContaining(std::string("ERROR|Lobby refresh: ") + request + " failed")) << request;
    }
    // A refresh that succeeds sends the cached result; this failed one must not.
    EXPECT_FALSE(f.Has("TrySendCachedResult"));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15));
    // The journal wasn't cleared here, so two lines also mean that start-up itself asked for no
    // list.
    EXPECT_EQ(f.Count("GetListOfGames"), 2);
}

TEST(LobbyRefresh, MaintenanceShowsItsPopUpWhoseCloseRestarts) {
    LobbyFixture f;
    f.StartAndSettle();
    f.api->replies.push_back(Rx::Observable<>::Return(SystemState(true)));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15.1));
    // The state sets only the enabled flag, so the pop-up gets the default time.
    ASSERT_EQ(f.genericPopUps->shown.back(), "Maintenance: 0001-01-01T00:00:00.000Z");
    // Showing the pop-up doesn't restart anything; only closing it does.
    EXPECT_TRUE(f.navigator->calls.empty());
    // Clears the start-up lines, so what is found next was logged by the close.
    f.log.Clear();
    f.genericPopUps->lastMaintenanceClose();
    EXPECT_TRUE(f.log.HasLineContaining("loading_start"));
    EXPECT_TRUE(f.log.HasLineContaining("lobby"));
    EXPECT_TRUE(f.loading->calls.back());
    EXPECT_EQ(f.navigator->calls, std::vector<std::string>{"RestartApplication"});
}

TEST(LobbyRefresh, MaintenanceWaitsWhilePopUpsAreLockedAndIgnoresAStateWithoutIt) {
    LobbyFixture f;
    f.StartAndSettle();
    // The first maintenance state arrives under the lock and the lock is lifted before the second
    // tick. That tick brings a state without maintenance, so the empty list below shows that the
    // blocked pop-up is not kept for later.
    f.overlay->locks = 1;
    f.api->replies.push_back(Rx::Observable<>::Return(SystemState(true)));
    f.api->replies.push_back(Rx::Observable<>::Return(
        std::shared_ptr<google::protobuf::Message>(std::make_shared<Api::SystemStateResponse>())));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15.1));
    f.overlay->locks = 0;
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15));
    EXPECT_TRUE(f.genericPopUps->shown.empty());
    // A new maintenance state on the third tick, with no lock, does show it.
    f.api->replies.push_back(Rx::Observable<>::Return(SystemState(true)));
    f.driver.RunFor(Core::TimeSpan::FromSeconds(15));
    EXPECT_EQ(f.genericPopUps->shown.size(), 1u);
}

struct PauseCase {
    const char* name;
    bool paused;           // a pause came before the resume
    double secondsAway;
    bool online;
    bool restarts;
};

class LobbyPause : public testing::TestWithParam<PauseCase> {};

TEST_P(LobbyPause, ResumeAfterALongAbsenceOrOfflineRestarts) {
    const PauseCase& c = GetParam();
    LobbyFixture f;
    f.StartAndSettle();
    if (c.paused) {
        f.pause.Raise(true);
        // A pause halts deep link processing at once; a resume without a restart turns it on again
        // and processes once.
        EXPECT_FALSE(f.deepLinks->processingActive);
    }
    f.driver.Clock().Advance(Core::TimeSpan::FromSeconds(c.secondsAway));
    f.online = c.online;
    f.pause.Raise(false);

    EXPECT_TRUE(f.log.HasLineContaining("OnApplicationPause: pause = False, time = "));
    if (c.restarts) {
        EXPECT_EQ(f.navigator->calls, std::vector<std::string>{"RestartApplication"});
        EXPECT_TRUE(f.loading->calls.back());
        // Sixteen seconds cover a whole refresh period and several counter ticks, so an empty
        // journal means both timers have stopped.
        f.journal->clear();
        f.driver.RunFor(Core::TimeSpan::FromSeconds(16));
        EXPECT_TRUE(f.journal->empty()) << "no refresh between the restart and the unload";
    } else {
        EXPECT_TRUE(f.navigator->calls.empty());
        EXPECT_TRUE(f.deepLinks->processingActive);
        EXPECT_EQ(f.deepLinks->processCount, 1);
    }
}

// The limit itself still counts as short: 600 seconds away goes on, 600.1 restarts. A resume with
// no pause before it restarts after one second even online, and being offline restarts however
// short the absence was.
INSTANTIATE_TEST_SUITE_P(Cases, LobbyPause,
                         testing::Values(PauseCase{"SixHundredSeconds", true, 600, true, false},
                                         PauseCase{"JustOverSixHundred", true, 600.1, true, true},
                                         PauseCase{"NoPauseBefore", false, 1, true, true},
                                         PauseCase{"OfflineAfterOneSecond", true, 1, false, true}),
                         [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

TEST(LobbyDeepLinks, ActionsShowDeepLinkRewardsThenTheLobbyCrmPopUpUnlessARoomIsEntered) {
    LobbyFixture f;
    f.StartAndSettle();
    f.journal->clear();
    // Makes the CRM trigger report a pop-up, which leads to the ShowCrmPopup line at the end of
    // the sequence.
    f.crm->anyPopupTriggered = true;
    f.deepLinks->showDeepLinkActions.Raise();
    EXPECT_EQ(*f.journal, (std::vector<std::string>{"ShowPendingDeepLinkRewards", "TriggerDeepLinkCrmPopup",
                                                    "TriggerCrmPopup(10)", "ShowCrmPopup(1)"}));
    f.journal->clear();
    // The CRM flag is still set, so only the pending room entry can be what keeps the whole
    // sequence from running.
    f.deepLinks->needGoToGame = true;
    f.deepLinks->showDeepLinkActions.Raise();
    EXPECT_TRUE(f.journal->empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
