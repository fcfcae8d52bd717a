// The room chat of the local back end, over HTTPS and the room socket as the client reaches them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/HostArea.h"
#include "backend/tests/BackendPost.h"
#include "backend/tests/RoomSocket.h"
#include "net/HttpTransport.h"
#include "net/SocketFrame.h"
#include "net/WebSocketConnection.h"
#include "platform/core/Base64.h"
#include "platform/core/DateTime.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/api/RemovePlayerMessagesRequest.pb.h"
#include "protocol/common/ChatMute.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Backend {
namespace {

using ::testing::ElementsAre;

// Runs a whole LocalBackend and checks the room chat from both ends: the HTTPS replies and socket
// frames a client gets, and the lines and moderator actions ChatArea has recorded. A test sends a
// line or a request, then calls Next, which pumps the driver until an unread frame is there and
// moves the shared cursor seen past what it reads. Frames are therefore used up in the order they
// arrived, and one skipped for its type is not looked at again. OpenSocket has to come before
// SendLine and Next, since both go through socket.
class ChatAreaTest : public ::testing::Test {
protected:
    Net::HttpTransferOutcome Post(const std::string& path, const google::protobuf::Message& body) {
        return Post(path, std::optional<std::string>(Api::Encode(body)));
    }
    // An empty optional goes on to PostTo as it is; the joins use it because they have no message
    // to send.
    Net::HttpTransferOutcome Post(const std::string& path, const std::optional<std::string>& body) {
        return Testing::PostTo(driver, transport, backend, path, body);
    }
    // Meant for one call in a test: seen is not set back here, so after a second socket it would
    // still count the frames of the first.
    void OpenSocket() { socket = std::make_unique<Testing::RoomSocket>(driver, backend); }
    void SendLine(const std::string& text) {
        bool written = false;
        socket->connection->Send(Testing::ChatLineFrame(text), [&](bool done) { written = done; });
        // The callback writes to a local, so the pump has to run here until the callback has come.
        // A failed ASSERT leaves only this helper, not the test that called it. Success speaks for
        // the sending alone, so tests wait separately for what the back end does with the line.
        ASSERT_TRUE(driver.PumpIoUntil([&] { return written; }));
    }
    // The next frame of the type, its payload read as the message.
    template <class T>
    std::optional<T> Next(const std::string& type) {
        const std::vector<std::string>& frames = socket->frames;
        // One unread frame of whatever type ends this wait, and the loop below does not pump
        // again. If the frames that have arrived are all of other types, the result is nullopt.
        EXPECT_TRUE(driver.PumpIoUntil([&] { return seen < frames.size(); })) << "no frame of " << type;
        while (seen < frames.size()) {
            // The cursor moves before the frame is judged, so one that does not parse or has
            // another type is passed over for good. Frames behind the returned one stay unread for
            // the next call.
            const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(frames[seen++]);
            if (frame && frame->type == type) {
                T message;
                // A payload that is not Base64 becomes an empty string here instead of an access
                // to an empty optional.
                EXPECT_TRUE(Api::Parse(Core::Base64::Decode(frame->payload).value_or(""), message));
                return message;
            }
        }
        return std::nullopt;
    }
    ChatArea& Chat() { return backend.Area<ChatArea>(); }

