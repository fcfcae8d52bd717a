#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Tovak::Api {
enum GameType : int;
enum GameState : int;
class ShowScheduleConfig;
}  // namespace Tovak::Api

namespace Tovak::Framework {

// One show room as the client keeps it, built from the server's game record (ShowGameModelFactory in room/).
// Every member after the first three has a default, so a room named by id, name and type alone is complete.
struct ShowGameModel {
    std::string GameId;
    // The room's display name.
    std::string GameName;
    Api::GameType GameType{};
    // The server's count of players in the room.
    std::int32_t OnlineCounter = 0;
    // The room's live-video channel: its channel name, or its game id when that is empty.
    std::string AgoraRoomId{};
    // The room's show schedule, shared with the reply it came in; none when the server sent none.
    std::shared_ptr<const Api::ShowScheduleConfig> ShowScheduleConfig{};
    // The main room, which never closes.
    bool Immortal = false;
    // The room closes after its current round (its state text is exactly "closing").
    bool IsClosing = false;
    // The room kept for new players.
    bool IsNewbie = false;
    // The player level from which the room is open.
    std::int32_t UnlockLevel = 0;
    Api::GameState GameState{};
    // The room's access token.
    std::string Token{};
    std::int32_t FallenOrder = 0;
    std::string BackgroundImageUrl{};
    bool IsLockedForPlayer = false;
};

}  // namespace Tovak::Framework
