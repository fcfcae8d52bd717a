#pragma once

#include <optional>

#include "framework/AService.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// A navigator that never moves: the state stays Start, every move only logs its name, and the room played
// is room "1" (video room "test") until PlayGame names another. Bound where nothing navigates (the test
// scenes).
class MockApplicationService final : public Framework::AService, public Framework::IApplicationService {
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
    void PlayGame(Framework::ShowGameModel gameModel) override;
    void RestartGame() override;
    void PlayHostGameMode(Framework::ShowGameModel gameModel) override;
    void SilentChangeRoom(Framework::ShowGameModel room) override;

private:
    Core::Event<Framework::ApplicationState> onStateChanged_;
    Framework::ShowGameModel currentRoomGame_;
};

}  // namespace Tovak::Mock
