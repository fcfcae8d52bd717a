// The room's round frames on the player's socket, as the client reaches the local back end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/GiftArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/areas/ShowGameArea.h"
#include "backend/areas/SlotRoomArea.h"
#include "backend/areas/VideoArea.h"
#include "backend/tests/BackendPost.h"
#include "backend/tests/RoomSocket.h"
#include "net/HttpTransport.h"
#include "net/SocketFrame.h"
#include "platform/core/Base64.h"
#include "platform/core/TestDriver.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/JoinGameNotificationV2.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/api/SlotRoomGameSpinRequest.pb.h"
#include "protocol/common/BingoCall.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::Backend {
namespace {

class RoomAreaTest : public ::testing::Test {
protected:
    Net::HttpTransferOutcome Join(const std::string& gameId, const std::string& token) {
        return Testing::SendAs(driver, transport, backend, token, "POST", "games/" + gameId + "/join",
                               std::string());
    }
    // The types of the frames that reached the socket since its last look, up to a raw fence frame sent
    // after them (frames arrive in order, so nothing held back can come later); fences are left out.
    std::vector<std::string> FrameTypesSinceLastLook(Testing::RoomSocket& at, std::size_t& looked) {
        const std::string fence = "fence-" + std::to_string(++fences);
        backend.Room().SendRaw(fence);
        const std::vector<std::string>& heard = at.frames;
        EXPECT_TRUE(driver.PumpIoUntil([&] { return !heard.empty() && heard.back() == fence; }));
        std::vector<std::string> types;
        for (; looked < heard.size(); ++looked) {
            const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(heard[looked]);
            if (frame || !heard[looked].starts_with("fence-")) {
                types.push_back(frame ? frame->type : heard[looked]);
            }
        }
        return types;
    }
    std::vector<std::string> FrameTypesSinceLastLook() { return FrameTypesSinceLastLook(socket, seen); }
    // A send of the room's and the frame types it makes.
    struct RoomSend {
        RoomSend(const char* type, std::function<void()> send) : types{type}, send(std::move(send)) {}
        RoomSend(std::vector<std::string> types, std::function<void()> send)
            : types(std::move(types)), send(std::move(send)) {}
        std::vector<std::string> types;
        std::function<void()> send;
    };
    // Who hears a send: the player's socket while the player is in the room, while in the slot room, and a
    // host's socket joined to the room throughout.
    struct Hearers {
        bool playerInTheRoom;
        bool playerInTheSlotRoom;
        bool host;
    };
    void ExpectEachHeardBy(const std::vector<RoomSend>& sends, Hearers hearers) {
        Testing::RoomSocket host(driver, backend, "?game_id=" + backend.GameId() + "&token=host-token-1");
        std::size_t hostLooked = 0;
        ASSERT_EQ(Join(backend.GameId(), "host-token-1").statusCode, 200);
        for (const char* gameId : {SlotRoomArea::GameId, "room"}) {
            const bool inRoom = std::string(gameId) == "room";
            ASSERT_EQ(Join(inRoom ? backend.GameId() : gameId, backend.SessionToken()).statusCode, 200);
            FrameTypesSinceLastLook();
            FrameTypesSinceLastLook(host, hostLooked);
            const bool playerHears = inRoom ? hearers.playerInTheRoom : hearers.playerInTheSlotRoom;
            for (const RoomSend& s : sends) {
                s.send();
                const std::vector<std::string> none;
                EXPECT_EQ(FrameTypesSinceLastLook(), playerHears ? s.types : none)
                    << s.types.front() << ", the player in " << gameId;
                EXPECT_EQ(FrameTypesSinceLastLook(host, hostLooked), hearers.host ? s.types : none)
                    << s.types.front() << ", the host, the player in " << gameId;
            }
        }
        // The host's socket closed and counted gone, so that the next host socket is counted anew.
        const std::size_t withHost = backend.OpenSockets();
        host.connection.reset();
        EXPECT_TRUE(driver.PumpIoUntil([&] { return backend.OpenSockets() < withHost; }));
    }
    // With a host's socket joined to the room throughout, the player's socket hears each send while the
    // player is in the room and none while the player is in the slot room; the host's hears each.
    void ExpectEachHeardOnlyInTheRoom(const std::vector<RoomSend>& sends) {
        ExpectEachHeardBy(sends, {.playerInTheRoom = true, .playerInTheSlotRoom = false, .host = true});
    }
    // A chat line of the player's on its socket, taken by the server before it returns.
    void SayInTheRoom(const std::string& text) {
        const std::size_t said = backend.Area<ChatArea>().ClientLines().size();
        socket.connection->Send(Testing::ChatLineFrame(text), [](bool) {});
        ASSERT_TRUE(driver.PumpIoUntil([&] { return backend.Area<ChatArea>().ClientLines().size() > said; }));
    }
    // Every frame of the room's round and its chat.
    void PlayTheRound() {
        RoomArea& room = backend.Room();
        room.CallBall(++ball);
        room.CallOthersBingo("Rosa");
        room.SendChatLine("Bob", "Nearly!");
        room.FinishRound({{"Rosa", 1, 500}}, "2030-01-01T00:00:00.000Z");
    }

