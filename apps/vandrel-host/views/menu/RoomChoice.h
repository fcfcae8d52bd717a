#pragma once

#include <optional>
#include <string>

#include "framework/ui/Dropdown.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::HostApplication::Views::RoomChoice {

// Refills the dropdown with one option per room of the show, in its order: the room's name, or its game
// id when the name is empty; none without rooms.
void FillRooms(Framework::Dropdown& dropdown, const Application::IShowViewModel& show);
// The game id of the first room whose name is the option's text, else of the first whose game id is; none
// without a match.
std::optional<std::string> RoomOf(const std::string& option, const Application::IShowViewModel& show);

}  // namespace Tovak::HostApplication::Views::RoomChoice
