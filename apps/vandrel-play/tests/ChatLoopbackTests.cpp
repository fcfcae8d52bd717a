// The room's chat end to end: the game's compositions against the local back end's chat.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "apps/vandrel-play/tests/RoundLoopbackClient.h"
#include "backend/areas/ChatArea.h"
#include "backend/areas/HostArea.h"
#include "backend/areas/ReferralArea.h"
#include "backend/areas/RoomArea.h"
#include "backend/tests/BackendPost.h"
#include "bingo/BingoService.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ShowGameModel.h"
#include "platform/core/DateTime.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/World.h"
#include "protocol/WireEncoding.h"
#include "protocol/api/MutePlayerRequest.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/contracts/IChatViewModel.h"
#include "room/views/chat/AChatView.h"
#include "room/views/chat/ChatMutePlayerView.h"

namespace Tovak::RoundLoopback {
namespace {

using Framework::ApplicationState;
using ::testing::ElementsAre;

// Each test gets a fresh back end, client and log. EnterTheRoom fills chat and panel, so a test
// calls it before it touches either, or Last().
class ChatLoopbackTest : public ::testing::Test {
protected:
    // Runs after each test's body, while the members are still alive, so a single request the back
    // end does not know fails whichever test caused it.
    ~ChatLoopbackTest() override { EXPECT_EQ(backend.UnknownRequests(), std::vector<std::string>{}); }

    bool InState(ApplicationState state) { return client.InState(state); }
    // Logs in and enters the back end's room; its join carries the chat's history.
    void EnterTheRoom() {
        // Set before the client starts, so that the room it joins already has a round waiting, 300
        // seconds ahead on the client's clock.
        backend.Room().ScheduleRound(InSeconds(300));
        client.Start();
        ASSERT_TRUE(client.RunUntil([&] { return InState(ApplicationState::Lobby); })) << Tail();
        client.Navigator()->PlayGame(client.BackendRoom());
        // Round() can be null until the room is up, so the null check has to come first.
        ASSERT_TRUE(client.RunUntil([&] { return client.Round() != nullptr && client.Round()->RoundId(); }))
            << Tail();
        chat = client.RoomService<Application::IChatViewModel>();
        ASSERT_NE(chat, nullptr);
        // A round with an id does not yet mean a filled chat, so the history is awaited
        // separately. Last() relies on this, since it needs at least one line.
        ASSERT_TRUE(client.RunUntil([&] { return chat->ChatMessages().Count() > 0; })) << Tail();
        client.RunFor(Core::TimeSpan::FromSeconds(2));
        // A plain pointer to an object of the client's world, which the fixture does not own.
        panel = client.app.world.FindObjectOfType<Application::Views::ChatView>();
        ASSERT_NE(panel, nullptr);
    }
    std::string Tail() const {
        const std::vector<std::string> lines = log.Lines();
        std::string text;
        // The sizes are unsigned, so the comparison keeps the subtraction from wrapping: 45 lines
        // start at index 15, 12 lines start at 0.
        for (std::size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i) {
            text += lines[i].substr(0, 300) + "\n";
        }
        return text;
    }
    // Counts from the client's clock, which the test driver moves, and not from the machine's
    // time.
    std::string InSeconds(double seconds) {
        return (client.Driver().Clock().UtcNow() + Core::TimeSpan::FromSeconds(seconds)).ToIsoString();
    }
    // Needs a chat that is not empty. Call it again after frames have run instead of keeping the
    // reference, as new lines push old ones out.
    const Api::ChatMessage& Last() const { return *chat->ChatMessages().Items().back(); }
    // The back end's chat area. The rounds are scheduled on another object, backend.Room().
    Backend::ChatArea& Room() { return backend.Area<Backend::ChatArea>(); }

