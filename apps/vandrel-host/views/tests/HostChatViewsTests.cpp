// The host's chat: the rows, the newcomers list, the player panel with its moderation and confirmation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "apps/vandrel-host/views/chat/HostChatTemplates.h"
#include "apps/vandrel-host/views/chat/HostChatView.h"
#include "apps/vandrel-host/views/chat/HostConfirmationView.h"
#include "apps/vandrel-host/views/chat/HostPlayerInfoView.h"
#include "apps/vandrel-host/views/info/HostInfoView.h"
#include "bingo/views/tests/AnalyticsCapture.h"
#include "framework/avatars/testing/AvatarPictureChecks.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RichText.h"
#include "platform/native/testing/FakeClipboard.h"
#include "protocol/common/enums.pb.h"
#include "room/views/tests/ChatViewsFixture.h"

namespace Tovak::HostApplication::Testing {
namespace {

using Application::Testing::Line;
using ::testing::ElementsAre;
namespace HostChat = Views::HostChatTemplates;
namespace Kit = Framework::ViewKit;

// Starts from an ordinary line at level 2 and changes nothing but its type, so what sends it to
// the newcomers list is the type and not the wording "joined the room".
Application::ChatMessagePtr JoinLine(const std::string& id, const std::string& playerId,
                                     const std::string& name) {
    auto line = std::make_shared<Api::ChatMessage>(*Line(id, playerId, name, name + " joined the room", 2));
    line->set_message_type(Api::player_joined_message);
    return line;
}

// Works on a copy, so the line passed in stays as it was and the other fields, the message type
// among them, carry over.
Application::ChatMessagePtr Verified(const Application::ChatMessagePtr& line) {
    auto verified = std::make_shared<Api::ChatMessage>(*line);
    verified->set_verified_account(true);
    return verified;
}

// Copies like Verified, which lets the helpers be nested: a JoinLine given a nameplate is still a
// join line.
Application::ChatMessagePtr WithNameplate(const Application::ChatMessagePtr& line, Api::ItemId nameplate) {
    auto worn = std::make_shared<Api::ChatMessage>(*line);
    worn->set_nameplate(nameplate);
    return worn;
}

// The host's main chat at the screen's left with its player panel and confirmation over the middle, and the
// newcomers list at its right, over the fake chat; the host is verified unless a test says otherwise.
struct HostChatFixture : Application::Testing::ChatViewsFixture {
    std::shared_ptr<Application::FakePlayerViewModel> host =
        std::make_shared<Application::FakePlayerViewModel>();
    std::shared_ptr<Native::FakeClipboard> clipboard = std::make_shared<Native::FakeClipboard>();
    // The capture is built on the driver of the base's f, which exists by then because a base is
    // constructed before the members of the derived struct.
    BingoClient::Testing::AnalyticsCapture analytics{f.driver};
    // These four pointers own nothing. The constructor fills them with views built on objects
    // placed under the canvas, so they are usable from the first line of a test.
    Views::HostChatView* main = nullptr;
    Views::HostChatView* newcomers = nullptr;
    Views::HostPlayerInfoView* info = nullptr;
    Views::HostConfirmationView* confirmation = nullptr;

    HostChatFixture() {
        host->verifiedAccount = true;
        // The newcomers' threshold is static and outlives a fixture, so each fixture detaches the
        // store and sets 5 again. The tests count on that number: a player at level 5 is a
        // newcomer, one at level 6 is not.
        Views::HostInfoView::Settings::UsePreferences(nullptr);
        Views::HostInfoView::Settings::SetLowLevelPlayer(5);
        main = &Build("HostChat", 20, HostChat::PanelWidth, "CHAT", Views::HostChatView::ChatMessageType);
        newcomers = &Build("Newcomers", 700, 360, "NEWCOMERS", Views::HostChatView::PlayerJoinedMessageType);
        Engine::RectTransform& panelPlace = Kit::PlaceFromTop(
            canvas, "PlayerInfo", {0, 560}, {HostChat::PlayerPanelWidth, HostChat::PlayerPanelHeight});
        info = &HostChat::BuildHostPlayerInfoView(panelPlace.Object());
        Engine::RectTransform& confirmPlace = Kit::PlaceFromTop(
            canvas, "Confirmation", {0, 560}, {HostChat::ConfirmationWidth, HostChat::ConfirmationHeight});
        confirmation = &HostChat::BuildHostConfirmationView(confirmPlace.Object());
        // The panel asks its questions through this confirmation view, so the moderation tests
        // press a button on the panel and then read the question and answer it here.
        info->_confirmationView = confirmation;
        info->Init(std::shared_ptr<Application::IChatViewModel>(chat),
                   std::shared_ptr<Application::IPlayerViewModel>(host),
                   std::shared_ptr<Framework::IImageViewModel>(images),
                   std::shared_ptr<Native::IClipboard>(clipboard));
        // Only the main list is given the panel. The newcomers list gets none, and tapping a join
        // there is expected to select the row instead of opening anything.
        main->_playerInfoView = info;
        f.driver.Step();
        f.driver.Step();
    }
    // Leaves the static settings without a store, so nothing a test attached is still referred to
    // once the fixture is gone.
    ~HostChatFixture() { Views::HostInfoView::Settings::UsePreferences(nullptr); }

