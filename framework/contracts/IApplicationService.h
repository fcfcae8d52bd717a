#pragma once

#include <optional>

#include "framework/contracts/ApplicationState.h"
#include "framework/contracts/ShowGameModel.h"
#include "platform/core/Event.h"

namespace Tovak::Framework {

// The application's navigator: every screen change goes through it. Each navigation call starts its move
// and returns; the move runs on the main thread over the following frames.
class IApplicationService {
public:
    virtual ~IApplicationService() = default;

    // Raised with the state that BackToLobby, PlayGame and PlayHostGameMode move to, before the move runs
    // (also when the move is then refused).
    virtual Core::Event<ApplicationState>& OnStateChanged() = 0;
    virtual ApplicationState State() const = 0;
    // In a room's game scene (Game or HostGameMode).
    virtual bool IsAnyGameState() const = 0;
    // The room being played or last played; none before the first room.
    virtual std::optional<ShowGameModel> CurrentRoomGame() const = 0;
    // Whether the build's scene list has the host game mode's scene.
    virtual bool HostModeSceneExists() const = 0;
    // From the log-in to the loading phase.
    virtual void LogInSuccessful() = 0;
    // From the loading phase to the lobby.
    virtual void FinishLoading() = 0;
    virtual void PlayTutorial() = 0;
    virtual void BackToLobby() = 0;
    // Starts over from the log-in.
    virtual void RestartApplication() = 0;
    virtual void PlayGame(ShowGameModel gameModel) = 0;
    // Loads the game scene again.
    virtual void RestartGame() = 0;
    virtual void PlayHostGameMode(ShowGameModel gameModel) = 0;
    // Replaces the current room without any move.
    virtual void SilentChangeRoom(ShowGameModel room) = 0;
};

}  // namespace Tovak::Framework
