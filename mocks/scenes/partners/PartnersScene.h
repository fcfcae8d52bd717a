#pragma once

#include <string_view>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Mock {

inline constexpr std::string_view PartnersSceneName = "MockPartners";
// The object the partners lobby button is placed under.
inline constexpr std::string_view PartnersLobbyButtonHolderName = "PartnersLobbyButtonHolder";

// The partners event without a server: the overlay's objects, the lobby button's holder, and the tester's
// state line and buttons (open the hub by its address, accept a request, spin); composed by
// MockPartnersMonoInstaller.
Engine::SceneDefinition PartnersScene();

}  // namespace Tovak::Mock
