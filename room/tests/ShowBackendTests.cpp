// The show and the host follow over the local back end and the real REST session.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "backend/LocalBackend.h"
#include "backend/areas/ShowArea.h"
#include "framework/Config.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/SessionSettings.h"
#include "net/TokenData.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/common/Host.pb.h"
#include "room/follow/HostFollowService.h"
#include "room/tests/ShowFixture.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::ShowArea;
using Ids = std::vector<std::string>;

// The system's time, on both sides, as the back end's other areas lay their schedules around it.
const std::int64_t Now =
    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();

// Replaces the scripted session inside the fixture with a real one that talks to a local back end.
// Members are built in declaration order: the log and the session need the fixture's clock, and
// the HTTP service needs the back end's certificate. They are destroyed in reverse, so the fixture
// goes last.
class ShowBackendTest : public ::testing::Test {
protected:
    ShowBackendTest() {
        // The configuration is static and outlives a test, so it is reset here and again in the
        // destructor.
        Framework::Config::ResetToDefaults();
        Framework::Config::SetPlayerId("player-1");
        // Has to be in the storage before the session initialises, under the key from the same
        // default settings the session gets. It is valid for 24 * 3600 = 86400 s from Now.
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = Core::DateTime::FromUnixTimeSeconds(Now + 24 * 3600);
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        // Client and show area start from the same second. The area's clock then stands still,
        // while the driver's moves on when a test runs it.
        f.driver.Clock().SetUtcNow(Core::DateTime::FromUnixTimeSeconds(Now));
        backend.Area<ShowArea>().SetClock([] { return Now; });
        session->Initialize();
        f.api->Init(session, http);
        // The fixture's show service was never started. It gives way to one started after the real
        // session is in place, and the fixture's destructor disposes whichever service f.show
        // holds by then.
        f.show->Dispose();
        f.show = std::make_shared<ShowService>(ShowServiceDependencies{
            f.api, f.images, f.waiting, f.popUps, f.application, f.hostLoading, std::uint64_t{60}});
        f.show->Initialize();
        connections.push_back(f.show->ShowUpdated().Connect([this] { ++showUpdates; }));
        connections.push_back(f.api->OnlineCounterUpdated().Connect([this] { ++counterUpdates; }));
    }
    ~ShowBackendTest() override {
        // The handlers count into members of this object, so they go before anything else is torn
        // down.
        connections.clear();
        session->Dispose();
        Framework::Config::ResetToDefaults();
    }

    // Runs the request to its end, waited for as loopback I/O.
    void Run(Rx::Observable<Rx::Unit> request) {
        // An error sets both flags, so the wait below ends on failure as well as on completion,
        // and the check after it tells the two apart.
        bool done = false;
        bool failed = false;
        auto subscription = request.Subscribe(
            [](Rx::Unit) {}, [&](std::exception_ptr) { failed = done = true; }, [&] { done = true; });
        // A failed ASSERT returns from Run only; the calling test goes on.
        ASSERT_TRUE(f.driver.PumpIoUntil([&] { return done; }));
        EXPECT_FALSE(failed);
    }
    Ids Followed() const { return backend.Area<ShowArea>().FollowedHosts(); }
    // The room of the list by id.
    Framework::ShowGameModel Room(const std::string& id) const {
        for (const Framework::ShowGameModel& room : f.api->ShowGames()) {
            if (room.GameId == id) {
                return room;
            }
        }
        // Records a failure without stopping the test, which goes on with an empty model.
        ADD_FAILURE() << "no room " << id;
        return {};
    }
    // Needs a fetched list with a main room that has a schedule, since neither is checked here.
    // The result is a copy, so it stays valid after the next fetch.
    std::string MainLiveHost() const { return f.api->MainGame()->ShowScheduleConfig->live_host_id(); }

