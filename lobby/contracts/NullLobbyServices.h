#pragma once

#include "lobby/contracts/ITokenLobbyService.h"

namespace Tovak::Application {

// Bound until the lobby is built.
class NullTokenLobbyService final : public ITokenLobbyService {};

}  // namespace Tovak::Application
