#pragma once

#include <string>
#include <string_view>

namespace Tovak::Api {

class Game;
class GetListOfGamesResponse;

// Rules for the rooms of the games list.
class GameExtensions {
public:
    // The state text of a room that is about to close.
    static constexpr std::string_view ClosingState = "closing";

    // The room's video channel: its own channel name, or its game id when that is empty.
    static const std::string& GetVideoChannelName(const Game& game);
    // Whether the room is about to close, told by its state text alone (not by its game state).
    static bool IsClosing(const Game& game);
    // The main room: the first room of the list marked immortal; none without one.
    static const Game* FindMainRoom(const GetListOfGamesResponse& games);
    // The room for new players: the first room of the list marked for newbies; none without one.
    static const Game* FindNewbieRoom(const GetListOfGamesResponse& games);
};

}  // namespace Tovak::Api