    Core::TestDriver driver;
    // Declared before transport and socket because both are built from it: the transport needs its
    // certificate at construction. Members are destroyed in reverse order, so the socket goes
    // first and the back end outlives both.
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    std::unique_ptr<Testing::RoomSocket> socket;
    std::size_t seen = 0;
};

TEST_F(ChatAreaTest, TheJoinCarriesFiftyLinesOfTheSeededBotsAndTheDelay) {
    Net::HttpTransferOutcome joined = Post("games/room-1/join", std::optional<std::string>());
    ASSERT_EQ(joined.statusCode, 200) << joined.body;
    Api::JoinGameNotificationV2 reply;
    ASSERT_TRUE(Api::Parse(joined.body, reply));
    EXPECT_EQ(reply.chat_history_size(), ChatArea::HistoryLength);
    EXPECT_EQ(reply.chat_delay(), 3);
    std::set<std::string> names;
    // A set keeps equal ids once, so 50 ids from a history of 50 lines prove that no two lines
    // share one.
    std::set<std::string> ids;
    bool verified = false;
    bool nameplate = false;
    for (const Api::ChatMessage& line : reply.chat_history()) {
        names.insert(line.name());
        ids.insert(line.message_id());
        verified = verified || line.verified_account();
        nameplate = nameplate || line.nameplate() != Api::None;
        EXPECT_EQ(line.message_delay(), 0) << "the history pins nothing";
    }
    EXPECT_EQ(ids.size(), 50u) << "every line has its own id";
    EXPECT_TRUE(verified);
    EXPECT_TRUE(nameplate);
    // The names cover awkward cases for a client: one is the beginning of another, one carries
    // colour markup and one is long with spaces. The lookup compares whole names, so "Lucky" does
    // not pass for "Luck".
    for (const char* name :
         {"Lucky", "Luck", "<color=red>Eve</color>", "Bartholomew Montgomery-Fitzgerald the Third"}) {
        EXPECT_TRUE(names.count(name)) << name;
    }
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(ChatAreaTest, APlayersLineComesBackToTheRoomWithANewIdUnlessItMutesThePlayer) {
    OpenSocket();
    SendLine("Hello room!");
    std::optional<Api::BatchedNotification> back = Next<Api::BatchedNotification>("batched");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->chat_messages_size(), 1);
    const Api::ChatMessage& line = back->chat_messages(0);
    EXPECT_EQ(line.message(), "Hello room!");
    EXPECT_EQ(line.player_id(), "player-1");
    EXPECT_FALSE(line.message_id().empty());
    // The echo carries the profile others see: none saved yet.
    EXPECT_EQ(line.profile_image(), "");
    EXPECT_EQ(line.nameplate(), Api::None);

    // The word is matched inside a longer line: "buy spam now" holds "spam" and brings the mute,
    // whose end is the very text given here.
    Chat().MuteOnWord("spam", "2030-01-01T00:00:00.000Z");
    SendLine("buy spam now");
    std::optional<Api::ChatMute> mute = Next<Api::ChatMute>("chat_mute");
    ASSERT_TRUE(mute.has_value());
    EXPECT_EQ(mute->muted_until(), "2030-01-01T00:00:00.000Z");
    SendLine("can you hear me?");
    // The server takes the line on its own thread and posts nothing back: a short wait, then the check.
    driver.PumpIoUntil([&] { return Chat().ClientLines().size() == 3; }, std::chrono::milliseconds(1500));
    ASSERT_EQ(Chat().ClientLines().size(), 3u);
    // The bot's line serves as a marker. Nothing announces a dropped line, but this push surely
    // comes after it, so if the muted line had been echoed, that echo would be the next batched
    // frame and carry "player-1".
    Chat().SendBotLine();
    std::optional<Api::BatchedNotification> after = Next<Api::BatchedNotification>("batched");
    ASSERT_TRUE(after.has_value());
    ASSERT_EQ(after->chat_messages_size(), 1);
    EXPECT_NE(after->chat_messages(0).player_id(), "player-1") << "the muted player's line was dropped";
    EXPECT_THAT(Chat().ClientLines(), ElementsAre("Hello room!", "buy spam now", "can you hear me?"));
}

// A join after lines were said carries them last, the player's own among them, less a removed sender's.
TEST_F(ChatAreaTest, TheNextJoinsHistoryEndsWithTheLinesSaidSinceLessTheRemovedOnes) {
    OpenSocket();
    SendLine("Hello room!");
    // Waiting for the echo puts the player's line into the room before the scripted ones. The
    // positions checked at the end of the history depend on that order.
    ASSERT_TRUE(Next<Api::BatchedNotification>("batched").has_value());
    Api::ChatMessage mara;
    mara.set_player_id("p-mara");
    mara.set_name("Mara");
    mara.set_message("see you all");
    Chat().SendLine(mara);
    Chat().SendBotLine();
    ASSERT_TRUE(Next<Api::BatchedNotification>("batched").has_value());
    ASSERT_TRUE(Next<Api::BatchedNotification>("batched").has_value());
    // The removal comes after all three lines are out. They were said as player, Mara, bot;
    // without Mara the last two places, 48 and 49 of a history of 50, hold the player's line and
    // the bot's.
    Chat().RemovePlayerMessages("p-mara");

    Net::HttpTransferOutcome joined = Post("games/room-1/join", std::optional<std::string>());
    ASSERT_EQ(joined.statusCode, 200) << joined.body;
    Api::JoinGameNotificationV2 reply;
    ASSERT_TRUE(Api::Parse(joined.body, reply));
    ASSERT_EQ(reply.chat_history_size(), ChatArea::HistoryLength);
    const Api::ChatMessage& own = reply.chat_history(ChatArea::HistoryLength - 2);
    EXPECT_EQ(own.message(), "Hello room!");
    EXPECT_EQ(own.player_id(), "player-1");
    EXPECT_EQ(reply.chat_history(ChatArea::HistoryLength - 1).name(), "Ivy") << "the bot line said after it";
    std::set<std::string> ids;
    for (const Api::ChatMessage& line : reply.chat_history()) {
        EXPECT_NE(line.message(), "see you all") << "the removed sender's line is gone";
        ids.insert(line.message_id());
    }
    // The history is still full after the removal: the two lines that remain are joined by 48
    // others, each with an id of its own.
    EXPECT_EQ(ids.size(), 50u);
}

// The right comes from the bearer's account: a listed host's token has it; the player's token, an unlisted
// host's and a request about "admin" are refused with nothing recorded or pushed.
TEST_F(ChatAreaTest, ModerationTakesTheRightFromTheBearersHostAccount) {
    backend.Area<HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
    const std::string host = Testing::LogInHostDevice(driver, transport, backend, "host-device-1");
    // A device that is not listed still gets a token, as the assertions below require. Its refusal
    // is thus about the account's right and not about a failed log-in.
    const std::string unlisted = Testing::LogInHostDevice(driver, transport, backend, "someone-else");
    ASSERT_FALSE(host.empty());
    ASSERT_FALSE(unlisted.empty());
    OpenSocket();
    const auto mute = [](const std::string& id, bool silent) {
        Api::MutePlayerRequest request;
        request.set_player_id(id);
        request.set_game_id("room-1");
        request.set_is_silent_mute(silent);
        return Api::Encode(request);
    };
    const auto removal = [](const std::string& id) {
        Api::RemovePlayerMessagesRequest request;
        request.set_player_id(id);
        request.set_game_id("room-1");
        return Api::Encode(request);
    };
    struct Refused {
        std::string token;
        std::string path;
        std::string body;
    };
    // The first three cases vary the bearer (player, unlisted host, no token) with an ordinary
    // target; the last two keep the listed host and vary only the action on "admin". Each fails
    // for one reason, and all answer 403.
    for (const Refused& refused : std::vector<Refused>{
             {backend.SessionToken(), "moderator/mute-player", mute("p-eve", false)},
             {unlisted, "moderator/remove-messages", removal("p-mara")},
             {"", "moderator/mute-player", mute("p-eve", true)},
             {host, "moderator/mute-player", mute("admin", false)},
             {host, "moderator/remove-messages", removal("admin")},
         }) {
        EXPECT_EQ(
            Testing::SendAs(driver, transport, backend, refused.token, "POST", refused.path, refused.body)
                .statusCode,
            403)
            << refused.path << " as " << refused.token;
    }
    EXPECT_TRUE(Chat().ModeratorRequests().empty());
    // A refusal is recorded as status, action and target. The third request was a silent mute, yet
    // it reads the same as the first, because only accepted mutes are marked "silent".
    EXPECT_THAT(Chat().ModeratorRefusals(),
                ElementsAre("403 mute-player p-eve", "403 remove-messages p-mara", "403 mute-player p-eve",
                            "403 mute-player admin", "403 remove-messages admin"));

    EXPECT_EQ(Testing::SendAs(driver, transport, backend, host, "POST", "moderator/mute-player",
                              mute("p-eve", true))
                  .statusCode,
              200);
    // The socket was open during all the refusals, so a push from one of them would be read here
    // first. An accepted mute also tells clients to take the player's lines away, through the same
    // field that a removal uses.
    std::optional<Api::BatchedNotification> removed = Next<Api::BatchedNotification>("batched");
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->remove_player_messages(), "p-eve") << "the first push is the accepted mute's";
    EXPECT_EQ(Testing::SendAs(driver, transport, backend, host, "POST", "moderator/remove-messages",
                              removal("p-mara"))
                  .statusCode,
              200);
    EXPECT_EQ(Next<Api::BatchedNotification>("batched")->remove_player_messages(), "p-mara");
    EXPECT_THAT(Chat().ModeratorRequests(),
                ElementsAre("mute-player p-eve silent", "remove-messages p-mara"));

