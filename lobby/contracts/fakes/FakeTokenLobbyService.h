#pragma once

#include "lobby/contracts/ITokenLobbyService.h"

namespace Tovak::Application {

// The null object bound until the feature lands.
class FakeTokenLobbyService final : public ITokenLobbyService {};

}  // namespace Tovak::Application
