/*
 * Turns the show's rooms into option texts and a chosen text back into a game id, so both
 * functions must agree on which text stands for a room.
 */
#include "apps/vandrel-host/views/menu/RoomChoice.h"

#include <vector>

namespace Tovak::HostApplication::Views::RoomChoice {

void FillRooms(Framework::Dropdown& dropdown, const Application::IShowViewModel& show) {
    dropdown.ClearOptions();
    std::vector<std::string> options;
    for (const Application::ShowRoomViewModel& room : show.Rooms()) {
        options.push_back(room.GameName.empty() ? room.GameId : room.GameName);
    }
    dropdown.AddOptions(options);
}

std::optional<std::string> RoomOf(const std::string& option, const Application::IShowViewModel& show) {
    for (const Application::ShowRoomViewModel& room : show.Rooms()) {
        if (room.GameName == option) {
            return room.GameId;
        }
    }
    // A nameless room was listed by its id, so it is found here, after the names of all rooms
    // failed to match.
    for (const Application::ShowRoomViewModel& room : show.Rooms()) {
        if (room.GameId == option) {
            return room.GameId;
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::HostApplication::Views::RoomChoice
