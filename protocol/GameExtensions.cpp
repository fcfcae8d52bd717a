/*
 * Picks rooms out of a games list and reads a room's channel name and closing state. Results are
 * references or pointers into the messages passed in, so they hold only while those messages live
 * unchanged.
 */
#include "protocol/GameExtensions.h"

#include "protocol/api.pb.h"

namespace Tovak::Api {

const std::string& GameExtensions::GetVideoChannelName(const Game& game) {
    return game.agora_channel_name().empty() ? game.game_id() : game.agora_channel_name();
}

bool GameExtensions::IsClosing(const Game& game) {
    return game.state() == ClosingState;
}

// Returns at the first match, so list order decides between several marked rooms.
const Game* GameExtensions::FindMainRoom(const GetListOfGamesResponse& games) {
    for (const Game& game : games.games()) {
        if (game.immortal()) {
            return &game;
        }
    }
    return nullptr;
}

const Game* GameExtensions::FindNewbieRoom(const GetListOfGamesResponse& games) {
    for (const Game& game : games.games()) {
        if (game.is_newbie()) {
            return &game;
        }
    }
    return nullptr;
}

}  // namespace Tovak::Api
