#pragma once

#include <string>

namespace Tovak::Api {
enum GameType : int;
}  // namespace Tovak::Api

namespace Tovak::Framework {

// One show room as the client keeps it, built from the server's game record.
struct ShowGameModel {
    std::string GameId;
    // The room's display name.
    std::string GameName;
    Api::GameType GameType{};
};

}  // namespace Tovak::Framework
