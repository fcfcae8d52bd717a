/*
 * Tests the chat as the host sees it, and the list of newcomers beside it. Messages are added to
 * the chat fake, the list turns them into rows, and the tests read the rows' texts, raise their
 * buttons' events or measure where they lie. A row exists only while it is visible and after a
 * frame has run, so HostRow runs one before it looks. The newcomers' list has its own source, a
 * small fake whose events the test raises.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "framework/popups/PopUpTextView.h"
#include "net/IHostApiService.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/api/HostAppNotification.pb.h"
#include "protocol/api/HostFollowedNotification.pb.h"
#include "protocol/common/PlayerJoinedNotification.pb.h"
#include "room/views/chat/HostModeChatView.h"
#include "room/views/tests/ChatViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;

// Adds the host's chat and a separately built player panel to the chat fixture, wires them
// together and runs two frames, so a test can add messages right away.
struct HostModeFixture : ChatViewsFixture {
    Views::HostModeChatView* host = nullptr;

    explicit HostModeFixture(Engine::Vector2 size = {Chat::PanelWidth, Chat::PanelHeight}) {
        Engine::RectTransform& place = Kit::PlaceFromTop(canvas, "HostChat", {0, 0}, size);
        // The anchored position is measured from the anchors, so they move to the lower left
        // corner first and the 40 then counts up from the bottom.
        place.SetAnchors({0, 0}, {0, 0});
        place.SetAnchoredPosition({0, 40});
        host = &Chat::BuildHostModeChatView(place.Object(), canvas);
        Engine::RectTransform& panelPlace =
            Kit::PlaceFromTop(canvas, "ChatPlayer", {0, 620}, {Chat::PlayerPanelWidth, Chat::PlayerPanelHeight});
        panel = &Chat::BuildChatMutePlayerView(panelPlace.Object(), true);
        // The panel is built on its own, so the chat is told of it here, before its Init.
        host->_chatMutePlayerView = panel;
        host->Init(std::shared_ptr<IChatViewModel>(chat), std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps),
                   std::shared_ptr<IFeaturesUnlockService>(unlocks), std::shared_ptr<IPostTutorialService>(postTutorial),
                   std::shared_ptr<BingoClient::ILuckyDaubService>(luckyDaub));
        host->_chatList->Init(std::shared_ptr<Framework::IImageViewModel>(images), {});
        panel->Init(std::shared_ptr<Framework::IImageViewModel>(images),
                    std::shared_ptr<IRoomPopUps>(overlay), std::shared_ptr<IChatViewModel>(chat),
                    std::shared_ptr<IFriendInviteViewModel>(friends));
        f.driver.Step();
        f.driver.Step();
    }
    Views::HostModeChatListView& HostList() const { return *host->ChatList(); }
    // The frame lets the list make rows for messages that were just added. The list gives null for
    // a row out of view and the result is used at once, so the index must be of a visible row. The
    // index counts the lines shown, not the messages added.
    Views::HostModeChatItemViewsHolder& HostRow(int index) {
        f.driver.Step();
        return static_cast<Views::HostModeChatItemViewsHolder&>(*HostList().GetItemViewsHolderIfVisible(index));
    }
};

TEST(HostModeChatTest, BotsAreLeftOutAndNewcomersLinesReadInYellow) {
    HostModeFixture s;
    // Four lines go in and two stay: the sender ids "bot" and the empty one are left out, so row 0
    // is Tom's line although it was added third. Tom at level 5 still reads in yellow and Ola at
    // level 6 does not, which puts the limit between the two.
    for (const auto& line : {Line("1", "bot", "Lucky", "hi"), Line("2", "", "Nameless", "hi"),
                             Line("3", "p-tom", "Tom", "first time!", 5), Line("4", "p-ola", "Ola", "welcome", 6)}) {
        s.chat->messages.Add(line);
    }
    ASSERT_EQ(s.HostList().Count(), 2);
    EXPECT_EQ(s.HostRow(0).MessageText->Text(),
              "<b><color=yellow>Tom:</color></b> <color=yellow>first time!</color>");
    EXPECT_EQ(s.HostRow(1).MessageText->Text(), "<b>Ola:</b> welcome");
}

TEST(HostModeChatTest, ALongPressAsksToClearTheSendersLinesAndTheNextTapOpensThePanel) {
    HostModeFixture s;
    // The name contains markup on purpose, to show further down that the question prints it as
    // text.
    s.chat->messages.Add(Line("1", "p-eve", "<color=red>Eve</color>", "spam spam", 9));
    s.chat->messages.Add(Line("2", "p-ola", "Ola", "welcome", 30));
    auto& eve = s.HostRow(0);
    eve.LongPressButton->onLongPress().Raise();
    // Letting go after a long press also raises a click, so the view has to swallow this one;
    // otherwise the panel would open along with the question.
    eve.ClickButton->OnClick().Raise();
    EXPECT_FALSE(s.panel->IsOpen()) << "the click that ends the long press opens nothing";
    Framework::GenericPopUpView& popUp = *s.host->_playerClearPopUp;
    EXPECT_FALSE(popUp.IsClosed());
    // Only the name is escaped. The bold tags around it belong to the message and keep working.
    EXPECT_EQ(popUp.Text->_descriptionText->Text(), "Are you sure you want to clear messages for <b>" +
                                                        Engine::RichText::Escape("<color=red>Eve</color>") + "</b>?");
    s.Run(0.4);
    s.Shoot("host-mode-clear-popup");
    popUp.Confirm();
    EXPECT_THAT(s.chat->calls, ElementsAre("ClearPlayerMessages(p-eve)"));

    // Just one click is swallowed after a long press, so this one, on another row, opens the panel
    // for Ola.
    s.HostRow(1).ClickButton->OnClick().Raise();
    EXPECT_TRUE(s.panel->IsOpen());
    EXPECT_EQ(s.panel->_playerName->Text(), "Ola");
}

// Checks nothing by itself; it only takes the picture. The bot's line is added so that the picture
// would show it if it were let in.
TEST(HostModeChatTest, ScreenshotOfTheHostModeChat) {
    HostModeFixture s;
    s.chat->messages.Add(Line("1", "bot", "Lucky", "bots stay out"));
    s.chat->messages.Add(Line("2", "p-ola", "Ola", "Love this show!", 30));
    s.chat->messages.Add(Line("3", "p-tom", "Tom", "first time here, hello!", 3));
    s.chat->messages.Add(Line("4", "p-mara", "Mara", "B-7 please", 18));
    s.chat->messages.Add(Line("5", "p-kim", "Kim", "how do I daub?", 5));
    s.Run(0.3);
    s.Shoot("host-mode-chat");
}

// Host mode's panel lies in the band above the strip (890 x 435): its smaller rows show three whole lines
// and more above the input, none of them under it.
TEST(HostModeChatTest, InHostModesBandAboveTheStripThreeWholeLinesShowAboveTheInput) {
    // Takes the place of the default panel size, as the space in this band is what the test is
    // about.
    HostModeFixture s({890, 435});
    const char* lines[][2] = {{"Ola", "Love this show!"},
                              {"Tom", "first time here, hello!"},
                              {"Mara", "B-7 please"},
                              {"Kim", "how do I daub?"},
                              {"Ivy", "Good luck all"}};
    int id = 0;
    // The ids count up from 1, which gives each line its own sender. Level 20 is well above the
    // newcomers' limit, so the rows have the plain style.
    for (const auto& [name, text] : lines) {
        ++id;
        s.chat->messages.Add(Line(std::to_string(id), "p-" + std::to_string(id), name, text, 20));
    }
    s.Run(0.5);
    // Corner 0 is the lower left and corner 1 the upper left, so their y values are the bottom and
    // the top, with y pointing up.
    const auto bounds = [](const Engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return std::pair{corners[0].y, corners[1].y};
    };
    const auto [listBottom, listTop] = bounds(s.HostList().Object().TransformAs<Engine::RectTransform>());
    const auto [inputBottom, inputTop] =
        bounds(s.host->Object().Find("INP_Message")->TransformAs<Engine::RectTransform>());
    EXPECT_LE(inputTop, listBottom) << "the list ends above the input";
    int whole = 0;
    for (int index = 0; index < s.HostList().Count(); ++index) {
        // Rows out of view come back as null and are passed over.
        if (const auto* row = s.HostList().GetItemViewsHolderIfVisible(index); row && row->Root()) {
            const auto [bottom, top] = bounds(*row->Root());
            // A row counts only if both its edges are inside the list, so one that is cut off adds
            // nothing. The half unit allows for rounding in the layout.
            whole += bottom >= listBottom - 0.5f && top <= listTop + 0.5f ? 1 : 0;
        }
    }
    // Five lines were added, but the band need not hold them all.
    EXPECT_GE(whole, 3);
    s.Shoot("host-mode-chat-band");
}

// Hands out its own events, which are public so that a test can raise them as if the server had
// sent something. Only the joined event is raised here.
class FakeHostApi final : public Net::IHostApiService {
public:
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&>& HostAppMessageReceived() override { return message; }
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&>& HostFollowed() override { return followed; }
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&>& PlayerJoined() override { return joined; }
    Core::Event<const std::shared_ptr<Api::HostAppNotification>&> message;
    Core::Event<const std::shared_ptr<Api::HostFollowedNotification>&> followed;
    Core::Event<const std::shared_ptr<Api::PlayerJoinedNotification>&> joined;
};

TEST(HostModeChatTest, NewcomersAreListedNewestFirstWithoutThePlayer) {
    // The plain chat fixture is enough, because this list stands apart from the host's chat.
    ChatViewsFixture s;
    Engine::RectTransform& place = Kit::PlaceFromTop(s.canvas, "Newcomers", {0, 0}, {Chat::PanelWidth, 600});
    auto& newcomers = Chat::BuildNewcomersView(place.Object());
    auto api = std::make_shared<FakeHostApi>();
    newcomers.Init(std::shared_ptr<Net::IHostApiService>(api));
    newcomers._newcomersList->Init(std::shared_ptr<Framework::IImageViewModel>(s.images), {});
    // The view gets two frames to start before the first join is raised.
    s.f.driver.Step();
    s.f.driver.Step();
    auto join = [&](const std::string& id, const std::string& name) {
        auto joined = std::make_shared<Api::PlayerJoinedNotification>();
        joined->mutable_player_profile()->set_id(id);
        joined->mutable_player_profile()->set_name(name);
        joined->mutable_player_profile()->set_level(4);
        api->joined.Raise(joined);
    };
    join("p-1", "Ann");
    // This is the id of the player, whose own joining must not be listed. It comes between the
    // other two, so the result also shows that leaving it out does not disturb their order.
    join("player-1", "Me");
    join("p-2", "Bob");
    std::vector<std::string> names;
    // Reads the list's data and not its rows, so the check does not depend on which rows are in
    // view.
    for (const auto& model : newcomers._newcomersList->Data->List()) {
        names.push_back(model->Message()->name());
    }
    EXPECT_THAT(names, ElementsAre("Bob", "Ann"));
}

}  // namespace
}  // namespace Tovak::Application::Testing
