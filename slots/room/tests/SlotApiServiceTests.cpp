/*
 * Runs the slot room's API service against a loopback websocket server and a fake session that
 * records requests and hands out queued replies. A join needs both sides: the REST request must be
 * posted and the socket opened, and the test then emits the reply that completes it. Room updates
 * pushed over the socket count from that moment on. The service's signals fill joinedBets and
 * closing, while the captured log shows which frames were dropped and tells the tests when the
 * socket has been read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/api/NetworkErrorException.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/LoopbackWebSocketServer.h"
#include "net/tests/BingoApiTestSupport.h"
#include "net/tests/NetTestSupport.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/SlotRoomBonusRoundDaubRequest.pb.h"
#include "protocol/api/SlotRoomGameSpinRequest.pb.h"
#include "protocol/api/SlotRoomGameSpinResponse.pb.h"
#include "protocol/api/SlotRoomUpdateNotification.pb.h"
#include "slots/room/SlotApiService.h"

namespace Tovak::SlotClient {
namespace {

using Net::Testing::Frame;
using Message = std::shared_ptr<google::protobuf::Message>;

std::shared_ptr<Api::JoinGameNotificationV2> SlotJoinReply() {
    auto reply = std::make_shared<Api::JoinGameNotificationV2>();
    reply->set_game_id("room-slots");
    reply->set_agora_token("video-secret");
    reply->set_server_time("2026-12-28T03:00:00.000Z");
    // A single bet makes the list one long, and that length is what the fixture records in
    // joinedBets.
    reply->mutable_slot_room_state()->mutable_game_config()->add_bets_per_line(5);
    return reply;
}

// The slot room's API over the loopback websocket server and the fake session, with the log captured.
class SlotApiServiceTest : public ::testing::Test {
protected:
    SlotApiServiceTest() : log(Net::Testing::CaptureLog(logScope, driver.Clock())) {
        // This flag belongs to the class and not to an object, so a value left by another test
        // would otherwise carry over into this one.
        Framework::Config::RoomClosed = false;
        Net::RoomApiServices room{inventory, application, {}, {}};
        service = std::make_shared<SlotApiService>(std::move(room));
        service->Init(session, nullptr);
        service->Initialize();
        // Both handlers are connected before a test can join, so the first signal is not missed. A
        // null state is recorded as -1, which keeps it apart from a state with an empty bet list,
        // recorded as 0.
        joined = service->GameJoined().Connect([this](const std::shared_ptr<Api::SlotRoomState>& state) {
            joinedBets.push_back(state ? state->game_config().bets_per_line_size() : -1);
        });
        updated = service->GameUpdated().Connect(
            [this](const std::shared_ptr<Api::SlotRoomUpdateNotification>& update) {
                closing.push_back(update->is_room_closing());
            });
    }
    ~SlotApiServiceTest() override {
        // The subscriptions go first, so the recorder hears nothing from the service's shutdown.
        // The log scope goes last and still captures what the service logs while it is disposed
        // of.
        subscriptions.Dispose();
        service->Dispose();
        service.reset();
        logScope.reset();
    }

    // The queued subject and the returned one share their state, so emitting on the returned copy
    // answers the request that took the queued one. Replies are used in the order they were
    // queued, so this is called before the request it should answer.
    Rx::Subject<Message> QueueReply() {
        Rx::Subject<Message> reply;
        session->replies.push_back(reply);
        return reply;
    }

    void Join() {
        auto answer = QueueReply();
        join.Watch(service->JoinGame("room-slots")).AddTo(subscriptions);
        // The request and the open socket are awaited before the reply is emitted, so the join has
        // both halves and finishes during EmitAndComplete without more pumping.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return !session->requests.empty(); }));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() == 1; }));
        answer.EmitAndComplete(SlotJoinReply());
        ASSERT_EQ(join.values.size(), 1u);
    }

    // Sends the frames and a marker, and waits until the marker was read.
    void SendAndWait(const std::vector<std::string>& frames) {
        // Frames on one socket are read in order, so once the marker's warning is logged, the
        // frames before it have been read too. Counting beforehand keeps an earlier marker from
        // ending the wait: a second call starts at 1 and waits for 2. The socket must be open
        // already.
        const std::size_t before = CountLines("Unknown notification type Marker");
        for (const std::string& frame : frames) {
            server.Send(frame);
        }
        server.Send(R"({"type":"Marker","payload":"","message_id":0})");
        ASSERT_TRUE(
            driver.PumpIoUntil([&] { return CountLines("Unknown notification type Marker") > before; }));
    }

    // Counts lines and not occurrences: a line that holds the text twice adds one.
    std::size_t CountLines(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& line : log->Texts()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    Api::SlotRoomUpdateNotification Closing() const {
        Api::SlotRoomUpdateNotification update;
        update.set_is_room_closing(true);
        return update;
    }

    // The order of these members matters, as they are initialised from top to bottom: log is made
    // from logScope and the driver's clock, and socketAddress needs the server's base address.
    Core::TestDriver driver;
    std::optional<Framework::LogScope> logScope;
    std::shared_ptr<Logging::MemoryAppender> log;
    Net::Testing::LoopbackWebSocketServer server;
    Net::Testing::RoomSocketAddressScope socketAddress{server.BaseUrl() + "socket"};
    std::shared_ptr<Net::Testing::FakeApplicationApiService> session =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<SlotApiService> service;
    Rx::CompositeDisposable subscriptions;
    Rx::Testing::Recorder<Rx::Unit> join;
    Core::EventConnection joined;
    Core::EventConnection updated;
    std::vector<int> joinedBets;
    std::vector<bool> closing;
};

TEST_F(SlotApiServiceTest, FramesCountOnlyOnceJoinedAndABingoFrameIsDroppedWithAWarning) {
    // Set before the join, because the token becomes part of the address with which the socket is
    // opened.
    session->token = "session-secret";
    auto answer = QueueReply();
    join.Watch(service->JoinGame("room-slots")).AddTo(subscriptions);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !session->requests.empty(); }));
    EXPECT_EQ(session->requests[0].path, "games/room-slots/join");
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() == 1; }));
    EXPECT_EQ(server.UpgradeTargets().at(0), "/socket?game_id=room-slots&token=session-secret&source=client");

    // The socket is open here but the REST reply is still held back, so the room does not count as
    // joined.
    SendAndWait({Frame("slot_room_update_notification", Closing())});
    EXPECT_TRUE(closing.empty()) << "a push before the join is dropped";

    answer.EmitAndComplete(SlotJoinReply());
    EXPECT_EQ(join.values.size(), 1u);
    EXPECT_EQ(joinedBets, std::vector<int>{1});
    EXPECT_EQ(service->AgoraToken(), "video-secret");

    Api::BallCallNotification ball;
    ball.set_ball_call(3);
    // The bingo room's frames, should they come, are dropped with a warning each.
    SendAndWait({Frame("slot_room_update_notification", Closing()), Frame("ball_call", ball),
                 Frame("live_show_game_notification", std::string())});
    // One entry although two updates were sent: the one pushed before the join was neither kept
    // nor delivered later.
    EXPECT_EQ(closing, std::vector<bool>{true});
    EXPECT_EQ(CountLines("SlotRoomUpdateNotification - "), 1u);
    EXPECT_EQ(CountLines("WARN|SlotApiService dropped a ball_call frame (type 1), which it does not handle"),
              1u)
        << "the ball call is dropped with a warning";
    EXPECT_EQ(CountLines("WARN|SlotApiService dropped a live_show_game_notification frame (type 24)"), 1u);
    EXPECT_EQ(CountLines("Exception"), 0u);
    // The token was in the upgrade request's query checked above, so a log line with the full
    // socket address would show up here.
    EXPECT_EQ(CountLines("session-secret"), 0u) << "the socket address is never logged";
}

TEST_F(SlotApiServiceTest, ASpinIsASpendingRequestWithTheBetAndNoForcedStops) {
    Join();
    for (const std::optional<std::vector<int>>& stops :
         {std::optional<std::vector<int>>{}, std::optional<std::vector<int>>{{1, 2, 3, 4, 5}}}) {
        Rx::Testing::Recorder<std::shared_ptr<Api::SlotRoomGameSpinResponse>> spin;
        // No reply is queued for the spins, yet each gets one value at once from the session.
        spin.Watch(service->Spin(5, stops));
        EXPECT_EQ(spin.values.size(), 1u);
    }
    // The join is request 0, and the two spins are requests 1 and 2.
    ASSERT_EQ(session->requests.size(), 3u);
    for (std::size_t i = 1; i < 3; ++i) {
        const auto& request = session->requests[i];
        EXPECT_EQ(request.path, "slots/room-spin");
        EXPECT_EQ(request.method, Framework::HttpApiMethod::POST);
        EXPECT_FALSE(request.retryAfterDelivery);
        // The first spin had no stops and the second had five. Equal bytes show that the stops are
        // left out of the request.
        EXPECT_EQ(request.body->SerializeAsString(), session->requests[1].body->SerializeAsString());
    }
    // The cast is unchecked and relies on the path verified above to tell which message the body
    // holds.
    const auto& body = static_cast<const Api::SlotRoomGameSpinRequest&>(*session->requests[1].body);
    EXPECT_EQ(body.game_id(), "room-slots");
    EXPECT_EQ(body.bet_per_line(), 5);

    (void)service->Daub("round-1", 4).Subscribe();
    // The daub was the last request sent, so it is read from the back of the list.
    const auto& daub = static_cast<const Api::SlotRoomBonusRoundDaubRequest&>(*session->requests.back().body);
    EXPECT_EQ(session->requests.back().path, "slots/room-bonus-round-daub");
    EXPECT_EQ(daub.bonus_round_id(), "round-1");
    EXPECT_EQ(daub.daubed_index(), 4);
}

TEST_F(SlotApiServiceTest, ASocketClosedDuringTheRestJoinFailsTheAttemptAndTheJoinIsRetried) {
    // This first reply is never emitted, so the REST join is still pending when the server closes
    // the socket.
    QueueReply();
    auto second = QueueReply();
    join.Watch(service->JoinGame("room-slots")).AddTo(subscriptions);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return session->requests.size() == 1; }));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.OpenCount() == 1; }));
    server.Close(4000, "room moved");
    ASSERT_TRUE(driver.PumpIoUntil([&] { return CountLines("WebSocket closed unexpected: reason=") > 0; }));
    EXPECT_EQ(CountLines("WebSocket closed unexpected: reason=room moved, code=4000, wasClean=True"), 1u);
    // The failed attempt stays inside the service: the caller's join has neither completed nor
    // failed and goes on waiting for the retry.
    EXPECT_FALSE(join.Ended());
    // The retry after 2 s connects again and posts a second join.
    ASSERT_TRUE(driver.RunUntil([&] { return service->IsSocketAlive(); }, 100'000));
    ASSERT_TRUE(driver.PumpIoUntil([&] { return session->requests.size() == 2; }));
    // The second request takes the second queued reply, and the caller sees a single value
    // although two joins were posted.
    second.EmitAndComplete(SlotJoinReply());
    EXPECT_EQ(join.values.size(), 1u);
}

}  // namespace
}  // namespace Tovak::SlotClient
