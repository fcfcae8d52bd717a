#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The lobby's session-wide service, bound into the overlay scene's context: the room-code check
// (TokenLobbyService), one for the log-in session.
class LobbySessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
