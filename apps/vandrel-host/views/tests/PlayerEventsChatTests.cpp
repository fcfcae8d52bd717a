// The player-events rows' colour: only #RRGGBB, #RRGGBBAA or a colour name reach the markup, else white.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/vandrel-host/views/chat/HostChatTemplates.h"
#include "apps/vandrel-host/views/chat/PlayerEventChatItemViewsHolder.h"
#include "apps/vandrel-host/views/chat/PlayerEventChatListView.h"
#include "apps/vandrel-host/views/chat/PlayerEventCustomItemViewsHolder.h"
#include "apps/vandrel-host/views/chat/PlayerEventsChatView.h"
#include "apps/vandrel-host/views/chat/RecognizeItemModel.h"
#include "framework/avatars/ProfileAvatarView.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/ChatMessage.pb.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::HostApplication::Testing {
namespace {

using Views::PlayerEventChatItemViewsHolder;

// Checks the player-events chat: which colours a row accepts, how the list passes them on, when
// picture loads are cancelled and how the built view is wired. A colour goes from a
// RecognizeItemModel through the list to the row's holder, which uses it for the player's name and
// the level badge. The rows for the last and previous message are separate objects under the chat,
// hidden until something shows them. Tests that read rows of the list step the driver after
// inserting items, because the rows are made from the data during those steps.
TEST(PlayerEventsChatTest, AColourIsKeptOnlyInItsLongHexFormOrAsANameAndIsWhiteOtherwise) {
    struct Case {
        const char* given;
        const char* kept;
    };
    // The whole string has to be a colour; a valid beginning is not enough. "#FF8800><size=200>"
    // starts with one, but inside a colour tag it would close the tag and add another. Accepted
    // values keep their spelling, so "Yellow" stays capitalised, and a single trailing space is
    // enough to refuse "red ".
    const Case cases[] = {
        {"#FF8800", "#FF8800"},
        {"#ff880080", "#ff880080"},
        {"red", "red"},
        {"Yellow", "Yellow"},
        {"#F80", "white"},
        {"#F80A", "white"},
        {"#GG8800", "white"},
        {"", "white"},
        {"notacolour", "white"},
        {"red><b>x</b", "white"},
        {"#FF8800><size=200>", "white"},
        {"red ", "white"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerEventChatItemViewsHolder::AcceptedColor(c.given), c.kept) << c.given;
    }
    // Five hex digits fit neither long form, so the row ends up white. The message may be null
    // here, as only the colour is used.
    Views::RecognizeItemModel model(nullptr, "#12345");
    PlayerEventChatItemViewsHolder row;
    row.SetBackgroundColor(model.color);
    EXPECT_EQ(row.Color(), "white");
    // The same row is used again: a refused colour must not stick, and the next valid one replaces
    // the white.
    row.SetBackgroundColor("#123456");
    EXPECT_EQ(row.Color(), "#123456");
}

// The list gives a player-events item's colour to its row before filling it; a plain item's row stays white.
TEST(PlayerEventsChatTest, TheListTintsTheRowsOfPlayerEventsItemsInTheirColour) {
    Application::Testing::RoomViewsFixture s;
    Engine::RectTransform& place =
        Framework::ViewKit::PlaceFromTop(s.canvas, "PlayerEvents", {0, 300}, {660, 700});
    Views::PlayerEventChatListView& list =
        Views::HostChatTemplates::BuildPlayerEventChatListView(place.Object(), "PLAYER EVENTS");
    list.Init(std::shared_ptr<Framework::IImageViewModel>(std::make_shared<Framework::NullImageViewModel>()),
              {});
    s.f.driver.Step();
    // Builds a message whose player id follows from its own id: "1" gives "p-1".
    const auto line = [](const std::string& id, const std::string& name, const std::string& text) {
        auto message = std::make_shared<Api::ChatMessage>();
        message->set_message_id(id);
        message->set_player_id("p-" + id);
        message->set_name(name);
        message->set_message(text);
        message->set_player_level(12);
        return message;
    };
    // A plain chat item carries no colour of its own, so it is the counterpart to the
    // player-events item inserted after it.
    list.Data->InsertOne(0, std::make_shared<Application::Views::ChatItemModel>(line("1", "Tom", "hello")));
    list.Data->InsertOne(
        1, std::make_shared<Views::RecognizeItemModel>(line("2", "Ola", "won the jackpot"), "#FF8800"));
    s.f.driver.Step();
    s.f.driver.Step();
    // The cast is unchecked and relies on this list making all its rows as
    // PlayerEventChatItemViewsHolder. A pointer can be null when the item has no visible row,
    // hence the two assertions before anything is read.
    const auto* plain =
        static_cast<const PlayerEventChatItemViewsHolder*>(list.GetItemViewsHolderIfVisible(0));
    const auto* event =
        static_cast<const PlayerEventChatItemViewsHolder*>(list.GetItemViewsHolderIfVisible(1));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(plain->Color(), "white");
    EXPECT_EQ(event->Color(), "#FF8800");
    ASSERT_TRUE(event->_levelBackImage);
    // The badge gets the colour as a parsed value, while the text below gets it as a string inside
    // the markup; both have to come from the same item.
    EXPECT_EQ(event->_levelBackImage->Color(), Engine::Color::TryParseHtml("#FF8800").value());
    // Only the name and its colon are coloured and bold. The message follows after the closing
    // tags and keeps the text's own colour.
    EXPECT_NE(event->MessageText->Text().find("<color=#FF8800><b>Ola:</b></color> won the jackpot"),
              std::string::npos)
        << event->MessageText->Text();
    s.Shoot("host-player-events");
}

// The chat hides its last and previous messages' rows at its start; a row's newer icon or its disabling
// cancels the running load.
TEST(PlayerEventsChatTest, TheCustomRowsStartHiddenAndANewerIconOrTheRowsDisablingCancelsTheLoad) {
    // Records each request and never runs its callback, so a load stays open and the only thing
    // that can happen to it is being cancelled.
    struct Images final : Framework::NullImageViewModel {
        Rx::Disposable RequestSprite(const std::string& uri,
                                     std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override {
            requests.push_back(uri);
            callbacks.push_back(std::move(callback));
            // The flag is shared between the record and the cancel action, so the test can still
            // read it after the row has dropped its Disposable.
            auto cancelled = std::make_shared<bool>(false);
            cancels.push_back(cancelled);
            return Rx::Disposable::Create([cancelled] { *cancelled = true; });
        }
        std::vector<std::string> requests;
        std::vector<std::function<void(std::shared_ptr<Engine::Sprite>)>> callbacks;
        std::vector<std::shared_ptr<bool>> cancels;
    };
    Application::Testing::RoomViewsFixture s;
    auto images = std::make_shared<Images>();
    Engine::SceneObject& chatObject = Framework::ViewKit::Inset(s.canvas, "PlayerEventsChat", 0).Object();
    auto& chat = chatObject.AddComponent<Views::PlayerEventsChatView>();
    // Makes a row as a child of the chat, with just the avatar it needs for loading an icon, and
    // initialises it with the recording images.
    const auto row = [&](const char* name) -> Views::PlayerEventCustomItemViewsHolder& {
        Engine::SceneObject& object = chatObject.CreateChild<Engine::RectTransform>(name).Object();
        auto& holder = object.AddComponent<Views::PlayerEventCustomItemViewsHolder>();
        holder._avatar = &object.AddComponent<Framework::ProfileAvatarView>();
        holder.Init(std::shared_ptr<Framework::IImageViewModel>(images));
        return holder;
    };
    Views::PlayerEventCustomItemViewsHolder& last = row("LastMessage");
    // Both rows have to be assigned before the first step, because that is when the chat starts
    // and hides them.
    chat._lastMessage = &last;
    chat._previousMessage = &row("PreviousMessage");
    s.f.driver.Step();
    EXPECT_FALSE(last.Object().ActiveSelf());
    EXPECT_FALSE(chat._previousMessage->Object().ActiveSelf());

    // The chat's start switched the row off. It has to be active again, or switching it off at the
    // end would change nothing and cancel nothing.
    last.Object().SetActive(true);
    last.SetIcon("https://images.example/a.png");
    last.SetIcon("https://images.example/b.png");
    // Both requests must have been recorded before the flags are read by index. The second load is
    // still open after the first is cancelled, which leaves it for the disabling to end.
    ASSERT_EQ(images->requests.size(), 2u);
    EXPECT_TRUE(*images->cancels[0]) << "the newer icon cancels the first load";
    EXPECT_FALSE(*images->cancels[1]);
    last.Object().SetActive(false);
    EXPECT_TRUE(*images->cancels[1]) << "disabling the row cancels its load";
}

// The built chat: its list under the title, and its last and previous messages' rows (texts, avatar, level
// badge) over the list's top, hidden from the first frame; shown here with lines to look at.
TEST(PlayerEventsChatTest, TheBuiltChatHoldsItsListAndTwoWiredMessageRowsHiddenFromTheStart) {
    Application::Testing::RoomViewsFixture s;
    Engine::RectTransform& place =
        Framework::ViewKit::PlaceFromTop(s.canvas, "PlayerEvents", {0, 300}, {340, 500});
    Views::PlayerEventsChatView& chat = Views::HostChatTemplates::BuildPlayerEventsChatView(place.Object());
    ASSERT_NE(chat._eventList.Get(), nullptr);
    // Runs before any step of the driver, so the rows must leave the builder already hidden; in
    // the test above it was the chat's start that hid them.
    for (Views::PlayerEventCustomItemViewsHolder* row :
         {chat._lastMessage.Get(), chat._previousMessage.Get()}) {
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->Object().ActiveSelf());
        EXPECT_NE(row->_messageText.Get(), nullptr);
        EXPECT_NE(row->_playerLevelText.Get(), nullptr);
        EXPECT_NE(row->_avatar.Get(), nullptr);
        EXPECT_NE(row->_levelBackImage.Get(), nullptr);
    }
    // Only the list is initialised. The two rows get no images here, so the test writes their
    // texts directly and requests no icon.
    chat._eventList->Init(
        std::shared_ptr<Framework::IImageViewModel>(std::make_shared<Framework::NullImageViewModel>()), {});
    s.f.driver.Step();
    // Each entry holds a row's message and its level. The first goes to the last message's row and
    // the second to the previous one's.
    const char* lines[][2] = {{"<b>Mara</b> won her first bingo!", "17"}, {"Tom joined the club", "4"}};
    Views::PlayerEventCustomItemViewsHolder* rows[] = {chat._lastMessage.Get(), chat._previousMessage.Get()};
    for (int k = 0; k < 2; ++k) {
        // The rows are hidden by default, so they have to be switched on to appear in the picture.
        rows[k]->Object().SetActive(true);
        rows[k]->_messageText->SetText(lines[k][0]);
        rows[k]->_playerLevelText->SetText(lines[k][1]);
    }
    s.Shoot("host-player-events");
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
