#pragma once

#include <memory>
#include <optional>

#include "framework/AService.h"
#include "framework/contracts/IApplicationService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// A navigator that never moves: the state stays Start, every move only logs its name, and the room played
// is room "1" (video room "test") until PlayGame names another. Bound where nothing navigates: the hosts'
// application, where it is the application service, and the test scenes. Initialising it turns lucky daub
// on from level 1 with a 10 s countdown in the configuration; disposing it puts back what was there before,
// so the next composition of the process sees the server's values again.
class MockApplicationService final : public Framework::AService, public Framework::IApplicationService {
public:
    static constexpr Core::ClassTag CallerClass{"MockApplicationService"};
    using Interfaces = Di::Interfaces<Framework::IApplicationService>;

    MockApplicationService();

    void Initialize() override;
    void Dispose() override;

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
    // The configuration's lucky-rocket settings from before Initialize; held while this service's are in
    // place.
    struct HeldLuckyRocket;
    std::shared_ptr<HeldLuckyRocket> heldLuckyRocket_;
};

}  // namespace Tovak::Mock
