#pragma once

#include <string>

namespace Tovak::Net {

// A room's chat configuration: the game it belongs to and the delay, in seconds, before a line shows.
struct ChatGameConfig {
    std::string GameId;
    float ChatDelay = 0;

    friend bool operator==(const ChatGameConfig&, const ChatGameConfig&) = default;
};

}  // namespace Tovak::Net
