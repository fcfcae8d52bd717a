/*
 * Checks helpers that read a game room: its video channel name, whether it is closing, and which
 * room of a list is the main or the newbie one. Room builds single games for the first test, while
 * the second fills a list response in place. The lookups return pointers, with null when nothing
 * matches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/GameExtensions.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

// An empty channel or state reads the same as one never set, so the defaults stand for a room
// without them.
Game Room(const std::string& id, const std::string& channel = {}, const std::string& state = {},
          GameState gameState = active) {
    Game game;
    game.set_game_id(id);
    game.set_agora_channel_name(channel);
    game.set_state(state);
    game.set_game_state(gameState);
    return game;
}

TEST(GameExtensionsTests, TheChannelFallsBackToTheGameIdAndClosingIsToldByTheStateText) {
    struct Case {
        std::string name;
        Game game;
        std::string channel;
        bool closing;
    };
    // The last two cases fix what decides closing: the exact lower-case state text, and not the
    // game state enumerator, which is ignored even when it says closing.
    const std::vector<Case> cases = {
        {"a room with its own channel", Room("g-1", "studio-a"), "studio-a", false},
        {"a room without a channel name", Room("g-1"), "g-1", false},
        {"the closing state text", Room("g-1", "", "closing"), "g-1", true},
        {"a closing game state with another text", Room("g-1", "", "open", closing), "g-1", false},
        {"the text in another letter case", Room("g-1", "", "Closing"), "g-1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GameExtensions::GetVideoChannelName(c.game), c.channel);
        EXPECT_EQ(GameExtensions::IsClosing(c.game), c.closing);
    }
}

TEST(GameExtensionsTests, TheMainAndTheNewbieRoomsAreTheFirstRoomsMarkedSo) {
    GetListOfGamesResponse list;
    EXPECT_EQ(GameExtensions::FindMainRoom(list), nullptr);
    EXPECT_EQ(GameExtensions::FindNewbieRoom(list), nullptr);
    // The plain room comes first, so returning the first entry would fail, and the second main and
    // newbie rooms catch a search that keeps the last match.
    for (const char* id : {"plain", "main", "newbie", "main-2", "newbie-2"}) {
        Game* game = list.add_games();
        game->set_game_id(id);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: main-2 is marked too.
        game->set_immortal(std::string(id).rfind("main", 0) == 0);
        game->set_is_newbie(std::string(id).rfind("newbie", 0) == 0);
    }
    ASSERT_NE(GameExtensions::FindMainRoom(list), nullptr);
    EXPECT_EQ(GameExtensions::FindMainRoom(list)->game_id(), "main");
    ASSERT_NE(GameExtensions::FindNewbieRoom(list), nullptr);
    EXPECT_EQ(GameExtensions::FindNewbieRoom(list)->game_id(), "newbie");
}

}  // namespace
}  // namespace Tovak::Api