    // The order of these members matters: the environment and the client are built from the back
    // end, and the log from the client's clock. They are destroyed in reverse, so chat lets go of
    // its service before the client goes.
    Backend::LocalBackend backend;
    Testing::TestEnvironmentScope environment{backend.Environment()};
    Testing::RoundLoopbackClient client{backend};
    Application::Testing::AppLogCapture log{&client.Driver().Clock()};
    std::shared_ptr<Application::IChatViewModel> chat;
    Application::Views::ChatView* panel = nullptr;
};

TEST_F(ChatLoopbackTest, TheHistoryShowsALineSentComesBackAndTheCooldownHolds) {
    EnterTheRoom();
    EXPECT_EQ(chat->ChatMessages().Count(), 35) << "the last 35 of the join's 50 lines";
    EXPECT_EQ(panel->_chatList->Count(), 35);
    EXPECT_EQ(panel->ChatGameConfig().ChatDelay, 3) << "the room's delay";

    panel->SendMessage("Hello room!");
    // Waits for the line as the chat's newest entry. The checks after it show that it carries the
    // player's id and a message id, which the test never set.
    ASSERT_TRUE(client.PumpUntil([&] { return Last().message() == "Hello room!"; })) << Tail();
    EXPECT_EQ(Last().player_id(), Framework::Config::PlayerId());
    EXPECT_FALSE(Last().message_id().empty());
    EXPECT_EQ(chat->ChatMessages().Count(), 35) << "the oldest went";
    EXPECT_TRUE(panel->IsCoolingDown());
    // Sent within the 3 seconds of the delay, so ClientLines() below must hold the first line
    // alone.
    panel->SendMessage("too soon");
    // Just past the delay of 3 seconds. The same run gives a line let through by mistake time to
    // reach the back end before its lines are compared.
    client.RunFor(Core::TimeSpan::FromSeconds(3.1));
    EXPECT_FALSE(panel->IsCoolingDown());
    EXPECT_THAT(Room().ClientLines(), ElementsAre("Hello room!"));

    Room().SendBotLine();
    ASSERT_TRUE(client.PumpUntil([&] { return Last().name() == "Ivy"; })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    client.Shoot("chat-loopback");
}

TEST_F(ChatLoopbackTest, APersonalMuteHidesTheBotAndTheServerMutesAndRefusesModeration) {
    EnterTheRoom();
    auto lucky = std::make_shared<Api::ChatMessage>();
    lucky->set_player_id("bot");
    lucky->set_name("Lucky");
    chat->PersonallyMutePlayer(*lucky);
    // No frame runs between the mute and this loop, so the lines already in the chat must go at
    // once.
    for (const auto& line : chat->ChatMessages()) {
        EXPECT_NE(line->name(), "Lucky");
    }
    // Luck is the beginning of Lucky: a mute that matched names loosely could hide both, and this
    // flag would stay false.
    bool luckSeen = false;
    for (int i = 0; i < 9; ++i) {
        Room().SendBotLine();
    }
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(client.PumpUntil([&] { return Last().name() == "Ivy"; })) << Tail();
    for (const auto& line : chat->ChatMessages()) {
        EXPECT_NE(line->name(), "Lucky") << "Lucky stays muted";
        luckSeen = luckSeen || line->name() == "Luck";
    }
    EXPECT_TRUE(luckSeen) << "another bot is not";

    Room().MuteOnWord("spam", InSeconds(600));
    chat->SendMessage("spam spam");
    ASSERT_TRUE(client.PumpUntil([&] { return chat->IsMuted(); })) << Tail();

    // A refusal leaves nothing in the chat to wait for, hence the fixed second. The two checks
    // belong together: the one request shows that the client did ask, and the empty list that the
    // server did not accept it.
    chat->MutePlayer("p-eve", false);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Room().ModeratorRequests().empty()) << "the server refused: no moderator right";
    EXPECT_EQ(backend.RequestsTo("/moderator/mute-player").size(), 1u);
}

// A host's plain mute of the player reaches the player's client as a mute with its end: the chat locks and
// the muted pop-up tells the player.
TEST_F(ChatLoopbackTest, AHostsPlainMuteOfThePlayerLocksTheChatAndTellsThePlayer) {
    backend.Area<Backend::HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
    EnterTheRoom();
    const Core::DateTime now = client.Driver().Clock().UtcNow();
    // The lambda holds its own copy of one moment, so the chat area's time stands still while the
    // client's clock runs on. The cast drops the fraction of a second.
    Room().SetClock(
        [now] { return static_cast<std::int64_t>((now - Core::DateTime::UnixEpoch()).TotalSeconds()); });
    // Makes the wait below prove a change, and not a mute that was there from the start.
    ASSERT_FALSE(chat->IsMuted());
    // The host speaks over a transport of its own, apart from the client's, set up with the back
    // end's certificate.
    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    const std::string host =
        Backend::Testing::LogInHostDevice(client.Driver(), transport, backend, "host-device-1");
    Api::MutePlayerRequest mute;
    mute.set_player_id(Framework::Config::PlayerId());
    mute.set_game_id(client.BackendRoom().GameId);
    // With the status asserted here, a timeout in the wait below points to the mute's way to the
    // client and not to the request.
    ASSERT_EQ(Backend::Testing::SendAs(client.Driver(), transport, backend, host, "POST",
                                       "moderator/mute-player", Api::Encode(mute))
                  .statusCode,
              200);
    ASSERT_TRUE(client.PumpUntil([&] { return chat->IsMuted(); })) << Tail();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    client.Shoot("chat-loopback-host-muted");
}

// A mute the test asks with a listed host account's token reaches the player's client as the room's removal:
// the muted player's lines leave the chat and its panel, and its next line is not delivered.
TEST_F(ChatLoopbackTest, AHostAccountsMuteTakesThePlayersLinesOutOfTheChatPanel) {
    backend.Area<Backend::HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
    EnterTheRoom();
    // Counts afresh at each call and goes by the player id, because Eve's name carries colour
    // markup.
    const auto eves = [&] {
        int count = 0;
        for (const auto& line : chat->ChatMessages()) {
            count += line->player_id() == "p-eve" ? 1 : 0;
        }
        return count;
    };
    ASSERT_GT(eves(), 0) << "the history holds Eve's lines";
    // Taken before the mute, to show later that the panel itself lost rows.
    const int before = panel->_chatList->Count();

    Net::HttpTransport transport{Net::HttpTransportOptions{backend.CertificatePem()}};
    const std::string host =
        Backend::Testing::LogInHostDevice(client.Driver(), transport, backend, "host-device-1");
    ASSERT_FALSE(host.empty());
    Api::MutePlayerRequest mute;
    mute.set_player_id("p-eve");
    mute.set_game_id(client.BackendRoom().GameId);
    ASSERT_EQ(Backend::Testing::SendAs(client.Driver(), transport, backend, host, "POST",
                                       "moderator/mute-player", Api::Encode(mute))
                  .statusCode,
              200);
    ASSERT_TRUE(client.PumpUntil([&] { return eves() == 0; })) << Tail();
    // The wait above watches the view model only; the extra half second lets the panel follow
    // before the two counts are compared.
    client.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(panel->_chatList->Count(), chat->ChatMessages().Count());
    EXPECT_LT(panel->_chatList->Count(), before);

    Api::ChatMessage eve;
    eve.set_player_id("p-eve");
    eve.set_name("<color=red>Eve</color>");
    eve.set_message("still here?");
    Room().SendLine(eve);
    // Serves as a marker: it is sent after Eve's line, so once Ivy's shows, Eve's has had its turn
    // and its absence means something.
    Room().SendBotLine();
    ASSERT_TRUE(client.PumpUntil([&] { return Last().name() == "Ivy"; })) << Tail();
    EXPECT_EQ(eves(), 0) << "the muted player's next line is dropped";
}

// Escape with a sender's panel open closes the panel, as its close button does; the player stays in the room.
TEST_F(ChatLoopbackTest, EscapeClosesTheSendersPanelAndLeavesThePlayerInTheRoom) {
    EnterTheRoom();
    Application::Views::ChatMutePlayerView* sender = panel->_chatMutePlayerView.Get();
    ASSERT_NE(sender, nullptr);
    // This message is built here and need not be in the history; raising ItemClicked with it
    // stands in for a tap on a row.
    auto dora = std::make_shared<Api::ChatMessage>();
    dora->set_player_id("p-dora");
    dora->set_name("Dora");
    dora->set_player_level(12);
    panel->_chatList->ItemClicked().Raise(dora);
    client.RunFor(Core::TimeSpan::FromSeconds(0.2));
    ASSERT_TRUE(sender->IsOpen());

    Engine::Input& keys = client.app.world.Input();
    // The key stays down over a few frames before its release, so that the game sees both. The
    // second that follows leaves time for a wrong exit from the room to show.
    keys.PressKey(Engine::Key::Escape);
    client.RunFor(Core::TimeSpan::FromSeconds(0.1));
    keys.ReleaseKey(Engine::Key::Escape);
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_TRUE(InState(ApplicationState::Game)) << "the key went past the panel to the room";
    EXPECT_FALSE(sender->IsOpen());
}

// A sender the back end's friends system knows: its panel asks the friendship, the invite goes to the server
// as a chat invite, and the panel opened again shows it sent.
TEST_F(ChatLoopbackTest, ASendersInviteReachesTheFriendsSystemAndShowsSent) {
    // Switched on before the client logs in.
    backend.Area<Backend::ReferralArea>().SetReferralEnabled(true);
    EnterTheRoom();
    Application::Views::ChatMutePlayerView* sender = panel->_chatMutePlayerView.Get();
    ASSERT_NE(sender, nullptr);
    const std::string id = Backend::ReferralArea::SuggestionIds().front();
    auto greta = std::make_shared<Api::ChatMessage>();
    greta->set_player_id(id);
    greta->set_name("Greta");
    greta->set_player_level(8);
    // Used for both openings, so each takes the same path as a tap on the sender's row.
    const auto open = [&] {
        panel->_chatList->ItemClicked().Raise(greta);
        client.RunFor(Core::TimeSpan::FromSeconds(0.2));
    };
    open();
    // The button becomes usable only after the panel has opened, so this wait comes before its
    // text and the single status request are checked.
    ASSERT_TRUE(client.PumpUntil([&] { return sender->_inviteButton->Interactable(); })) << Tail();
    EXPECT_EQ(sender->_inviteButtonText->Text(), "Invite");
    EXPECT_EQ(backend.RequestsTo("/referral-code/check-friendship-status").size(), 1u);

    sender->_inviteButton->Press();
    ASSERT_TRUE(client.PumpUntil([&] { return sender->_inviteButtonText->Text() == "Invite sent"; }))
        << Tail();
    // An exact match: one record, of the chat kind and with this sender's id, so a doubled invite
    // would fail too.
    EXPECT_THAT(backend.Area<Backend::ReferralArea>().Records(), ElementsAre("add_from_chat " + id));

    sender->_closeButton->Press();
    client.RunFor(Core::TimeSpan::FromSeconds(1));
    open();
    // The text alone could be left over from the first opening. Requiring a second status request
    // shows that the reopened panel asked again.
    ASSERT_TRUE(client.PumpUntil([&] {
        return backend.RequestsTo("/referral-code/check-friendship-status").size() == 2u &&
               sender->_inviteButtonText->Text() == "Invite sent";
    })) << Tail();
    EXPECT_FALSE(sender->_inviteButton->Interactable()) << "a pending invite is not sent again";
}

}  // namespace
}  // namespace Tovak::RoundLoopback
