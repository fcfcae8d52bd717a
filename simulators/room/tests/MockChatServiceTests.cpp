/*
 * Checks the chat mock's line limit, the lines it makes up as history, its events and its stored
 * game configuration. One chat runs through the whole test, so the later steps start from a list
 * that is already full.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "protocol/common/ChatMessage.pb.h"
#include "simulators/room/MockChatService.h"

namespace Tovak::SlotClient {
namespace {

TEST(MockChatServiceTest, KeepsTheNewestTwoHundredFiftyLinesAndAddsASentOneBeforeSayingSo) {
    MockChatService chat;
    chat.Seed(4);
    // No list has a count of -1, so an event that never came would show.
    int seenWhenSent = -1;
    auto sent = chat.MessageSent().Connect([&] { seenWhenSent = chat.ChatMessages().Count(); });
    for (int line = 0; line < 251; ++line) {
        chat.SendMessage("line " + std::to_string(line));
    }
    EXPECT_EQ(chat.ChatMessages().Count(), 250);
    EXPECT_EQ(chat.ChatMessages()[0]->message(), "line 1") << "the first one gone";
    EXPECT_EQ(chat.ChatMessages()[249]->message(), "line 250");
    EXPECT_EQ(chat.ChatMessages()[249]->name(), "Player");
    EXPECT_EQ(seenWhenSent, 250) << "the line is in before MessageSent";

    // Three more lines push out the three oldest, so the count stays at 250 and a made-up line is
    // last.
    chat.EmulateChatHistory(3);
    EXPECT_EQ(chat.ChatMessages().Count(), 250);
    const Api::ChatMessage& made = *chat.ChatMessages()[249];
    EXPECT_EQ(made.name(), "Name");
    EXPECT_EQ(made.frame(), Api::PlayerFrameBlue);
    // The made-up text isn't fixed, so only its length is checked.
    EXPECT_GE(made.message().size(), 4u);
    EXPECT_LE(made.message().size(), 29u);
    EXPECT_TRUE(made.profile_image().starts_with("profile://"));
    EXPECT_THROW(chat.IsChatLevelLocked(), std::logic_error);

    bool shown = false;
    auto state = chat.ChatStateChanged().Connect([&shown](bool show) { shown = show; });
    chat.ShowChatPanel();
    EXPECT_TRUE(shown);
    chat.SetGameConfig({"room-7", 1.5f});
    EXPECT_EQ(chat.CurrentGameConfig().GameId, "room-7");
}

}  // namespace
}  // namespace Tovak::SlotClient