    Api::ChatMessage eve;
    eve.set_player_id("p-eve");
    eve.set_name("Eve");
    eve.set_message("still here");
    // Eve's line is dropped without a sign, so the change of delay behind it is the marker: had
    // the line gone out, the next batched frame would hold one chat message and no new delay. The
    // value 2.5 is exact in a float, which lets the check compare for equality.
    Chat().SendLine(eve);
    Chat().ChangeChatDelay(2.5f);
    std::optional<Api::BatchedNotification> next = Next<Api::BatchedNotification>("batched");
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->chat_messages_size(), 0) << "a muted player's line is dropped";
    EXPECT_EQ(next->game_config_change().chat_delay(), 2.5f);
    EXPECT_EQ(next->game_config_change().game_id(), "room-1");
}

// A plain mute of the player tells the player's sockets how long it lasts, before the removal, and ends then;
// a silent one tells nothing, and neither tells of a mute of someone else.
TEST_F(ChatAreaTest, APlainMuteOfThePlayerIsToldToThePlayerASilentOneIsNot) {
    backend.Area<HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
    const std::string host = Testing::LogInHostDevice(driver, transport, backend, "host-device-1");
    // The clock shares ownership of the number, so it can still be read after this test's locals
    // are gone, while the fixture's back end is alive. The test moves time by changing the value
    // behind the pointer.
    const auto now = std::make_shared<std::int64_t>(1900000000);
    Chat().SetClock([now] { return *now; });
    OpenSocket();
    // The order tells the cases apart by their frames: the silent mute and the mute of Eve give
    // one removal each, and the plain mute of the player gives a chat_mute and a removal, four in
    // all.
    for (const auto& [id, silent] : std::vector<std::pair<std::string, bool>>{
             {"player-1", true}, {"p-eve", false}, {"player-1", false}}) {
        Api::MutePlayerRequest request;
        request.set_player_id(id);
        request.set_game_id("room-1");
        request.set_is_silent_mute(silent);
        ASSERT_EQ(Testing::SendAs(driver, transport, backend, host, "POST", "moderator/mute-player",
                                  Api::Encode(request))
                      .statusCode,
                  200);
    }
    const std::vector<std::string>& frames = socket->frames;
    ASSERT_TRUE(driver.PumpIoUntil([&] { return frames.size() >= 4; }));
    std::vector<std::string> types;
    std::optional<Api::ChatMute> told;
    // The frames are read straight from the socket because Next skips other types and would hide
    // the order, which is what this test is about.
    for (const std::string& raw : frames) {
        const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(raw);
        ASSERT_TRUE(frame.has_value());
        types.push_back(frame->type);
        if (frame->type == "chat_mute") {
            told.emplace();
            ASSERT_TRUE(Api::Parse(Core::Base64::Decode(frame->payload).value_or(""), *told));
        }
    }
    EXPECT_THAT(types, ElementsAre("batched", "batched", "chat_mute", "batched"));
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(told->muted_until(),
              Core::DateTime::FromUnixTimeSeconds(1900000000 + ChatArea::MuteLengthSeconds).ToIsoString());

    // Past the end told, the player's lines reach the room again.
    *now += ChatArea::MuteLengthSeconds;
    // The loop above read the frames without moving the cursor. Left at 0, Next would return the
    // first mute's removal, which has no chat message, in place of the echo.
    seen = frames.size();
    SendLine("back again");
    std::optional<Api::BatchedNotification> back = Next<Api::BatchedNotification>("batched");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->chat_messages_size(), 1);
    EXPECT_EQ(back->chat_messages(0).message(), "back again");
}