    Core::TestDriver driver;
    LocalBackend backend;
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    Testing::RoomSocket socket{driver, backend};
    std::vector<std::string>& frames = socket.frames;
    std::size_t seen = 0;
    int fences = 0;
    int ball = 0;
};

// A server routes the room's frames by room: the player in the slot room hears none of the bingo room's
// round, which the slot room's client could not read, and hears them again on joining the room, whose join
// carries the round as it stands. A host's join of the room changes nothing for the player.
TEST_F(RoomAreaTest, TheRoundsFramesReachThePlayerOnlyWhileInTheRoom) {
    const std::vector<std::string> round{"ball_call", "batched", "batched", "round_finished"};
    PlayTheRound();
    EXPECT_EQ(FrameTypesSinceLastLook(), round) << "before any join";

    ASSERT_EQ(Join(backend.GameId(), backend.SessionToken()).statusCode, 200);
    FrameTypesSinceLastLook();
    PlayTheRound();
    EXPECT_EQ(FrameTypesSinceLastLook(), round) << "in the room";

    ASSERT_EQ(Join(SlotRoomArea::GameId, backend.SessionToken()).statusCode, 200);
    FrameTypesSinceLastLook();
    PlayTheRound();
    backend.Room().CallBall(40);
    EXPECT_EQ(FrameTypesSinceLastLook(), std::vector<std::string>()) << "in the slot room";
    ASSERT_EQ(Join(backend.GameId(), "host-token-1").statusCode, 200);
    FrameTypesSinceLastLook();
    backend.Room().CallBall(41);
    EXPECT_EQ(FrameTypesSinceLastLook(), std::vector<std::string>()) << "a host joined the room";

    const Net::HttpTransferOutcome back = Join(backend.CodedGameId(), backend.SessionToken());
    Api::JoinGameNotificationV2 joined;
    ASSERT_TRUE(Api::Parse(back.body, joined)) << back.statusCode;
    EXPECT_EQ(
        std::vector<int>(joined.round_state().ball_calls().begin(), joined.round_state().ball_calls().end()),
        (std::vector<int>{40, 41}));
    FrameTypesSinceLastLook();
    PlayTheRound();
    EXPECT_EQ(FrameTypesSinceLastLook(), round) << "back in the room";
}

// Each socket hears the room its bearer is in: a host joined on the same back end keeps hearing the round
// while the player is in the slot room, and the player's sockets, bare or named, hear none of it there. A
// socket naming the slot room never hears the bingo room's round.
TEST_F(RoomAreaTest, EachSocketHearsTheRoundWhileItsBearerIsInTheRoom) {
    const std::string player = "&token=" + backend.SessionToken() + "&source=client";
    const std::string roomOf = "?game_id=" + backend.GameId();
    struct Listener {
        const char* name;
        std::string query;
        std::unique_ptr<Testing::RoomSocket> socket;
        std::size_t looked = 0;
    };
    std::vector<Listener> listeners;
    listeners.push_back({"the player's bare socket", "", nullptr});
    listeners.push_back({"the player's room socket", roomOf + player, nullptr});
    listeners.push_back(
        {"the player's slot room socket", std::string("?game_id=") + SlotRoomArea::GameId + player, nullptr});
    listeners.push_back({"the host's socket", roomOf + "&token=host-token-1&source=client", nullptr});
    for (Listener& listener : listeners) {
        listener.socket = std::make_unique<Testing::RoomSocket>(driver, backend, listener.query);
    }
    ASSERT_EQ(Join(backend.GameId(), "host-token-1").statusCode, 200);

    const std::vector<std::string> round{"ball_call", "batched", "batched", "round_finished"};
    const std::vector<std::string> none;
    struct Case {
        const char* where;
        std::string gameId;
        std::vector<std::vector<std::string>> heard;
    };
    const std::vector<Case> cases{
        {"the player in the room", backend.GameId(), {round, round, none, round}},
        {"the player in the slot room", SlotRoomArea::GameId, {none, none, none, round}},
        {"the player back in the coded room", backend.CodedGameId(), {round, round, none, round}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Join(c.gameId, backend.SessionToken()).statusCode, 200) << c.where;
        for (Listener& listener : listeners) {
            FrameTypesSinceLastLook(*listener.socket, listener.looked);
        }
        PlayTheRound();
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            EXPECT_EQ(FrameTypesSinceLastLook(*listeners[i].socket, listeners[i].looked), c.heard[i])
                << listeners[i].name << ", " << c.where;
        }
    }
}