    Views::HostChatView& Build(const std::string& name, float left, float width, const char* title, int type,
                               float height = HostChat::PanelHeight) {
        // The bottom edge rises by as much as the list is shorter than PanelHeight, so lists of
        // different heights share their top edge at 40 + PanelHeight. With the default height the
        // bottom edge is at 40.
        Engine::RectTransform& place =
            Kit::Place(canvas, name, {0, 0}, {0, 0}, {0, 0}, {left, 40 + HostChat::PanelHeight - height},
                       {width, height});
        Views::HostChatView& view = HostChat::BuildHostChatView(place.Object(), title, type);
        // All the views built here share one fake chat, so a line added once to its messages is
        // offered to each of them, and the type given to the view decides whether it takes the
        // line.
        view.Init(std::shared_ptr<Application::IChatViewModel>(chat),
                  std::shared_ptr<Framework::IGenericPopUpViewModel>(popUps),
                  std::shared_ptr<Application::IFeaturesUnlockService>(unlocks),
                  std::shared_ptr<Application::IPostTutorialService>(postTutorial),
                  std::shared_ptr<BingoClient::ILuckyDaubService>(luckyDaub));
        // The inner list has an Init of its own and needs the fake images for the senders'
        // pictures, apart from what the view itself was given.
        view._chatList->Init(std::shared_ptr<Framework::IImageViewModel>(images), {});
        return view;
    }
    // The index counts the rows of that view's own list, not the lines of the chat: with a join
    // line added sixth, the seventh line is row 5 of the main list. A frame runs first so that
    // lines just added have their rows, and the row must be in sight, not merely in the list.
    Views::HostChatItemViewsHolder& RowOf(Views::HostChatView& view, int index) {
        f.driver.Step();
        auto* row = view.ChatList()->GetItemViewsHolderIfVisible(index);
        EXPECT_NE(row, nullptr) << "no row in sight for item " << index;
        return static_cast<Views::HostChatItemViewsHolder&>(*row);
    }
    // Raises the row's click event directly, without a pointer or a hit test, then runs a frame so
    // that the effects can be checked at once.
    void Tap(Views::HostChatView& view, int index) {
        RowOf(view, index).ClickButton->OnClick().Raise();
        f.driver.Step();
    }
    // Reads the button's own active flag, so the answer does not depend on whether the objects
    // above it are active.
    bool Shown(const Engine::Ref<Engine::Button>& button) const { return button->Object().ActiveSelf(); }
};

TEST(HostChatViewsTest, EachListTakesItsOwnTypeAndRowsReadAsTheHostNeeds) {
    HostChatFixture s;
    // The levels sit around the threshold of 5: Tom at 5 is a newcomer, Ola at 6 is not. The last
    // line has an empty player id and level 0, below the threshold, yet it must read as a bot's
    // line and not as a newcomer's.
    for (const auto& line :
         {Verified(Line("1", "host-ivy", "Ivy", "Welcome!", 42)),
          Line("2", "bot", "Lucky", "<b>good</b> luck", 12), Line("3", "p-tom", "Tom", "first time!", 5),
          Line("4", "p-ola", "Ola", "hi", 6), Line("5", "p-eve", "<color=red>Eve</color>", "<i>hey</i>", 30),
          JoinLine("6", "p-ann", "<b>Ann</b>"), Line("7", "", "Luck", "B-7 is my number", 0)}) {
        s.chat->messages.Add(line);
    }
    ASSERT_EQ(s.main->ChatList()->Count(), 6) << "the join line goes to the newcomers list only";
    ASSERT_EQ(s.newcomers->ChatList()->Count(), 1);
    const Engine::Color white = Engine::Color::White();
    const Engine::Color yellow = Views::HostChatItemViewsHolder::NewcomerBadgeColor;
    const Engine::Color bot = Views::HostChatItemViewsHolder::DefaultBotMessageColor;
    struct Row {
        int index;
        std::string message;
        Engine::Color badge;
        bool badgeShown = true;
    };
    // Ola's row is the plain case, neither verified nor bot nor newcomer, so the other rows are
    // compared with its level colour and its face instead of with fixed values.
    const Engine::Color levelInk = s.RowOf(*s.main, 3).PlayerLevelText->Color();
    const std::shared_ptr<Engine::Sprite> ownFace = s.RowOf(*s.main, 3)._avatar->GetIcon();
    // The verified host's text starts with four spaces, inside which the verified icon stands.
    // Typed names and messages are expected escaped, so that the view's own bold and yellow tags
    // are the only ones that format the row.
    for (const Row& row : std::vector<Row>{
             {0, "    <b>Ivy:</b> Welcome!", white},
             {1, "<b>Lucky:</b> " + Engine::RichText::Escape("<b>good</b> luck"), bot},
             {2, "<b><color=yellow>Tom:</color></b> first time!", yellow},
             {3, "<b>Ola:</b> hi", white},
             {4,
              "<b>" + Engine::RichText::Escape("<color=red>Eve</color>") + ":</b> " +
                  Engine::RichText::Escape("<i>hey</i>"),
              white},
             {5, "<b>Luck:</b> B-7 is my number", bot, false},
         }) {
        Views::HostChatItemViewsHolder& shown = s.RowOf(*s.main, row.index);
        EXPECT_EQ(shown.MessageText->Text(), row.message) << row.index;
        EXPECT_EQ(shown._levelBackImage->Color(), row.badge) << row.index;
        // The badge image and the group around the level are checked apart, since both have to go
        // for the line without a player id and both have to stay for the bot that has one.
        EXPECT_EQ(shown._levelBackImage->Object().ActiveSelf(), row.badgeShown) << row.index;
        EXPECT_EQ(shown._levelGroup->ActiveSelf(), row.badgeShown) << row.index;
        EXPECT_EQ(shown.PlayerLevelText->Color(), levelInk) << row.index << ": the level's number reads";
    }
    // Row 1 is a bot by its player id "bot" and row 5 by its empty one; both ways must end in the
    // same look.
    for (int index : {1, 5}) {
        Views::HostChatItemViewsHolder& shown = s.RowOf(*s.main, index);
        EXPECT_EQ(shown.MessageText->Color(), bot) << "a bot's line in the bot colour";
        EXPECT_EQ(shown._avatar->GetIcon(), ownFace) << "a bot wears the avatar's own face";
        EXPECT_EQ(shown._avatar->_avatarImage->Color(), s.RowOf(*s.main, 3)._avatar->_avatarImage->Color());
    }
    EXPECT_GE(bot.a, 1.0f) << "a bot's line is not faded into the panel";
    // The newcomer's yellow is limited to the name and the badge: the base colour of Tom's text
    // equals that of Ola's.
    EXPECT_EQ(s.RowOf(*s.main, 2).MessageText->Color(), s.RowOf(*s.main, 3).MessageText->Color());
    // A join line shows its message alone, with no "Name:" in front, because the message already
    // carries the name. It is escaped as a whole, so the tags in "<b>Ann</b>" stay visible.
    EXPECT_EQ(s.RowOf(*s.newcomers, 0).MessageText->Text(),
              Engine::RichText::Escape("<b>Ann</b> joined the room"));
    // The plain text drops the view's own bold tags but keeps the typed ones as characters, which
    // shows that the escaping gives back exactly what the player wrote.
    EXPECT_EQ(s.RowOf(*s.main, 4).MessageText->PlainText(), "<color=red>Eve</color>: <i>hey</i>")
        << "as typed";
}

// A player's line wears the nameplate the player chose, in the room chat's colour for it, behind the name
// only; a bot's line and a join line wear none.
TEST(HostChatViewsTest, APlayersLineWearsItsChosenNameplateBehindItsNameAsTheRoomsChatShowsIt) {
    HostChatFixture s;
    s.Open();
    // The bot's line and the join line are given nameplates on purpose. Their rows are then bare
    // because of the row's own rule and not because the message had none to show.
    for (const auto& line :
         {WithNameplate(Line("1", "p-mara", "Mara", "Two more for a line...", 17), Api::PlayerNameplateBlue),
          WithNameplate(Line("2", "bot", "Lucky", "Good luck all!", 12), Api::PlayerNameplateOrange),
          WithNameplate(JoinLine("3", "p-ann", "Ann"), Api::PlayerNameplateRainbow)}) {
        s.chat->messages.Add(line);
    }
    s.f.driver.Step();
    // Collects the ids of all active nameplates in a row, so comparing with a single id also
    // proves that no second plate was left on.
    const auto worn = [](const Application::Views::ChatItemViewsHolder& row) {
        std::vector<int> ids;
        for (const auto& [id, plate] : row._nameplates) {
            if (plate->Object().ActiveSelf()) {
                ids.push_back(id);
            }
        }
        return ids;
    };
    Views::HostChatItemViewsHolder& row = s.RowOf(*s.main, 0);
    ASSERT_THAT(worn(row), ElementsAre(static_cast<int>(Api::PlayerNameplateBlue)));
    // The same message is read from the room's chat as well, and its plate serves as the reference
    // for the colour, so a change of palette there needs no new number here.
    const Application::Views::GameChatItemViewsHolder& roomRow = s.Row(0);
    ASSERT_THAT(worn(roomRow), ElementsAre(static_cast<int>(Api::PlayerNameplateBlue)));
    const auto& plate = row._nameplates.at(Api::PlayerNameplateBlue)->Object();
    const auto& roomPlate = roomRow._nameplates.at(Api::PlayerNameplateBlue)->Object();
    EXPECT_EQ(plate.GetComponent<Engine::Image>()->Color(), roomPlate.GetComponent<Engine::Image>()->Color())
        << "the room chat's colour for the nameplate";
    const float nameWidth = row.NameText->Object().TransformAs<Engine::RectTransform>().Rect().width;
    const float plateWidth = plate.TransformAs<Engine::RectTransform>().Rect().width;
    // Guards the two checks below: a name line that was never measured would have width 0, and a
    // plate of width 0 would satisfy both of them.
    EXPECT_GT(nameWidth, 40) << "the name line is as wide as \"Mara:\"";
    EXPECT_GE(plateWidth, nameWidth);
    // A name 90 wide allows a plate from 90 to 130 wide, which leaves room for padding but not for
    // a plate that spans the message too.
    EXPECT_LE(plateWidth, nameWidth + 40) << "the nameplate stands behind the name, not the whole line";
    EXPECT_TRUE(worn(s.RowOf(*s.main, 1)).empty()) << "a bot wears none";
    EXPECT_TRUE(worn(s.RowOf(*s.newcomers, 0)).empty()) << "a join line wears none";
}

// A full list follows the lines as they arrive, as long as the host has not scrolled back.
TEST(HostChatViewsTest, TheChatKeepsItsNewestLineInSightAsTheListFillsUp) {
    HostChatFixture s;
    constexpr int Lines = 30;
    for (int line = 0; line < Lines; ++line) {
        const std::string id = std::to_string(line);
        s.chat->messages.Add(Line(id, "p-" + id, "Player " + id, "line " + id, 6));
        // Time passes after each line so that the list has to follow line by line as it fills, as
        // it would in a live chat, and not just jump once after a bulk insert.
        s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    }
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    ASSERT_EQ(s.main->ChatList()->Count(), Lines);
    EXPECT_NE(s.main->ChatList()->GetItemViewsHolderIfVisible(Lines - 1), nullptr) << "the newest line";
    // A null holder means the row is out of sight. The two checks belong together: if all thirty
    // rows fitted, the newest would be in sight without any scrolling.
    EXPECT_EQ(s.main->ChatList()->GetItemViewsHolderIfVisible(0), nullptr) << "the oldest has scrolled away";
}

// A list shows its scroll handle only while its rows overflow it: none while empty, none for one join line,
// one once the chat's lines run past its foot.
TEST(HostChatViewsTest, AListShowsItsScrollHandleOnlyWhileItsRowsOverflowIt) {
    HostChatFixture s;
    const auto handleShown = [&s](Views::HostChatView& view) {
        s.f.driver.Step();
        Engine::SceneObject* handle = view.Object().Find("List/Scrollbar/Handle");
        // The handle must exist even when it is hidden. Otherwise a changed object path would give
        // false and quietly satisfy the checks that expect no handle.
        EXPECT_NE(handle, nullptr);
        // Asks for the state in the hierarchy, so the handle also counts as hidden when the
        // scrollbar above it is switched off.
        return handle != nullptr && handle->ActiveInHierarchy();
    };
    EXPECT_FALSE(handleShown(*s.main)) << "the empty chat";
    EXPECT_FALSE(handleShown(*s.newcomers)) << "the empty newcomers";
    s.chat->messages.Add(JoinLine("j1", "p-1", "Guest 1"));
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_FALSE(handleShown(*s.newcomers)) << "one join line";
    for (int line = 0; line < 12; ++line) {
        const std::string id = std::to_string(line);
        s.chat->messages.Add(Line(id, "p-" + id, "Player " + id, "line " + id, 6));
        s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    }
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(handleShown(*s.main)) << "twelve lines";
}

// The first tap selects the newcomer and sends the call-out, the second takes the selection back.
// What was sent is counted after both taps, so a size of 1 shows that deselecting sends nothing.
TEST(HostChatViewsTest, TappingANewcomerTwiceSendsOneCallOutAndLeavesItUnselected) {
    HostChatFixture s;
    s.chat->messages.Add(JoinLine("1", "p-ann", "Ann"));
    s.Tap(*s.newcomers, 0);
    EXPECT_TRUE(s.RowOf(*s.newcomers, 0).IsSelected());
    EXPECT_TRUE(s.RowOf(*s.newcomers, 0)._selectedState->ActiveSelf());
    s.Tap(*s.newcomers, 0);
    EXPECT_FALSE(s.RowOf(*s.newcomers, 0).IsSelected());
    const std::vector<std::string> sent = s.analytics.Sent(Framework::AnalyticsHook::newcomer_called_out);
    ASSERT_EQ(sent.size(), 1u);
    // Looks for the parameter's name and the player's id inside the sent text, so other parameters
    // or their order may change without breaking the test.
    EXPECT_NE(sent[0].find("called_newcomer_id"), std::string::npos) << sent[0];
    EXPECT_NE(sent[0].find("p-ann"), std::string::npos) << sent[0];
    EXPECT_FALSE(s.info->IsOpen()) << "the newcomers list opens no panel";
}

// Moderation only for a verified host and never for "admin"; a winner row (no message) copies the id only.
TEST(HostChatViewsTest, ThePanelOffersModerationOnlyToAVerifiedHostAndNeverForAdmin) {
    // The last two flags are separate because moderation can be hidden without the notice: for
    // "admin" and for a winner row the host is verified, so there is nothing to explain.
    struct Case {
        const char* name;
        bool verified;
        std::string playerId;
        std::string message;
        bool copyMessage;
        bool moderation;
        bool notVerifiedNotice;
    };
    for (const Case& c : std::vector<Case>{
             {"a player, verified host", true, "p-eve", "spam", true, true, false},
             {"admin, verified host", true, "admin", "rules", true, false, false},
             {"a player, unverified host", false, "p-eve", "spam", true, false, true},
             {"a winner row", true, "p-eve", "", false, false, false},
         }) {
        HostChatFixture s;
        // Overrides the verified host of the fixture before the panel opens, so the panel is
        // opened with the state of the case.
        s.host->verifiedAccount = c.verified;
        // Opens the panel directly instead of tapping a row, which allows an empty message without
        // a chat line behind it. The arguments are the name, the level, the player id and the
        // message.
        s.info->Open("<color=red>Eve</color>", 9, c.playerId, c.message);
        s.f.driver.Step();
        EXPECT_TRUE(s.info->IsOpen()) << c.name;
        EXPECT_EQ(s.Shown(s.info->_copyMessageButton), c.copyMessage) << c.name;
        EXPECT_TRUE(s.Shown(s.info->_copyIdButton)) << c.name;
        for (const auto* button : {&s.info->_muteButton, &s.info->_silentMuteButton, &s.info->_clearButton}) {
            EXPECT_EQ(s.Shown(*button), c.moderation) << c.name;
        }
        EXPECT_EQ(s.info->_verifiedText->ActiveSelf(), c.notVerifiedNotice) << c.name;
        // The level stands in brackets before the name, and comparing the plain text shows that
        // the typed colour tag is displayed as characters and does not colour the name.
        EXPECT_EQ(s.info->_playerName->PlainText(), "(9) <color=red>Eve</color>") << c.name;
        EXPECT_EQ(s.info->_playerId->Text(), c.playerId) << c.name;
    }
}

TEST(HostChatViewsTest, EachModerationAsksFirstAndACancelSendsNothing) {
    struct Case {
        // A pointer to member lets the table name the button before a panel exists; it is applied
        // to the panel of the fixture that each case builds for itself.
        Engine::Ref<Engine::Button> Views::HostPlayerInfoView::*button;
        const char* question;
        std::string call;
    };
    for (const Case& c : std::vector<Case>{
             {&Views::HostPlayerInfoView::_muteButton, Views::HostPlayerInfoView::MuteQuestion,
              "MutePlayer(p-eve, false)"},
             {&Views::HostPlayerInfoView::_silentMuteButton, Views::HostPlayerInfoView::SilentMuteQuestion,
              "MutePlayer(p-eve, true)"},
             {&Views::HostPlayerInfoView::_clearButton, Views::HostPlayerInfoView::ClearQuestion,
              "ClearPlayerMessages(p-eve)"},
         }) {
        HostChatFixture s;
        s.chat->messages.Add(Line("1", "p-eve", "Eve", "spam spam", 9));
        s.Tap(*s.main, 0);
        ASSERT_TRUE(s.info->IsOpen());
        (s.info->*c.button)->OnClick().Raise();
        s.f.driver.Step();
        ASSERT_TRUE(s.confirmation->IsOpen()) << c.question;
        EXPECT_EQ(s.confirmation->_message->Text(), c.question);
        s.confirmation->_cancelButton->OnClick().Raise();
        // No frame runs between the click and these checks, so cancelling has to close the
        // confirmation within the click itself.
        EXPECT_FALSE(s.confirmation->IsOpen());
        EXPECT_TRUE(s.info->IsOpen()) << "cancelling leaves the panel open";
        // The fake chat records the moderation calls it receives, so an empty list shows that
        // neither the question nor the cancel reached it.
        EXPECT_TRUE(s.chat->calls.empty()) << c.question;

        (s.info->*c.button)->OnClick().Raise();
        s.confirmation->_confirmButton->OnClick().Raise();
        // Demands exactly one call. The question cancelled before must therefore leave nothing
        // behind that a later confirmation would send along with its own.
        EXPECT_THAT(s.chat->calls, ElementsAre(c.call));
        EXPECT_FALSE(s.confirmation->IsOpen());
        // Unlike a cancel, a confirmation closes the panel together with the question.
        EXPECT_FALSE(s.info->IsOpen());
    }
}

// Copying the message closes the panel, so the row is tapped again before the id is copied. The
// clipboard keeps each text it was given, which lets both copies be checked at once and in order.
TEST(HostChatViewsTest, CopiesGoToTheClipboardAndARefusalShowsThePanelAgain) {
    HostChatFixture s;
    s.chat->messages.Add(Line("1", "p-eve", "Eve", "spam spam", 9));
    s.Tap(*s.main, 0);
    s.info->_copyMessageButton->OnClick().Raise();
    EXPECT_FALSE(s.info->IsOpen());
    s.Tap(*s.main, 0);
    s.info->_copyIdButton->OnClick().Raise();
    EXPECT_EQ(s.clipboard->Sets(), (std::vector<std::string>{"spam spam", "p-eve"}));

    s.Tap(*s.main, 0);
    s.info->_muteButton->OnClick().Raise();
    s.confirmation->_confirmButton->OnClick().Raise();
    // The panel closes on the confirmation without waiting for an answer. A refusal that comes
    // later therefore has to open it again, or the host would never learn of it.
    ASSERT_FALSE(s.info->IsOpen());
    // The refusal carries a player id, and only the one that matches the player just muted may
    // bring the panel back.
    s.chat->ModerationRefused().Raise("p-other");
    EXPECT_FALSE(s.info->IsOpen()) << "another player's refusal is only logged";
    s.chat->ModerationRefused().Raise("p-eve");
    ASSERT_TRUE(s.info->IsOpen());
    EXPECT_TRUE(s.info->_refusedText->Object().ActiveSelf());
    EXPECT_EQ(s.info->_refusedText->Text(), Views::HostPlayerInfoView::RefusedNotice);
    s.Run(0.3);
    s.Shoot("host-moderation-refused");
}

// Uses a bare scene and not HostChatFixture, whose constructor would set the threshold to 5 and
// hide both the default and the stored value.
TEST(HostChatViewsTest, TheNewcomersThresholdIsReadOnceAndKeptAcrossARestart) {
    Engine::Testing::SceneFixture f;
    // A folder of the test's own: the preferences hold their data folder, and the system's temporary folder
    // is shared with every other program (another run of these tests among them).
    Core::TempDirectory folder;
    const std::filesystem::path file = folder.Path() / "host-views-settings.json";
    {
        // The first store lives in a block of its own, so it is gone before the second one opens
        // the same file. The 7 can then reach the second store only through the file.
        Engine::PreferencesStore preferences(file);
        Views::HostInfoView::Settings::UsePreferences(&preferences);
        EXPECT_EQ(Views::HostInfoView::Settings::LowLevelPlayer(), 0) << "the default";
        Views::HostInfoView::Settings::SetLowLevelPlayer(7);
        // Asks the store itself, since the settings would answer 7 from memory even if nothing had
        // been written.
        EXPECT_EQ(preferences.GetInt(Views::HostInfoView::Settings::LowLevelPlayerKey), 7)
            << "stored at once";
        // The settings were given the address of a local store, so they must let go of it before
        // the block ends and destroys it.
        Views::HostInfoView::Settings::UsePreferences(nullptr);
    }
    Engine::PreferencesStore restarted(file);
    Views::HostInfoView::Settings::UsePreferences(&restarted);
    EXPECT_EQ(Views::HostInfoView::Settings::LowLevelPlayer(), 7);
    // Changes the value in the store behind the settings' back. They still answer 7, the value
    // read just before, so a direct write to the store does not reach a running view.
    restarted.SetInt(Views::HostInfoView::Settings::LowLevelPlayerKey, 9);
    EXPECT_EQ(Views::HostInfoView::Settings::LowLevelPlayer(), 7) << "read once";
    Views::HostInfoView::Settings::UsePreferences(nullptr);
}

// Horizontal extent of a rect in the canvas (its vertical one, bottom to top, when asked).
std::pair<float, float> Span(const Engine::RectTransform& rect, bool vertical = false) {
    const auto corners = rect.WorldCorners();
    const auto along = [vertical](const auto& corner) { return vertical ? corner.y : corner.x; };
    // Starts from the first corner and widens over all four, so the result is ordered low to high
    // whatever order the corners come in.
    float low = along(corners[0]);
    float high = low;
    for (const auto& corner : corners) {
        low = std::min(low, along(corner));
        high = std::max(high, along(corner));
    }
    return {low, high};
}

// The newcomers list at the main screen's size has room for one join line whole: each new join shows whole
// in the list's view (its level badge too), however many came before it, while the host has not scrolled
// back; a host who scrolled back to an older join keeps it in sight.
TEST(HostChatViewsTest, EachNewJoinShowsWholeInTheNewcomersListAtTheMainScreensSize) {
    // Returns an assertion result instead of a bool, so a failure names the part that sticks out
    // and gives its span next to that of the view.
    const auto inView = [](Views::HostChatView& view, int index) -> ::testing::AssertionResult {
        auto* row = view.ChatList()->GetItemViewsHolderIfVisible(index);
        if (row == nullptr) {
            return ::testing::AssertionFailure() << "no row in sight for join " << index;
        }
        const auto [viewBottom, viewTop] = Span(*view.ChatList()->GetScrollRect()->ViewRect(), true);
        const auto& holder = static_cast<Views::HostChatItemViewsHolder&>(*row);
        // The badge is measured beside the row's root because a child may reach past its parent: a
        // row that fits does not prove that its badge does.
        for (const Engine::RectTransform* part :
             {row->Root(), &holder._levelBackImage->Object().TransformAs<Engine::RectTransform>()}) {
            const auto [bottom, top] = Span(*part, true);
            // Half a unit of slack absorbs rounding in the layout. In a view from 100 to 200, a
            // part starting at 99.6 still counts as whole and one starting at 99.4 does not.
            if (bottom < viewBottom - 0.5f || top > viewTop + 0.5f) {
                return ::testing::AssertionFailure()
                       << part->Object().Name() << " of join " << index << " spans " << bottom << " to "
                       << top << ", the view " << viewBottom << " to " << viewTop;
            }
        }
        return ::testing::AssertionSuccess();
    };
    for (const int before : {0, 1, 2, 6}) {
        HostChatFixture s;
        // The fixture's tall newcomers list aside, this one where the main screen's stands beside the chat.
        s.newcomers->Object().SetActive(false);
        Views::HostChatView& newcomers =
            s.Build("MainScreenNewcomers", 1080 - 20 - HostChat::NewcomersWidth, HostChat::NewcomersWidth,
                    "NEWCOMERS", Views::HostChatView::PlayerJoinedMessageType, HostChat::NewcomersHeight);
        s.Run(0.2);
        // Runs one time more than the number of joins before, so the newest has the index
        // "before": with 2 before, j1 to j3 are added and j3 is row 2.
        for (int join = 0; join <= before; ++join) {
            const std::string id = std::to_string(join + 1);
            s.chat->messages.Add(JoinLine("j" + id, "p-" + id, "Guest " + id));
            s.Run(0.5);
        }
        ASSERT_EQ(newcomers.ChatList()->Count(), before + 1);
        EXPECT_TRUE(inView(newcomers, before)) << before << " joins before";
        if (before == 6) {
            s.Shoot("host-newcomers-newest");
        }
        // The part with the host scrolled back runs only for 2 and 6 joins before; the shorter
        // lists end here.
        if (before < 2) {
            continue;
        }
        // Back at the first join: the next one comes under the fold and the first stays.
        newcomers.ChatList()->ScrollTo(0);
        s.Run(0.5);
        s.chat->messages.Add(JoinLine("late", "p-late", "Guest late"));
        s.Run(0.5);
        EXPECT_TRUE(inView(newcomers, 0)) << before << " joins before, scrolled back";
        // The late join takes index before + 1, so with 2 before it is row 3. It must have no row
        // in sight, which shows that the list did not jump to it.
        EXPECT_EQ(newcomers.ChatList()->GetItemViewsHolderIfVisible(before + 1), nullptr);
    }
}

TEST(HostChatViewsTest, AWrappedLineKeepsItsLeftEdgeClearOfTheLevelBadge) {
    HostChatFixture s;
    s.chat->messages.Add(Verified(Line("1", "host-anna", "Anna Host",
                                       "That's the round, well played! Cards ready for the next one.", 99)));
    Views::HostChatItemViewsHolder& row = s.RowOf(*s.main, 0);
    s.f.driver.Step();
    const auto& message = row.MessageText->Object().TransformAs<Engine::RectTransform>();
    // A precondition for the rest: the height has to pass 80. At 32 a line, two lines make 64 and
    // three make 96, so the check tells them apart. An unwrapped line would say nothing about
    // where the later lines begin.
    ASSERT_GT(message.Rect().height, 2.5f * 32) << "the line wraps to three lines";
    const auto [textLeft, textRight] = Span(message);
    const auto [badgeLeft, badgeRight] =
        Span(row._levelBackImage->Object().TransformAs<Engine::RectTransform>());
    const auto [avatarLeft, avatarRight] = Span(row._avatar->Object().TransformAs<Engine::RectTransform>());
    // The text's rectangle holds all its lines, so a gap measured from its left edge holds for the
    // wrapped ones as well as for the first.
    EXPECT_GE(textLeft - badgeRight, 10) << "the badge keeps a gap to every line of the text";
    EXPECT_GT(textLeft, avatarRight);
    const auto [iconLeft, iconRight] =
        Span(row.Root()->Object().Find("Icons/Icon_verified")->TransformAs<Engine::RectTransform>());
    EXPECT_GE(iconLeft - badgeRight, 8) << "the verified badge stands in the text's column";
}

// A sender's saved picture shows on the host's row as on the room's: untinted, reaching its frame.
TEST(HostChatViewsTest, TheSendersPictureShowsUntintedAndFillsItsFrame) {
    HostChatFixture s;
    auto line = std::make_shared<Api::ChatMessage>(*Line("1", "p-1", "P1", "hello", 4));
    line->set_profile_image("https://pictures/1.png");
    s.chat->messages.Add(line);
    Views::HostChatItemViewsHolder& row = s.RowOf(*s.main, 0);
    // One handle means one request: the newcomers list does not take this line and so asks for no
    // picture. The picture arrives when the test finishes the handle, so the address is never
    // fetched.
    ASSERT_EQ(s.images->handles.size(), 1u);
    s.images->handles[0]->Finish(Engine::DrawnSprites::Find("Icons/Star"));
    Framework::Testing::ExpectPictureUntintedFillingItsFrame(*row._avatar);
}

TEST(HostChatViewsTest, ScreenshotsOfTheChatThePanelAndTheConfirmation) {
    HostChatFixture s;
    for (const auto& line :
         {Verified(Line("1", "host-ivy", "Ivy", "Welcome to the hall, everyone!", 42)),
          Line("2", "bot", "Lucky", "Good luck all!", 12), Line("11", "", "Luck", "B-7 is my number", 0),
          Line("3", "p-tom", "Tom", "first time here!", 3),
          WithNameplate(Line("4", "p-mara", "Mara", "Two more for a line...", 17), Api::PlayerNameplateBlue),
          Verified(Line("10", "host-anna", "Anna Host",
                        "That's the round, well played! Cards ready for the next one.", 99)),
          Line("5", "p-long", "Bartholomew Montgomery-Fitzgerald the Third", "Hello from far away", 6),
          Line("6", "p-eve", "<color=red>Eve</color>", "<b>hi</b> there", 9), JoinLine("7", "p-ann", "Ann"),
          JoinLine("8", "p-kim", "Kim"), JoinLine("9", "p-bo", "Bo")}) {
        s.chat->messages.Add(line);
    }
    // Kept apart from the lines above because its picture must be delivered by hand before the
    // shot.
    auto pictured = std::make_shared<Api::ChatMessage>(*Line("12", "p-zoe", "Zoe", "my new picture!", 8));
    pictured->set_profile_image("https://pictures/zoe.png");
    s.chat->messages.Add(pictured);
    s.Run(0.2);
    // Stops the test here if no picture was asked for, since back() on an empty vector is
    // undefined.
    ASSERT_FALSE(s.images->handles.empty());
    s.images->handles.back()->Finish(
        Engine::DrawnSprites::Draw({"Test/OrangeStar", Engine::SpriteShape::Icon, 256, 256, 0, 0, 0, "\u2605",
                                    Engine::Color::White(), Engine::Color::FromBytes(0xF5, 0x8A, 0x1F)}));
    // Row 1 of the newcomers is Kim, as the join lines are counted by themselves; the tap puts her
    // selected state into the picture.
    s.Tap(*s.newcomers, 1);
    s.Run(0.3);
    s.Shoot("host-chat");
    // Join lines do not count in the main list, so row 7 is Eve, whose name and message contain
    // markup, and the shot shows how the panel displays them.
    s.Tap(*s.main, 7);
    s.Run(0.3);
    s.Shoot("host-player-panel");
    // The question is left unanswered, so the last shot shows the confirmation over the open
    // panel.
    s.info->_muteButton->OnClick().Raise();
    s.Run(0.3);
    s.Shoot("host-mute-confirm");
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
