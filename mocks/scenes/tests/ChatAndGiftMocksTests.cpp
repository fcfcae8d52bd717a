/*
 * Exercises the chat mock's limited list of lines with its events, and the gift mock's fixed
 * catalogue. The chat gets a random source with a fixed seed, yet the fields it draws are checked
 * against ranges, so the tests do not depend on the exact numbers drawn. The gift test reads the
 * catalogue in its own order, since pages and positions follow from that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "mocks/scenes/chat/MockChatService.h"
#include "mocks/scenes/chat/MockGiftService.h"
#include "platform/core/Random.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/GiftItem.pb.h"

namespace Tovak::Mock {
namespace {

TEST(MockChatServiceTest, KeepsTheNewest250LinesAndTellsTheSendAfterTheLineIsIn) {
    MockChatService chat(std::make_shared<Core::Random>(7));
    chat.Initialize();
    // The handler reads the last line in the list at the moment of the event. Were the event
    // raised before the line was added, the previous text would be recorded instead.
    std::vector<std::string> seenAtSend;
    (void)chat.MessageSent().Add(
        [&] { seenAtSend.push_back(chat.ChatMessages()[chat.ChatMessages().Count() - 1]->message()); });
    // Fills the list exactly to its limit, so that the next send is the first one that has to drop
    // a line.
    for (int n = 1; n <= 250; ++n) {
        chat.SendMessage("line " + std::to_string(n));
    }
    ASSERT_EQ(chat.ChatMessages().Count(), 250) << "the 250th line removes nothing";
    EXPECT_EQ(chat.ChatMessages()[0]->message(), "line 1");
    chat.SendMessage("line 251");
    ASSERT_EQ(chat.ChatMessages().Count(), 250);
    EXPECT_EQ(chat.ChatMessages()[0]->message(), "line 2");
    // One event for each send: 251 in all, although only 250 lines remain in the list.
    EXPECT_EQ(seenAtSend.size(), 251U);
    EXPECT_EQ(seenAtSend.back(), "line 251");

    // The player's own line: "Player" in the blue frame, with a place, level and picture in their ranges.
    for (int at = 0; at < chat.ChatMessages().Count(); ++at) {
        const Api::ChatMessage& line = *chat.ChatMessages()[at];
        EXPECT_EQ(line.name(), "Player");
        EXPECT_EQ(line.frame(), Api::PlayerFrameBlue);
        EXPECT_TRUE(line.place() >= 0 && line.place() <= 15) << line.place();
        EXPECT_TRUE(line.player_level() >= 1 && line.player_level() <= 31) << line.player_level();
        const int picture = std::stoi(line.profile_image().substr(std::string("profile://").size()));
        EXPECT_TRUE(line.profile_image().rfind("profile://", 0) == 0 && picture >= 1 && picture <= 7)
            << line.profile_image();
        EXPECT_TRUE(line.player_id().empty() && line.message_id().empty());
    }
    EXPECT_FALSE(chat.IsMuted() || chat.IsBanned() || chat.IsChatLevelLocked());
    chat.Dispose();
}

TEST(MockChatServiceTest, TheRoomSettingsAreKeptEvenWithNobodyListening) {
    MockChatService chat(std::make_shared<Core::Random>(7));
    chat.Initialize();
    // No handler has been added at this point, so the setting has to be stored by the service
    // itself and not merely announced.
    chat.SetGameConfig({"GameId", 2.5f});
    EXPECT_EQ(chat.CurrentGameConfig(), (Net::ChatGameConfig{"GameId", 2.5f}));
    std::vector<bool> shown;
    (void)chat.ChatStateChanged().Add([&](bool on) { shown.push_back(on); });
    chat.ShowChatPanel();
    chat.HideChatPanel();
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    chat.Dispose();
}

TEST(MockGiftServiceTest, ThirtyEightGiftsOnSixPagesAnewOnEveryRead) {
    // Created before the service and read at the very end, where exactly one line is expected;
    // reading the catalogue must therefore log nothing.
    Application::Testing::AppLogCapture log;
    MockGiftService gifts;
    // This reference is still used after the second read, so a new read has to leave the earlier
    // catalogue in place.
    const std::vector<Api::GiftItem>& first = *gifts.Gifts();
    const std::vector<Api::GiftItem>& second = *gifts.Gifts();
    ASSERT_EQ(first.size(), 38U);
    EXPECT_NE(&first, &second);
    std::vector<int> pageSizes(6, 0);
    int expectedPosition = 0;
    int page = 0;
    for (const Api::GiftItem& gift : first) {
        // Page starts at 0, so the first gift, on page 1, already resets the position. The count
        // then runs from 1 to 8 and begins again at 1 with the first gift of page 2.
        if (gift.page() != page) {
            page = gift.page();
            expectedPosition = 0;
        }
        EXPECT_EQ(gift.position(), ++expectedPosition) << gift.gift_id();
        // Pages count from 1 and the vector from 0; at() throws for a page outside 1 to 6 instead
        // of writing past the end.
        ++pageSizes.at(static_cast<std::size_t>(gift.page() - 1));
        EXPECT_EQ(gift.price_coins(), 100);
        EXPECT_TRUE(gift.display_name().empty() && !gift.special_gift());
    }
    // The sizes add up to the 38 gifts asserted above.
    EXPECT_EQ(pageSizes, (std::vector<int>{8, 8, 8, 4, 6, 4}));
    // Not sorted by id: page 2 ends 115, 139, 113, 112; the last gift is the cupid.
    EXPECT_EQ(first[12].gift_id(), Api::PartyGift);
    // Page 1 takes the indexes 0 to 7 and page 2 those from 8 to 15, so this is the last gift of
    // page 2.
    EXPECT_EQ(first[15].gift_id(), Api::ChampagneGift);
    EXPECT_EQ(first.back().gift_id(), Api::CupidGift);

    // Each answer is a catalogue of its own.
    ASSERT_NE(gifts.GetGift(Api::ThumbUpGift), nullptr);
    EXPECT_EQ(gifts.GetGift(Api::ThumbUpGift)->price_coins(), 100);
    EXPECT_EQ(gifts.GetGift(static_cast<Api::ItemId>(114)), nullptr) << "the bunny is not in the catalogue";

    int received = 0;
    (void)gifts.GiftReceived().Add([&](const auto&) { ++received; });
    // Sending is only logged: the sender's own GiftReceived handler hears nothing.
    gifts.SendGift(Api::HeartGift, false, "Marla");
    EXPECT_EQ(received, 0);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"DEBUG|MockGiftService.SendGift"});
}

}  // namespace
}  // namespace Tovak::Mock
