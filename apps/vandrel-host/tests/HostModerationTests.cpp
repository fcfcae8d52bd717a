// The host's moderation across clients: the composed hosts' program on the local back end, and the player's
// own room socket opened by the test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/vandrel-host/tests/HostStartFixture.h"
#include "apps/vandrel-host/views/chat/HostChatView.h"
#include "apps/vandrel-host/views/chat/PlayerEventsChatView.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "apps/vandrel-host/views/winners/HostAppWinnersView.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/tests/BackendPost.h"
#include "host/HostApplicationService.h"
#include "net/SocketFrame.h"
#include "net/WebSocketConnection.h"
#include "platform/core/Base64.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/BatchedNotification.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/contracts/IChatViewModel.h"

namespace Tovak::Apps {
namespace {

using ::testing::ElementsAre;

// Joins the two ends of one room: the host through the composed program and its chat service, the
// player through a bare socket whose frames are kept as text. Open comes first in every test, as
// the other helpers use the chat and the socket it sets up.
struct HostModerationTest : Testing::HostStartTest {
    std::shared_ptr<Application::IChatViewModel> chat;
    std::unique_ptr<Net::WebSocketConnection> playerSocket;
    std::vector<std::string> playerFrames;
    // Index of the first frame in playerFrames not yet looked at. NextBatch and NextChatBatch
    // share it, so a frame read by either is used up for both.
    std::size_t seen = 0;
    // The player ids of refused moderation calls, one entry for each refusal, so the same id can
    // stand here twice.
    std::vector<std::string> refused;
    Core::EventConnection refusals;

    // Members are destroyed in reverse order, so playerFrames would go before the socket whose
    // handler appends to it. Closing the socket here, while all members still live, prevents that.
    // The refusal handler holds this as well and is cut off first.
    ~HostModerationTest() override {
        refusals.Disconnect();
        playerSocket.reset();
    }

    // The chat side of the local back end. It isn't backend.Room(), which the winners' test uses
    // to call bingos.
    Backend::ChatArea& Room() { return backend.Area<Backend::ChatArea>(); }

