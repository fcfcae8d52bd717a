#pragma once

#include <optional>

#include "framework/contracts/IApplicationService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Api {
enum GameType : int;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

// The navigator of a stand-alone slot-room scene, which never moves: the state stays Start, every move only
// logs its name, and the room played is room "1" (video room "test") until PlayGame names another.
class MockApplicationService final : public Framework::IApplicationService {
public:
    static constexpr Core::ClassTag CallerClass{"MockApplicationService"};
    using Interfaces = Di::Interfaces<Framework::IApplicationService>;

    MockApplicationService();

    Core::Event<Framework::ApplicationState>& OnStateChanged() override { return onStateChanged_; }
    Framework::ApplicationState State() const override { return Framework::ApplicationState::Start; }
    bool IsAnyGameState() const override { return false; }
    std::optional<Framework::ShowGameModel> CurrentRoomGame() const override { return currentRoomGame_; }
    bool HostModeSceneExists() const override { return false; }
    void LogInSuccessful() override;
    void FinishLoading() override;
    void PlayTutorial() override;
    void BackToLobby() override;
    void RestartApplication() override;
    // Keeps the room as the current one, then logs.
    void PlayGame(Framework::ShowGameModel gameModel) override;
    void RestartGame() override;
    void PlayHostGameMode(Framework::ShowGameModel gameModel) override;
    void SilentChangeRoom(Framework::ShowGameModel room) override;

    // The kind of game played: regular unless set.
    Api::GameType GameType() const { return gameType_; }
    void SetGameType(Api::GameType gameType) { gameType_ = gameType; }

private:
    Core::Event<Framework::ApplicationState> onStateChanged_;
    Framework::ShowGameModel currentRoomGame_;
    Api::GameType gameType_;
};

}  // namespace Tovak::SlotClient