// A join into a running round carries the round's bingos so far in place order, so a late joiner's winners
// panel shows each in its place; a join after the round's end carries none of the finished round's. The
// pool it carries is always the round's whole.
TEST_F(RoomAreaTest, AJoinCarriesTheRoundsBingosSoFarInTheirPlaces) {
    struct Case {
        const char* when;
        std::vector<std::string> bingosBefore;
        bool finishBefore;
        std::vector<std::string> joined;
    };
    const std::vector<Case> cases{
        {"before any bingo", {}, false, {}},
        {"after the first", {"Rosa"}, false, {"1 Rosa other-1"}},
        {"after three",
         {"Bob", "Mireille"},
         false,
         {"1 Rosa other-1", "2 Bob other-2", "3 Mireille other-3"}},
        {"in the next round", {}, true, {}},
        {"after the next round's first", {"Tom"}, false, {"1 Tom other-1"}},
    };
    for (const Case& c : cases) {
        if (c.finishBefore) {
            backend.Room().FinishRound({{"Rosa", 1, 500}}, "2030-01-01T00:00:00.000Z");
        }
        for (const std::string& name : c.bingosBefore) {
            backend.Room().CallOthersBingo(name);
        }
        const Net::HttpTransferOutcome outcome = Join(backend.GameId(), backend.SessionToken());
        Api::JoinGameNotificationV2 reply;
        ASSERT_TRUE(Api::Parse(outcome.body, reply)) << c.when << ": " << outcome.statusCode;
        std::vector<std::string> joined;
        for (const Api::BingoCall& call : reply.round_state().bingo_calls()) {
            joined.push_back(std::to_string(call.place()) + " " + call.display_name() + " " +
                             call.player_id());
        }
        EXPECT_EQ(joined, c.joined) << c.when;
        // The pool is the round's whole, of which the bingos left remain, however late the join.
        EXPECT_EQ(reply.round_state().bingo_pool(), RoomArea::BingosPerRound) << c.when;
        EXPECT_EQ(reply.round_state().bingo_left() + reply.round_state().bingo_calls_size(),
                  RoomArea::BingosPerRound)
            << c.when;
    }
}

// The room's show games and video breaks follow the room as its round does: the player in the slot room
// hears none of them, whose client has no use for them, and a host in the room hears each.
TEST_F(RoomAreaTest, TheRoomsShowGamesAndBreaksReachOnlyTheSocketsInTheRoom) {
    ShowGameArea& shows = backend.Area<ShowGameArea>();
    VideoArea& video = backend.Area<VideoArea>();
    ExpectEachHeardOnlyInTheRoom({
        {"live_show_game_notification", [&] { shows.SendTrivia({}); }},
        {"live_show_game_result_notification", [&] { shows.SendTriviaResult(10); }},
        {"live_show_game_winners_notification", [&] { shows.SendTriviaWinners(10, 20); }},
        {"live_show_game_notification", [&] { shows.SendWheel({}); }},
        {"live_show_game_winners_notification", [&] { shows.SendWheelWinners(20, 30); }},
        {"video_round_break_list_changed_notification", [&] { video.ChangeBreakList({"Break10.mp4"}); }},
        {"video_round_break_scheduled_notification", [&] { video.ScheduleBreak(); }},
        {"video_round_break_start_notification", [&] { video.StartBreak("2030-01-01T00:00:00.000Z"); }},
        {"video_round_break_stop_notification", [&] { video.StopBreak(); }},
    });
}

