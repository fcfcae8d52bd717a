#pragma once

#include <string_view>

namespace Tovak::Framework {

// The application's screens, as its state machine moves between them.
enum class ApplicationState {
    Start = 0,
    LogIn = 1,
    Lobby = 2,
    Game = 3,
    Tutorial = 4,
    Loading = 5,
    HostGameMode = 6
};

// The member's name ("Lobby"); "" for a value outside the list.
std::string_view ToString(ApplicationState state);

}  // namespace Tovak::Framework
