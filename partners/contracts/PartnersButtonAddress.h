#pragma once

#include <string_view>

namespace Tovak::Application {

// The partners event's lobby button, loaded by address into the lobby's icon column.
inline constexpr std::string_view PartnersButtonAddress = "Lobby/partnersButtonView";

}  // namespace Tovak::Application