// A show game's winner that is the player carries the picture and frame it saved, as its chat lines do.
TEST_F(RoomAreaTest, AShowGamesWinnerThatIsThePlayerCarriesItsSavedProfile) {
    {
        const std::lock_guard lock(backend.State().mutex);
        backend.State().player.profileImage = "profile://2";
        backend.State().player.frame = Api::PlayerFrameMint;
    }
    ShowGameArea& shows = backend.Area<ShowGameArea>();
    shows.SendWheel({});
    shows.SendWheelWinners(20, 30);
    std::optional<Api::LiveShowGameWinnersNotification> told;
    ASSERT_TRUE(driver.PumpIoUntil([&] {
        while (seen < frames.size()) {
            const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(frames[seen++]);
            if (frame && frame->type == "live_show_game_winners_notification") {
                told.emplace();
                return static_cast<bool>(
                    Api::Parse(Core::Base64::Decode(frame->payload).value_or(""), *told));
            }
        }
        return false;
    }));
    ASSERT_GT(told->winners_size(), 0);
    const Api::RewardWinner& first = told->winners(0);
    EXPECT_EQ(first.player_id(), "player-1");
    EXPECT_EQ(first.profile_picture(), "profile://2");
    EXPECT_EQ(first.frame(), Api::PlayerFrameMint);
}

// So do the room's chat (its lines, a moderation's removal, its delay), its gifts, its live show and what
// the hosts in it are told: a host joined to the room hears each, the player in the slot room none.
TEST_F(RoomAreaTest, TheRoomsChatGiftsLiveShowAndHostFramesReachOnlyTheSocketsInTheRoom) {
    ChatArea& chat = backend.Area<ChatArea>();
    VideoArea& video = backend.Area<VideoArea>();
    HostArea& hosts = backend.Area<HostArea>();
    Api::ChatMessage line;
    line.set_player_id("p-bob");
    line.set_name("Bob");
    line.set_message("Nearly!");
    ExpectEachHeardOnlyInTheRoom({
        {"batched", [&] { chat.SendLine(line); }},
        {"batched", [&] { chat.SendBotLine(); }},
        {"batched", [&] { chat.RemovePlayerMessages("p-bob"); }},
        {"batched", [&] { chat.ChangeChatDelay(2.5F); }},
        {"batched", [&] { backend.Area<GiftArea>().SendOthersGifts(); }},
        {"live_show", [&] { video.StartLiveShow("h1"); }},
        {"live_show", [&] { video.ChangeLiveHost("h2"); }},
        {"live_show", [&] { video.FinishLiveShow(); }},
        {"host_message", [&] { hosts.SendHostMessage("Wave at the camera!", 8); }},
        {"host_followed", [&] { hosts.SendHostFollowed("h1", "Player"); }},
    });
}

// The slot room's frames follow the slot room as the room's follow the room: the player there hears each,
// the player in the room and a host in the room none. A mute is the muted player's alone: the player's
// socket in the room hears it, a host in the room never.
TEST_F(RoomAreaTest, TheSlotRoomsFramesReachOnlyItsSocketsAndAMuteOnlyThePlayersInTheRoom) {
    SlotRoomArea& slots = backend.Area<SlotRoomArea>();
    slots.GiveSlotBucks(1'000'000);
    const auto spin = [&] {
        Api::SlotRoomGameSpinRequest asked;
        asked.set_game_id(SlotRoomArea::GameId);
        asked.set_bet_per_line(10);
        ASSERT_EQ(Testing::SendTo(driver, transport, backend, "POST", "slots/room-spin", Api::Encode(asked))
                      .statusCode,
                  200);
    };
    ExpectEachHeardBy(
        {
            {"slot_room_update_notification", [&] { slots.SetRoomClosing(true); }},
            {"slot_room_update_notification", [&] { slots.SetRoomClosing(false); }},
            {"slot_room_bonus_round_notification",
             [&] {
                 slots.StartBonusRound();
                 spin();
             }},
            {{"slot_room_bonus_round_leaderboard_notification", "slot_room_update_notification"},
             [&] { slots.FinishBonusRound(); }},
        },
        {.playerInTheRoom = false, .playerInTheSlotRoom = true, .host = false});
    backend.Area<ChatArea>().MuteOnWord("spam", "2030-01-01T00:00:00.000Z");
    ExpectEachHeardBy({{"chat_mute", [&] { SayInTheRoom("buy spam now"); }}},
                      {.playerInTheRoom = true, .playerInTheSlotRoom = false, .host = false});
}

}  // namespace
}  // namespace Tovak::Backend
