/*
 * Checks how chat lines are told apart for muting and removal. Bots can share one id, so a bot's
 * mute key joins its id and its name, while a player's key is the id alone. Removal builds on the
 * same key, so a change to the key also changes which bot lines a removal takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/ChatMessageExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Api {
namespace {

ChatMessage Line(const std::string& playerId, const std::string& name) {
    ChatMessage line;
    line.set_player_id(playerId);
    line.set_name(name);
    line.set_message("hello");
    return line;
}

TEST(ChatMessageExtensionsTests, BotsShareTheirIdSoTheirMuteKeysAddTheirNames) {
    struct Case {
        std::string name;
        ChatMessage line;
        bool isBot;
        std::string muteKey;
    };
    // For a bot the key is id plus name, so "bot" and "Lucky" give "botLucky", while an empty id
    // leaves "Lucky". The id must match as a whole: "bot-9" belongs to a player.
    const std::vector<Case> cases = {
        {"a player", Line("p-17", "Dora"), false, "p-17"},
        {"a bot by its id", Line("bot", "Lucky"), true, "botLucky"},
        {"another bot", Line("bot", "Sunny"), true, "botSunny"},
        {"a bot by an empty id", Line("", "Lucky"), true, "Lucky"},
        {"an id that merely holds bot", Line("bot-9", "Rob"), false, "bot-9"},
        {"the admin", Line("admin", "Admin"), false, "admin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatMessageExtensions::IsBot(c.line), c.isBot);
        EXPECT_EQ(ChatMessageExtensions::GetMuteKey(c.line), c.muteKey);
    }
}

TEST(ChatMessageExtensionsTests, APersonalMuteNeverDropsTheAdminsOrThePlayersOwnLines) {
    EXPECT_TRUE(ChatMessageExtensions::CanBeMuted(Line("p-17", "Dora"), "me"));
    EXPECT_TRUE(ChatMessageExtensions::CanBeMuted(Line("bot", "Lucky"), "me"));
    EXPECT_FALSE(ChatMessageExtensions::CanBeMuted(Line("admin", "Admin"), "me"));
    EXPECT_FALSE(ChatMessageExtensions::CanBeMuted(Line("me", "Me"), "me"));
    // Both ids are empty here. Comparing them alone would take the bot's line for the player's own
    // and protect it from muting.
    EXPECT_TRUE(ChatMessageExtensions::CanBeMuted(Line("", "Lucky"), "")) << "an unknown own id is nobody's";
}

TEST(ChatMessageExtensionsTests, ARemovalTakesThePlayersLinesAndTheBotsWhoseMuteKeyItIs) {
    struct Case {
        std::string name;
        ChatMessage line;
        std::string removed;
        bool isRemoved;
    };
    // A line goes when the text equals its player id or, for a bot, its mute key; both are
    // compared whole. So "p-1" spares "p-10", and "botLucky" spares the bot "Luck" as well as the
    // player named Lucky. The text "bot" equals the shared id and takes every line sent under it.
    // In the last row both key and text are empty, and still nothing is removed.
    const std::vector<Case> cases = {
        {"the player's line", Line("p-1", "Dora"), "p-1", true},
        {"an id that merely begins with it", Line("p-10", "Dora"), "p-1", false},
        {"another player", Line("p-2", "Dora"), "p-1", false},
        {"a bot named in a text with bot", Line("bot", "Lucky"), "botLucky", true},
        {"a bot with an empty id has another key", Line("", "Lucky"), "botLucky", false},
        {"a bot with an empty id by its own key", Line("", "Lucky"), "Lucky", true},
        {"a bot whose name the key merely holds", Line("bot", "Luck"), "botLucky", false},
        {"another bot", Line("bot", "Sunny"), "botLucky", false},
        {"a bot's name alone", Line("bot", "Lucky"), "Lucky", false},
        {"every bot line by the bot id itself", Line("bot", "Sunny"), "bot", true},
        {"a player whose name the text holds", Line("p-3", "Lucky"), "botLucky", false},
        {"a bot line without a name", Line("bot", ""), "botLucky", false},
        {"an empty text removes nothing", Line("", ""), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChatMessageExtensions::IsRemovedBy(c.line, c.removed), c.isRemoved);
    }
    // Whether a removal is allowed for an id is a separate question, asked without a chat line;
    // the admin's id is refused.
    EXPECT_FALSE(ChatMessageExtensions::CanRemovePlayerMessages("admin"));
    EXPECT_TRUE(ChatMessageExtensions::CanRemovePlayerMessages("p-1"));
    EXPECT_TRUE(ChatMessageExtensions::CanRemovePlayerMessages("bot"));
}

}  // namespace
}  // namespace Tovak::Api