// The player's join is told to the room as a join line, a host's is not; neither stays in the history.
TEST_F(ChatAreaTest, JoinLinesArePushedForThePlayersJoinAndByScriptAndLeaveTheHistoryAlone) {
    backend.Area<HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
    const std::string host = Testing::LogInHostDevice(driver, transport, backend, "host-device-1");
    OpenSocket();
    // The socket is already open, so a join line for the host would arrive before Tom's and fail
    // the checks on the first batched frame.
    ASSERT_EQ(Testing::SendAs(driver, transport, backend, host, "POST", "games/room-1/join", std::nullopt)
                  .statusCode,
              200);
    // The name goes into the message with its markup untouched: "<b>Tom</b>" gives "<b>Tom</b>
    // joined the room".
    Chat().SendJoinLine("p-tom", "<b>Tom</b>", 2);
    std::optional<Api::BatchedNotification> scripted = Next<Api::BatchedNotification>("batched");
    ASSERT_TRUE(scripted.has_value());
    ASSERT_EQ(scripted->chat_messages_size(), 1) << "the host's join pushed nothing before it";
    EXPECT_EQ(scripted->chat_messages(0).message_type(), Api::player_joined_message);
    EXPECT_EQ(scripted->chat_messages(0).message(), "<b>Tom</b> joined the room");
    EXPECT_EQ(scripted->chat_messages(0).player_id(), "p-tom");
    EXPECT_EQ(scripted->chat_messages(0).player_level(), 2);

    // The player's own join line carries the profile it saved, as its chat lines do.
    {
        // The block ends the lock before the join is posted. Holding it while waiting for the
        // reply could block a handler that needs the same state.
        const std::lock_guard lock(backend.State().mutex);
        backend.State().player.profileImage = "profile://2";
        backend.State().player.frame = Api::PlayerFrameMint;
    }
    Net::HttpTransferOutcome joined = Post("games/room-1/join", std::optional<std::string>());
    ASSERT_EQ(joined.statusCode, 200);
    std::optional<Api::BatchedNotification> own = Next<Api::BatchedNotification>("batched");
    ASSERT_TRUE(own.has_value());
    ASSERT_EQ(own->chat_messages_size(), 1);
    EXPECT_EQ(own->chat_messages(0).message_type(), Api::player_joined_message);
    EXPECT_EQ(own->chat_messages(0).player_id(), "player-1");
    EXPECT_EQ(own->chat_messages(0).profile_image(), "profile://2");
    EXPECT_EQ(own->chat_messages(0).frame(), Api::PlayerFrameMint);
    Api::JoinGameNotificationV2 reply;
    ASSERT_TRUE(Api::Parse(joined.body, reply));
    // Tom's join line was pushed before this join, so a history that kept join lines would show it
    // here with another type.
    for (const Api::ChatMessage& line : reply.chat_history()) {
        EXPECT_EQ(line.message_type(), Api::chat_message) << line.message();
    }
}

}  // namespace
}  // namespace Tovak::Backend
