#pragma once

#include <optional>

#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/ShowGameModel.h"
#include "platform/core/Event.h"

namespace Tovak::Framework {

// The application's navigator: every screen change goes through it.
class IApplicationService {
public:
    virtual ~IApplicationService() = default;

    virtual ApplicationState State() const = 0;
    // Raised with the new state.
    virtual Core::Event<ApplicationState>& OnStateChanged() = 0;
    // In a room's game scene (Game or HostGameMode).
    virtual bool IsAnyGameState() const = 0;
    // The room being played or last played; none before the first room.
    virtual std::optional<ShowGameModel> CurrentRoomGame() const = 0;
    virtual void BackToLobby() = 0;
    // Loads the game scene again.
    virtual void RestartGame() = 0;
    // Starts over from the log-in.
    virtual void RestartApplication() = 0;
};

}  // namespace Tovak::Framework