    // The host scene joined its room; the player's socket is open beside the host's.
    void Open() {
        Start();
        ASSERT_NE(JoinedMonitor(), nullptr);
        chat = HostScene()->Resolve<Application::IChatViewModel>();
        refusals =
            chat->ModerationRefused().Connect([this](const std::string& id) { refused.push_back(id); });
        bool open = false;
        Net::WebSocketHandlers handlers;
        handlers.onOpen = [&open] { open = true; };
        handlers.onMessage = [this](const std::string& text) { playerFrames.push_back(text); };
        playerSocket = std::make_unique<Net::WebSocketConnection>(backend.SocketUrl(), handlers,
                                                                  Net::WebSocketOptions{});
        ASSERT_TRUE(RunUntil([&] { return open; }));
    }
    // The player's line, sent on the player's socket.
    void PlayerSays(const std::string& text) {
        // Waits until the line is written to the socket, not until it is delivered; a test that
        // needs the delivery waits for the frame or for the host's chat.
        bool written = false;
        playerSocket->Send(Backend::Testing::ChatLineFrame(text), [&](bool done) { written = done; });
        ASSERT_TRUE(RunUntil([&] { return written; }));
    }
    // The next batched frame the player's socket heard.
    std::optional<Api::BatchedNotification> NextBatch() {
        // Reads on from seen and stops at the first batch, leaving later frames for the next call.
        // With one other frame and then two batches waiting, the first call returns frame 1 and
        // leaves seen at 2, and the second returns frame 2. If none arrives before RunUntil gives
        // up, the result is empty.
        std::optional<Api::BatchedNotification> batch;
        RunUntil([&] {
            while (!batch && seen < playerFrames.size()) {
                const std::optional<Net::SocketFrame> frame = Net::SocketFrame::Parse(playerFrames[seen++]);
                Api::BatchedNotification message;
                // The type is tested first, so only a batched frame has its payload decoded from
                // Base64 and parsed. Frames that fail any of these steps are passed over for good.
                if (frame && frame->type == "batched" &&
                    Api::Parse(Core::Base64::Decode(frame->payload).value_or(""), message)) {
                    batch = message;
                }
            }
            return batch.has_value();
        });
        return batch;
    }
    // The next batched frame holding chat lines or a removal (the round's frames skipped).
    std::optional<Api::BatchedNotification> NextChatBatch() {
        // Ends with the first fitting batch, or empty once NextBatch has waited in vain. Batches
        // skipped on the way can't be read again.
        for (std::optional<Api::BatchedNotification> batch = NextBatch(); batch; batch = NextBatch()) {
            if (batch->chat_messages_size() > 0 || !batch->remove_player_messages().empty()) {
                return batch;
            }
        }
        return std::nullopt;
    }
    // The program's screen as it stands, drawn into the hosts' pictures.
    void Shoot(const std::string& file) {
        const std::filesystem::path folder = VANDREL_HOST_SCREENSHOTS;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(Engine::Testing::HeadlessScreen(app.world).Shoot(folder / file));
    }
    // Compares the whole text, so a line that merely contains it doesn't count.
    bool HostChatHas(const std::string& text) const {
        for (const Application::ChatMessagePtr& line : chat->ChatMessages()) {
            if (line->message() == text) {
                return true;
            }
        }
        return false;
    }
};

// Walks one player through clear, silent mute and loud mute. Each action is read off the player's
// socket before the next one is sent, so each batch can be matched to its cause.
TEST_F(HostModerationTest, TheHostsClearSilentMuteAndMuteReachThePlayersSocketAndAMutedLineGoesNowhere) {
    Open();
    PlayerSays("first line");
    std::optional<Api::BatchedNotification> said = NextChatBatch();
    ASSERT_TRUE(said.has_value());
    ASSERT_EQ(said->chat_messages_size(), 1);
    EXPECT_EQ(said->chat_messages(0).message(), "first line");
    ASSERT_TRUE(RunUntil([&] { return HostChatHas("first line"); }));

    chat->ClearPlayerMessages("player-1");
    std::optional<Api::BatchedNotification> cleared = NextChatBatch();
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(cleared->remove_player_messages(), "player-1");
    // The host hears of the removal by its own path, perhaps later than the player's socket, hence
    // a wait and not a plain check.
    ASSERT_TRUE(RunUntil([&] { return !HostChatHas("first line"); })) << "the host's own chat drops it too";
    PlayerSays("after the clear");
    std::optional<Api::BatchedNotification> again = NextChatBatch();
    ASSERT_TRUE(again.has_value());
    ASSERT_EQ(again->chat_messages_size(), 1) << "a clear mutes no one";
    EXPECT_EQ(again->chat_messages(0).message(), "after the clear");

    chat->MutePlayer("player-1", true);
    std::optional<Api::BatchedNotification> silent = NextChatBatch();
    ASSERT_TRUE(silent.has_value());
    EXPECT_EQ(silent->remove_player_messages(), "player-1");
    PlayerSays("after the mute");
    // That a line never comes can't be waited for. A bot's line sent after the muted one marks the
    // point instead: if the next chat batch holds only the bot's line, the muted one was dropped.
    Room().SendBotLine();
    std::optional<Api::BatchedNotification> next = NextChatBatch();
    ASSERT_TRUE(next.has_value());
    ASSERT_EQ(next->chat_messages_size(), 1);
    EXPECT_EQ(next->chat_messages(0).name(), "Ivy") << "the muted line was never delivered";
    // The host's chat must have caught up with the bot's line first; before that, the absence of
    // the muted line would prove nothing.
    ASSERT_TRUE(RunUntil(
        [&] { return chat->ChatMessages().Count() > 0 && HostChatHas(next->chat_messages(0).message()); }));
    EXPECT_FALSE(HostChatHas("after the mute"));

    chat->MutePlayer("player-1", false);
    std::optional<Api::BatchedNotification> loud = NextChatBatch();
    ASSERT_TRUE(loud.has_value());
    EXPECT_EQ(loud->remove_player_messages(), "player-1");
    // The flag of MutePlayer arrives as "silent" for true and "loud" for false. Either way the
    // player's socket is told to remove the lines.
    EXPECT_THAT(
        Room().ModeratorRequests(),
        ElementsAre("remove-messages player-1", "mute-player player-1 silent", "mute-player player-1 loud"));
    EXPECT_TRUE(refused.empty());
}

TEST_F(HostModerationTest, AHostWithoutTheRightIsRefusedNothingIsPushedAndTheHostIsTold) {
    // Set before Open, because the program logs in as this device when it starts. The device still
    // joins the room; it is only the moderation that it is refused.
    deviceId = "unlisted-device";
    Open();
    chat->MutePlayer("player-1", false);
    chat->ClearPlayerMessages("player-1");
    ASSERT_TRUE(RunUntil([&] { return refused.size() == 2; }));
    EXPECT_EQ(refused, (std::vector<std::string>{"player-1", "player-1"}));
    EXPECT_THAT(Room().ModeratorRefusals(),
                ElementsAre("403 mute-player player-1", "403 remove-messages player-1"));
    EXPECT_TRUE(Room().ModeratorRequests().empty());

    // Again a marker: had a removal been pushed, it would be in this batch or in an earlier one,
    // which NextChatBatch would have returned first.
    Room().SendBotLine();
    std::optional<Api::BatchedNotification> next = NextChatBatch();
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(next->remove_player_messages().empty()) << "no removal was pushed before the bot's line";
    EXPECT_EQ(next->chat_messages_size(), 1);
    const std::vector<std::string> lines = logScope->Appender<Logging::MemoryAppender>("memory")->Texts();
    // Looks for the text anywhere in a log line, so whatever else the line holds doesn't matter.
    const auto told = [&lines](const std::string& text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(told("The server refused the mute of player-1"));
    EXPECT_TRUE(told("The server refused the removal of the lines of player-1"));
}

// The host program's main screen on the local back end: the room's chat and a newcomer arrive on air; the
// newcomer leaves the room and comes back, and the newcomers list, with room for one join line whole, shows
// that newest join whole.
TEST_F(HostModerationTest, TheHostProgramShowsTheRoomsChatAndNewcomers) {
    Open();
    for (int line = 0; line < 6; ++line) {
        Room().SendBotLine();
    }
    Room().SendJoinLine("p-ann", "Ann", 2);
    ASSERT_TRUE(RunUntil([&] { return HostChatHas("Ann joined the room"); }));
    for (int frame = 0; frame < 30; ++frame) {
        app.driver.Step();
    }
    auto* info = app.world.FindObjectOfType<HostApplication::Views::HostInfoView>();
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->_loadingScreen->ActiveSelf()) << "the room is joined";
    HostApplication::Views::HostChatView* newcomers = nullptr;
    // The scene can hold several views of this class, so the newcomers' list is picked by its
    // object's name.
    for (auto* list : app.world.FindObjectsOfType<HostApplication::Views::HostChatView>(false)) {
        if (list->Object().Name() == "GRP_Newcomers") {
            newcomers = list;
        }
    }
    ASSERT_NE(newcomers, nullptr);
    Room().SendJoinLine("p-ann", "Ann", 2);
    // The same player joining twice gives two lines, not one updated line. The newest is therefore
    // at index 1 below.
    ASSERT_TRUE(RunUntil([&] { return newcomers->ChatList()->Count() == 2; }));
    for (int frame = 0; frame < 30; ++frame) {
        app.driver.Step();
    }
    const auto* newest = newcomers->ChatList()->GetItemViewsHolderIfVisible(1);
    ASSERT_NE(newest, nullptr) << "the newest join is out of sight";
    // Takes the lowest and highest of the four corners, so the result doesn't depend on the order
    // in which the corners come.
    const auto span = [](const Engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        return std::pair<float, float>(low, high);
    };
    const auto [rowLow, rowHigh] = span(*newest->Root());
    const auto [viewLow, viewHigh] = span(*newcomers->ChatList()->GetScrollRect()->ViewRect());
    // The row must lie within the view at both ends, with half a unit of slack for rounding.
    EXPECT_GE(rowLow, viewLow - 0.5f) << "the newest join's foot under the list's fold";
    EXPECT_LE(rowHigh, viewHigh + 0.5f);
    // The player-events chat under the newcomers, its list started and its message rows hidden.
    auto* events = app.world.FindObjectOfType<HostApplication::Views::PlayerEventsChatView>();
    ASSERT_NE(events, nullptr);
    ASSERT_NE(events->_eventList.Get(), nullptr);
    EXPECT_TRUE(events->_eventList->Object().ActiveInHierarchy());
    EXPECT_FALSE(events->_lastMessage->Object().ActiveSelf());
    EXPECT_FALSE(events->_previousMessage->Object().ActiveSelf());
    Shoot("host-program-main.png");
}

// The round's winners as the play program's back end calls them (five others' bingos a round, the player's
// besides): the Top 25 on the host's main screen has every one of them whole in sight.
TEST_F(HostModerationTest, TheTop25ShowsEveryWinnerOfTheRoundWholeInSight) {
    Open();
    const std::vector<std::string> names = {"Rosa", "Bob", "Mireille",
                                            "Tom",  "Ada", "Bartholomew Montgomery"};
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The second argument runs 12, 19, 26, 33, 40, 47, so no two calls share a value.
        backend.Room().CallOthersBingo(names[k], 12 + static_cast<int>(k) * 7);
    }
    auto* winners = app.world.FindObjectOfType<HostApplication::Views::HostAppWinnersView>();
    ASSERT_NE(winners, nullptr);
    const auto activeRows = [winners] {
        std::size_t active = 0;
        // Empty slots and inactive rows count as 0, so the total is the number of winners really
        // shown.
        for (const auto& row : winners->_winnersItemViews) {
            active += row && row->Object().ActiveInHierarchy() ? 1 : 0;
        }
        return active;
    };
    ASSERT_TRUE(RunUntil([&] { return activeRows() == names.size(); })) << activeRows() << " rows";
    for (int frame = 0; frame < 30; ++frame) {
        app.driver.Step();
    }
    const Engine::SceneObject* list = winners->Object().Find("List");
    ASSERT_NE(list, nullptr);
    const std::array<Engine::Vector3, 4> sight = list->TransformAs<Engine::RectTransform>().WorldCorners();
    // The six winners are expected in the first six row slots. Corner 0 is taken as a bottom
    // corner and corner 1 as a top one, and each row is held against the same corners of the list.
    for (std::size_t k = 0; k < names.size(); ++k) {
        const auto& row = winners->_winnersItemViews[k]->Object().TransformAs<Engine::RectTransform>();
        const std::array<Engine::Vector3, 4> corners = row.WorldCorners();
        EXPECT_GE(corners[0].y, sight[0].y - 0.5f) << names[k] << "'s row runs below the list's sight";
        EXPECT_LE(corners[1].y, sight[1].y + 0.5f) << names[k] << "'s row runs above the list's sight";
    }
    // The checks above don't stop the test, so the picture is drawn even when a row is out of
    // sight.
    Shoot("host-program-winners.png");
}

}  // namespace
}  // namespace Tovak::Apps
