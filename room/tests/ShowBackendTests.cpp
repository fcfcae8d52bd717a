// The show and the host follow over the local back end and the real REST session.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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
#include "protocol/api.pb.h"
#include "protocol/common.pb.h"
#include "room/follow/HostFollowService.h"
#include "room/tests/ShowFixture.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::ShowArea;
using Ids = std::vector<std::string>;

// 2024-05-01 19:30:00 UTC, on both sides.
constexpr std::int64_t Now = 1'714'591'800;

class ShowBackendTest : public ::testing::Test {
protected:
    ShowBackendTest() {
        Framework::Config::ResetToDefaults();
        Framework::Config::SetPlayerId("player-1");
        Net::TokenData token;
        token.Token = backend.SessionToken();
        token.ValidTo = Core::DateTime::FromUnixTimeSeconds(Now + 24 * 3600);
        storage->Store<Net::TokenData>(Net::SessionSettings{}.tokenKey, token);
        f.driver.Clock().SetUtcNow(Core::DateTime::FromUnixTimeSeconds(Now));
        backend.Area<ShowArea>().SetClock([] { return Now; });
        session->Initialize();
        f.api->Init(session, http);
        f.show->Dispose();
        f.show = std::make_shared<ShowService>(ShowServiceDependencies{
            f.api, f.images, f.waiting, f.popUps, f.application, f.hostLoading, std::uint64_t{60}});
        f.show->Initialize();
        connections.push_back(f.show->ShowUpdated().Connect([this] { ++showUpdates; }));
        connections.push_back(f.api->OnlineCounterUpdated().Connect([this] { ++counterUpdates; }));
    }
    ~ShowBackendTest() override {
        connections.clear();
        session->Dispose();
        Framework::Config::ResetToDefaults();
    }

    // Runs the request to its end, waited for as loopback I/O.
    void Run(Rx::Observable<Rx::Unit> request) {
        bool done = false;
        bool failed = false;
        auto subscription = request.Subscribe(
            [](Rx::Unit) {}, [&](std::exception_ptr) { failed = done = true; }, [&] { done = true; });
        ASSERT_TRUE(f.driver.PumpIoUntil([&] { return done; }));
        EXPECT_FALSE(failed);
    }
    Ids Followed() const { return backend.Area<ShowArea>().FollowedHosts(); }

    ShowFixture f{false};
    Backend::LocalBackend backend;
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
    Run(f.api->GetListOfGamesStrict());
    EXPECT_EQ(Framework::Config::AgoraAppId, ShowArea::AppId);
    const std::vector<ShowRoomViewModel>& rooms = f.show->Rooms();
    ASSERT_EQ(rooms.size(), 4u);
    EXPECT_EQ(rooms[0].GameId, backend.GameId());
    EXPECT_EQ(rooms[0].LiveHost, "h1");
    EXPECT_EQ(rooms[0].StartTime, Core::DateTime::FromUnixTimeSeconds(Now - 3600));
    ASSERT_TRUE(f.api->MainGame());
    EXPECT_EQ(f.api->MainGame()->AgoraRoomId, ShowArea::ChannelOf(backend.GameId()));
    ASSERT_TRUE(f.api->NewbieGame());
    EXPECT_EQ(f.api->NewbieGame()->GameId, ShowArea::NewbieRoomId);
    EXPECT_TRUE(f.api->ShowGames()[3].IsClosing);
    ASSERT_NE(f.show->GetHostById("h1"), nullptr);
    EXPECT_EQ(f.show->GetHostById("h1")->Name(), "Mia");
    EXPECT_EQ(f.show->GetHostById("h2")->MetaStrings()->size(), 2u);
    const std::string picture = f.api->HostsConfig()->hosts(0).host_image_url();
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
    f.application->currentRoomGame = f.api->ShowGames()[3];
    Rx::Subject<Rx::Unit> popUp;
    f.popUps->changeRoomReply = popUp;
    Rx::Testing::Recorder<Rx::Unit> moving;
    moving.Watch(f.show->JoinMainRoom());
    ASSERT_TRUE(f.driver.PumpIoUntil([&] { return static_cast<bool>(f.popUps->changeRoomConfirm); }));
    EXPECT_EQ(f.popUps->changeRoomCurrentRoom, "Last Call");
    ASSERT_TRUE(f.popUps->changeRoomHost);
    EXPECT_EQ(f.popUps->changeRoomHost->Id(), "h1");
    f.popUps->changeRoomConfirm();
    popUp.OnCompleted();
    EXPECT_EQ(f.application->calls, Ids{"PlayGame " + backend.GameId()});
    EXPECT_EQ(moving.completions, 1);
    EXPECT_EQ(backend.RequestsTo("/games/").size(), 2u);
}

// The main room's live host is followed on the back end; once the show names two hosts, both are followed
// and unfollowed together, and the fetched list is the back end's.
TEST_F(ShowBackendTest, FollowingTheLiveHostsIsKeptByTheBackEnd) {
    Run(f.api->GetListOfGamesStrict());
    f.application->currentRoomGame = f.api->MainGame();
    auto liveShow = std::make_shared<Net::Testing::FakeLiveShowViewModel>();
    auto follow = std::make_shared<HostFollowService>(
        session, liveShow, std::make_shared<Framework::FakePushNotificationService>(), f.application);
    follow->Initialize();
    EXPECT_TRUE(follow->IsHostLive());

    Run(follow->FollowHost());
    EXPECT_EQ(Followed(), Ids{"h1"});
    EXPECT_TRUE(follow->IsLiveHostFollowed());
    auto changed = std::make_shared<Api::LiveShowNotification>();
    changed->set_status(Api::LiveShowStatus::host_changed);
    changed->set_host_id("h1&h2");
    liveShow->liveShowStatusChanged.Raise(changed);
    EXPECT_FALSE(follow->IsLiveHostFollowed());
    Run(follow->FollowHost());
    EXPECT_EQ(Followed(), (Ids{"h1", "h2"}));
    Run(follow->FetchHostFollowsList());
    EXPECT_EQ(follow->FollowedHostsList(), (Ids{"h1", "h2"}));
    Run(follow->UnfollowHost());
    EXPECT_TRUE(Followed().empty());
    EXPECT_TRUE(follow->FollowedHostsList().empty());
    follow->Dispose();
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

}  // namespace
}  // namespace Tovak::Application::Testing
