/*
 * Drives the room service over a loopback web socket and checks its events, its state, its log
 * lines and the requests it sends. A test builds the service with Make, enters the room with Join,
 * connects handlers that write into local variables, then sends frames and compares what was
 * collected. What happens on the socket is waited for by pumping the driver until a condition
 * holds. The marker that ends a send leaves one ERROR line of its own, so the exact counts of
 * ERROR lines include it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "net/tests/BingoApiTestSupport.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/ChatMessageRequest.pb.h"
#include "protocol/api/GiftRequest.pb.h"
#include "protocol/api/GiftResponse.pb.h"
#include "protocol/api/LiveShowNotification.pb.h"
#include "protocol/api/PlayerMessageNotification.pb.h"
#include "protocol/common/EventCompletedNotification.pb.h"

namespace Tovak::Net::Testing {
namespace {

// A batched frame whose fields arrive in the reverse of their field order: each part is a message of its
// own, and the parts concatenated decode as one.
std::string ReversedBatch() {
    // Protobuf merges concatenated encodings on parsing: singular messages are merged field by
    // field and repeated fields are appended. The joined parts therefore read as one batch, with
    // c1 before c2 and g1 before g2.
    std::string payload;
    Api::BatchedNotification part;
    part.mutable_game_config_change()->set_game_id("7");
    part.mutable_game_config_change()->set_chat_delay(2);
    payload += Api::Encode(part);
    part.Clear();
    part.mutable_round_start_time_changed()->set_round_id("r2");
    payload += Api::Encode(part);
    part.Clear();
    part.set_remove_player_messages("p9");
    payload += Api::Encode(part);
    part.Clear();
    part.add_chat_messages()->set_message("c1");
    part.add_chat_messages()->set_message("c2");
    payload += Api::Encode(part);
    part.Clear();
    part.add_gift_notifications()->set_name("g1");
    part.add_gift_notifications()->set_name("g2");
    payload += Api::Encode(part);
    part.Clear();
    part.mutable_bingo_call_notification()->set_round_id("r1");
    payload += Api::Encode(part);
    return payload;
}

// Sends the same reversed batch once per pass and lets a different handler throw each time. The
// steps must come in the service's own order, not in the order of the bytes, and a throwing
// handler must not stop the steps after it.
TEST_F(BingoApiTest, ABatchedFrameRunsEveryStepInOrderWhateverStepThrows) {
    Make();
    Join();
    std::vector<std::string> steps;
    // Empty means that no handler throws, since every step has a name.
    std::string throwAt;
    auto step = [&](const std::string& name) {
        // The step is recorded before it may throw, so a failing handler still shows in the list
        // and the expected list is the same in every pass.
        steps.push_back(name);
        if (name == throwAt) {
            throw std::runtime_error("handler of " + name + " failed");
        }
    };
    auto c1 = service->ChatGameConfigChanged().Connect(
        [&](const ChatGameConfig& config) { step("config " + config.GameId); });
    auto c2 = service->GiftReceived().Connect(
        [&](const std::shared_ptr<Api::GiftNotification>& gift) { step("gift " + gift->name()); });
    auto c3 = service->ChatMessageReceived().Connect(
        [&](const std::shared_ptr<Api::ChatMessage>& line) { step("chat " + line->message()); });
    auto c4 = service->ChatPlayerMessagesRemoveReceived().Connect(
        [&](const std::string& player) { step("remove " + player); });
    auto c5 = service->BingoCalled().Connect(
        [&](const std::shared_ptr<Api::BingoCallNotification>& call) { step("bingo " + call->round_id()); });
    auto c6 = service->RoundStartTimeChanged().Connect(
        [&](const std::shared_ptr<Api::RoundStartTimeChanged>& changed) {
            step("start " + changed->round_id());
        });
    // The payload holds these in the opposite order of kinds, from the round start to the config,
    // so a service that followed the bytes would fail here.
    const std::vector<std::string> all = {"config 7", "gift g1",   "gift g2",  "chat c1",
                                          "chat c2",  "remove p9", "bingo r1", "start r2"};

    // For gifts and chat lines the first of two throws, so g2 and c2 show that a failure skips
    // neither the rest of its own list nor the later kinds.
    for (const std::string& throwing : std::vector<std::string>{"", "config 7", "gift g1", "chat c1",
                                                                "remove p9", "bingo r1", "start r2"}) {
        steps.clear();
        throwAt = throwing;
        // The log grows over all passes, so the general counts are compared with their value
        // before the send.
        const std::size_t errorsBefore = CountLines("failed");
        const std::size_t framesLogged = CountLines("BatchedNotification - ");
        SendAndWait({Frame("batched", ReversedBatch())});
        EXPECT_EQ(steps, all) << throwing;
        // The room's level logs the frame once; the round's level adds no second line.
        EXPECT_EQ(CountLines("BatchedNotification - "), framesLogged + 1) << throwing;
        // An absolute count works here because each named handler throws in one pass only. In the
        // first pass the text looked for has an empty name, which no handler's message contains.
        EXPECT_EQ(CountLines("handler of " + throwing + " failed"), throwing.empty() ? 0u : 1u) << throwing;
        EXPECT_EQ(CountLines("failed"), errorsBefore + (throwing.empty() ? 0u : 1u)) << throwing;
    }
    // The config is also kept as state, not just announced: game 7 with a chat delay of 2.
    EXPECT_EQ(service->ChatGameConfig(), (ChatGameConfig{"7", 2}));
}

// A batch is decoded as a whole before any step runs, so a broken one must deliver nothing, not
// even the parts that came through intact.
TEST_F(BingoApiTest, ABatchedPayloadThatDoesNotDecodeDropsTheWholeFrame) {
    Make();
    Join();
    int gifts = 0;
    auto c = service->GiftReceived().Connect([&](const std::shared_ptr<Api::GiftNotification>&) { ++gifts; });
    Api::BatchedNotification batch;
    batch.add_gift_notifications()->set_name("g1");
    // A truncated encoding: the gift's length runs past the end.
    std::string payload = Api::Encode(batch);
    payload.pop_back();
    SendAndWait({Frame("batched", payload)});
    EXPECT_EQ(gifts, 0);
    // One line is for the failed decode and the other is the marker's.
    EXPECT_EQ(CountLines("ERROR|"), 2u);
}

TEST_F(BingoApiTest, RoomNotificationsReachTheirEvents) {
    Make();
    Join();
    std::vector<std::string> seen;
    auto c1 = service->LiveShowStatusChanged().Connect(
        [&](const std::shared_ptr<Api::LiveShowNotification>& status) {
            // IsLiveShow is read inside the handler to pin the order: the state must already be
            // switched when the event fires. A check after the send would see only the final
            // "off".
            seen.push_back("live show " + std::to_string(status->status()) + " " +
                           (service->IsLiveShow() ? "on" : "off"));
        });
    auto c2 =
        service->PlayerMessageReceived().Connect([&](const std::shared_ptr<Api::PlayerMessageData>& message) {
            seen.push_back("message " + message->id());
        });
    auto c3 =
        service->EventCompleted().Connect([&](const std::shared_ptr<Api::EventCompletedNotification>& done) {
            seen.push_back("event " + done->event_id());
        });
    Api::LiveShowNotification started;
    started.set_status(Api::LiveShowStatus::started);
    Api::LiveShowNotification finished;
    finished.set_status(Api::LiveShowStatus::finished);
    Api::PlayerMessageNotification message;
    message.mutable_message()->set_id("m1");
    Api::EventCompletedNotification event;
    event.set_event_id("e1");
    Api::JoinGameNotificationV2 joinFrame;
    joinFrame.set_game_id("7");
    // A recognizable token, so that the search of the log below can prove its absence.
    joinFrame.set_agora_token("frame-secret");
    SendAndWait({Frame("live_show", started), Frame("live_show", finished),
                 Frame("player_message_notification", message), Frame("event_completed", event),
                 Frame("join_game", joinFrame),
                 // Accepted without a word: nobody listens to mutes, and joins are not read.
                 Frame("chat_mute", std::string("\xff\xff", 2)),
                 Frame("player_joined_notification", std::string("\xff", 1))});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"live show 1 on", "live show 2 off", "message m1", "event e1"}));
    // The marker's line only.
    EXPECT_EQ(CountLines("ERROR|"), 1u);
    // The video channel's token never shows.
    EXPECT_EQ(CountLines("INFO|JoinGameNotificationV2 - "), 1u);
    EXPECT_EQ(CountLines("frame-secret"), 0u);
    // The log writes the status by its enum name, while the handler above prints the same value as
    // the number 2.
    EXPECT_EQ(CountLines("INFO|LiveShowNotification - {\"status\":\"finished\"}"), 1u);
}

// A frame type that neither level reads (one of another room's, say) is one warning line and dropped: no
// exception, and the frames after it are read.
TEST_F(BingoApiTest, FramesThatNeitherLevelReadsAreAWarningAndDropped) {
    Make();
    Join();
    // The ball frame comes last on purpose: its arrival shows that the two frames before it did
    // not stop the reading.
    SendAndWait({Frame("bingo_call", std::string()), Frame("not_set", std::string("raw")),
                 Frame("ball_call", Ball(9))});
    EXPECT_EQ(CountLines("WARN|BingoApiService dropped a bingo_call frame (type "), 1u);
    EXPECT_EQ(CountLines("Exception"), 0u);
    // Unlike the bingo_call frame, a not_set frame is logged as an error, with its payload as it
    // came.
    EXPECT_EQ(CountLines("ERROR|NotSetNotification - BingoApiService\nPayload == raw"), 1u);
    EXPECT_EQ(balls, std::vector<int>{9});
}

// First the connection is lost while the room counts as closed, when only the error may be
// announced; then the flag is cleared and a new connection is closed, which must be announced
// again.
TEST_F(BingoApiTest, SocketClosesAreMutedWhileTheRoomIsClosedButErrorsAreNot) {
    Make();
    Join();
    int closes = 0;
    int errors = 0;
    auto c1 = service->SocketClosed().Connect([&](const WebSocketCloseEvent&) { ++closes; });
    auto c2 = service->SocketErrorReceived().Connect([&](const WebSocketErrorEvent&) { ++errors; });
    // This flag is static and not part of the fixture, so it outlives the service and has to be
    // cleared again for whatever follows.
    Framework::Config::RoomClosed = true;
    server.Drop();
    // The wait is on the socket's state because the close event, being muted, could never end it.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !service->IsSocketAlive(); }));
    EXPECT_EQ(closes, 0);
    // The number of error events for one lost connection is left open; only their total absence is
    // wrong.
    EXPECT_GE(errors, 1);

    Framework::Config::RoomClosed = false;
    Join();
    server.Close(4000, "bye");
    // The count was still 0 after the first half, so reaching 1 is the work of this second close
    // alone.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return closes == 1; }));
}

// Chat goes out over the socket, gifts as an HTTP request. The gift is sent after the socket is
// lost, so its game id can come only from what the service remembers of the last join.
TEST_F(BingoApiTest, ChatLinesLeaveAsChatFramesAndGiftsNameTheLastJoinedRoom) {
    Make();
    inventory->level.SetValue(12);
    Join();
    Api::ChatMessageRequest line;
    line.set_message("hi all");
    line.set_game_id("7");
    service->SendChatMessage(line);
    ASSERT_TRUE(driver.PumpIoUntil([&] { return server.Frames().size() == 1; }));
    // The frame is JSON text around the base64 of the encoded protobuf message, compared byte for
    // byte, so the order of the keys counts too.
    EXPECT_EQ(server.Frames()[0], R"({"type":"chat_msg","payload":")" +
                                      Core::Base64::Encode(Api::Encode(line)) + R"(","message_id":0})");
    EXPECT_EQ(CountLines("DEBUG|chat.Message='hi all', chat.GameId='7'"), 1u);

    server.Drop();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !service->IsSocketAlive(); }));
    Rx::Testing::Recorder<std::shared_ptr<Api::GiftResponse>> gift;
    gift.Watch(service->SendGift(Api::ItemId(101), true)).AddTo(subscriptions);
    // The fake session keeps the requests it is given; the gift is the latest one.
    const FakeApplicationApiService::Request& sent = session->requests.back();
    EXPECT_EQ(sent.path, "gifts/purchase-gift");
    // A purchase that may already have reached the server must not be repeated, or the gift could
    // be bought twice.
    EXPECT_FALSE(sent.retryAfterDelivery);
    // A body of another type makes this cast throw, which fails the test.
    const auto& body = dynamic_cast<const Api::GiftRequest&>(*sent.body);
    EXPECT_EQ(body.gift_id(), 101);
    EXPECT_EQ(body.game_id(), "7");
    // The level comes from the inventory value set at the start, not from an argument of SendGift.
    EXPECT_EQ(body.player_level(), 12);
    EXPECT_TRUE(body.free_gift());
}

TEST_F(BingoApiTest, SilentRoomChangesOnlyForAListedRoomThatIsNotCurrent) {
    showGames = {{"5", "Five", {}}, {"7", "Seven", {}}};
    struct Case {
        std::optional<std::string> current;
        std::string replyGameId;
        std::vector<std::string> changes;
    };
    // Room 7 while in 7 is no change, and room 9 is not in the list, so neither is announced.
    // Moving from 5 to 7 is announced as "7", and with no current room the listed 5 counts as a
    // change as well.
    const std::vector<Case> cases = {
        {"7", "7", {}}, {"7", "", {}}, {"5", "9", {}}, {"5", "7", {"7"}}, {std::nullopt, "5", {"5"}},
    };
    Make();
    for (const Case& item : cases) {
        // Each case starts from an empty list, so an announcement from an earlier join cannot
        // satisfy a later one.
        silentChanges.clear();
        application->currentRoomGame =
            item.current ? std::optional(Framework::ShowGameModel{*item.current, "", {}}) : std::nullopt;
        Join(JoinReply(item.replyGameId.empty() ? "7" : item.replyGameId));
        if (item.replyGameId.empty()) {
            continue;
        }
        EXPECT_EQ(silentChanges, item.changes) << item.replyGameId;
    }
}

}  // namespace
}  // namespace Tovak::Net::Testing
