#pragma once

#include <functional>

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::BingoClient {

// Binds the contracts of one feature of the room scene.
using SceneRow = std::function<void(Di::Container& container)>;

// The room scene's features that later parts of the game bring, each handed in by the program as one
// installer. A feature not handed in binds its contract's null object, or nothing where it has none yet.
enum class RoomFeature {
    TouchInput,
    Chat,
    Gifts,
    Video,
    VideoBreak,
    HostFollow,
    EventGame,
    PlayerMessageGame,
    // The mini game and slot lobby between rounds; without it the scene's mini game is a closed one.
    MiniGame,
    // The live show's trivia and prize wheel; without it the room has no show games.
    ShowGames,
};

}  // namespace Tovak::BingoClient
