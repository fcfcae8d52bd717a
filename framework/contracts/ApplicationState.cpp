/*
 * Names a state through a table indexed by the enum's value, so the table must keep the enum's
 * order.
 */
#include "framework/contracts/ApplicationState.h"

#include <array>
#include <cstddef>

namespace Tovak::Framework {

std::string_view ToString(ApplicationState state) {
    static constexpr std::array<std::string_view, 7> names{"Start",    "LogIn",   "Lobby",       "Game",
                                                           "Tutorial", "Loading", "HostGameMode"};
    // A negative value wraps to a huge index and gives "" too.
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace Tovak::Framework