    ShowFixture f{false};
    AppLogCapture log{&f.driver.Clock()};
    Backend::LocalBackend backend;
    // The endpoint is looked up through a callback into the back end, so this object has to
    // outlive the service's use of it.
    std::shared_ptr<Net::HttpApiRequestService> http = std::make_shared<Net::HttpApiRequestService>(
        Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
        Net::HttpTransportOptions{backend.CertificatePem()});
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Net::ApplicationApiService> session =
        std::make_shared<Net::ApplicationApiService>(http, storage, Net::SessionSettings{}, f.driver.Clock());
    std::vector<Core::EventConnection> connections;
    int showUpdates = 0;
    int counterUpdates = 0;
};

// The back end's show becomes the client's rooms, hosts and channel; fetched again, only the counters
// moved: they are announced, the show is not, and no picture is asked for again.
TEST_F(ShowBackendTest, TheShowComesFromTheBackEndAndAFetchWithOnlyNewCountersReloadsNoPicture) {
    // The strict form hands an error on, so a failed fetch fails inside Run instead of passing
    // unnoticed.
    Run(f.api->GetListOfGamesStrict());
    EXPECT_EQ(Framework::Config::AgoraAppId, ShowArea::AppId);
    const std::vector<ShowRoomViewModel>& rooms = f.show->Rooms();
    // Stops the test if the list is too short, as rooms[0] is read below.
    ASSERT_GE(rooms.size(), 4u);
    ASSERT_TRUE(f.api->MainGame());
    EXPECT_EQ(f.api->MainGame()->GameId, backend.GameId());
    EXPECT_EQ(f.api->MainGame()->AgoraRoomId, ShowArea::ChannelOf(backend.GameId()));
    const std::string live = MainLiveHost();
    ASSERT_FALSE(live.empty());
    EXPECT_EQ(rooms[0].LiveHost, live);
    EXPECT_LE(rooms[0].StartTime, Core::DateTime::FromUnixTimeSeconds(Now));
    ASSERT_TRUE(f.api->NewbieGame());
    EXPECT_EQ(f.api->NewbieGame()->GameId, ShowArea::NewbieRoomId);
    EXPECT_TRUE(Room(ShowArea::ClosingRoomId).IsClosing);
    const Api::Host& record = f.api->HostsConfig()->hosts(0);
    ASSERT_NE(f.show->GetHostById(record.id()), nullptr);
    EXPECT_EQ(f.show->GetHostById(record.id())->Name(), record.name());
    const std::string picture = record.host_image_url();
    // The count before the second fetch. It must be above 0, or comparing it after that fetch
    // would prove nothing.
    const int asked = f.images->acquires[picture];
    EXPECT_GT(asked, 0);
    EXPECT_EQ(showUpdates, 1);
    EXPECT_EQ(counterUpdates, 1);

    Run(f.api->GetListOfGamesStrict());
    EXPECT_EQ(counterUpdates, 2);
    EXPECT_EQ(showUpdates, 1);
    EXPECT_EQ(f.images->acquires[picture], asked);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// The closing room's player is asked to move; the back end's list is fetched and its main room entered.
TEST_F(ShowBackendTest, TheClosingRoomsPlayerMovesToTheBackEndsMainRoom) {
    Run(f.api->GetListOfGamesStrict());
    f.application->state = Framework::ApplicationState::Game;
    f.application->currentRoomGame = Room(ShowArea::ClosingRoomId);
    // The pop-up counts as open until this subject completes, which lets the test confirm first
    // and close it afterwards.
    Rx::Subject<Rx::Unit> popUp;
    f.popUps->changeRoomReply = popUp;
    Rx::Testing::Recorder<Rx::Unit> moving;
    moving.Watch(f.show->JoinMainRoom());
    // The list arrives over loopback, so the confirm callback appears only after I/O has been
    // pumped.
    ASSERT_TRUE(f.driver.PumpIoUntil([&] { return static_cast<bool>(f.popUps->changeRoomConfirm); }));
    EXPECT_EQ(f.popUps->changeRoomCurrentRoom, "Last Call");
    ASSERT_TRUE(f.popUps->changeRoomHost);
    EXPECT_EQ(f.popUps->changeRoomHost->Id(), MainLiveHost());
    f.popUps->changeRoomConfirm();
    popUp.OnCompleted();
    EXPECT_EQ(f.application->calls, Ids{"PlayGame " + backend.GameId()});
    EXPECT_EQ(moving.completions, 1);
    // One request from the first fetch and one from the move itself.
    EXPECT_EQ(backend.RequestsTo("/games/").size(), 2u);
}

// While the back end fails the list, the move is tried 4 times 2 s apart, then the player goes to the lobby.
TEST_F(ShowBackendTest, FailedListsSendThePlayerToTheLobbyAfterFourRuns) {
    Run(f.api->GetListOfGamesStrict());
    f.application->state = Framework::ApplicationState::Game;
    f.application->currentRoomGame = Room(ShowArea::ClosingRoomId);
    // Switched on after the first list is in, so the closing room is known and only the fetches of
    // the move fail.
    backend.Area<ShowArea>().SetListsFailing(true);
    Rx::Testing::Recorder<Rx::Unit> moving;
    moving.Watch(f.show->JoinMainRoom());
    // Replies need I/O and the pauses between runs need the driver's clock, so each step moves
    // both. Three pauses of 2 s make 6 s, or about 12 steps of 0.5 s; the limit of 400 steps ends
    // the loop if the move does not complete.
    for (int step = 0; step < 400 && moving.completions == 0; ++step) {
        f.driver.PumpIo(std::chrono::seconds(2));
        f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    }
    EXPECT_EQ(f.application->calls, Ids{"BackToLobby"});
    EXPECT_EQ(moving.completions, 1);
    EXPECT_EQ(log.Count("Moving to the main room failed"), 4);
}

// The main room's live host is followed on the back end; once the show names two hosts, both are followed
// and unfollowed together, and the fetched list is the back end's.
TEST_F(ShowBackendTest, FollowingTheLiveHostsIsKeptByTheBackEnd) {
    Run(f.api->GetListOfGamesStrict());
    // The follow service is given the application, not the show, so the room set here is where it
    // can learn the live host.
    f.application->currentRoomGame = f.api->MainGame();
    auto liveShow = std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    auto follow = std::make_shared<HostFollowService>(
        session, liveShow, std::make_shared<Framework::FakePushNotificationService>(), f.application);
    follow->Initialize();
    EXPECT_TRUE(follow->IsHostLive());

    Run(follow->FollowHost());
    EXPECT_EQ(Followed(), Ids{MainLiveHost()});
    EXPECT_TRUE(follow->IsLiveHostFollowed());
    auto changed = std::make_shared<Api::LiveShowNotification>();
    changed->set_status(Api::LiveShowStatus::host_changed);
    // An ampersand joins the ids of hosts who are live together, so this names two.
    changed->set_host_id(MainLiveHost() + "&h2");
    liveShow->liveShowStatusChanged.Raise(changed);
    // The first host is still followed but h2 is not, and the answer is yes only when both are.
    EXPECT_FALSE(follow->IsLiveHostFollowed());
    Run(follow->FollowHost());
    // The first host is followed a second time yet listed once. The extra parentheses keep the
    // macro from splitting the braces at the comma.
    EXPECT_EQ(Followed(), (Ids{MainLiveHost(), "h2"}));
    Run(follow->FetchHostFollowsList());
    EXPECT_EQ(follow->FollowedHostsList(), (Ids{MainLiveHost(), "h2"}));
    Run(follow->UnfollowHost());
    EXPECT_TRUE(Followed().empty());
    EXPECT_TRUE(follow->FollowedHostsList().empty());
    // Ended before the destructor disposes the session it works through.
    follow->Dispose();
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
