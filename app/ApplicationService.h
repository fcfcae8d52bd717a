#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/ISceneLoader.h"
#include "framework/AService.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ICrashlyticsService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"
#include "platform/engine/device/AspectRatio.h"
#include "platform/fsm/StateMachine.h"

namespace Tovak::Engine {
class Application;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// What the navigator sets and reads of the running program.
struct ApplicationServiceSettings {
    // The frame rate and sleep settings are written here; may be null (nothing is written).
    Engine::Application* application = nullptr;
    // The device's screen shape class, read when a host scene is chosen.
    std::function<Engine::AspectRatio()> aspectRatio;
};

// The application's navigator: one state machine over the screens, fired in queued mode, whose entry and
// exit actions load and unload the screens' scenes. Initialize moves to LogIn at once.
class ApplicationService final : public Framework::AService, public Framework::IApplicationService {
public:
    static constexpr Core::ClassTag CallerClass{"ApplicationService"};

    enum class Trigger {
        Restart = 0,
        StartLogIn = 1,
        LogInSuccessful = 2,
        BackToLobby = 3,
        PlayGame = 4,
        PlayTutorial = 5,
        RestartGame = 6,
        FinishLoading = 7,
        PlayHostGameMode = 8
    };
    // The engine scenes of the screens; each value's name is its scene's name.
    enum class Scene {
        Start = 0,
        Overlay = 1,
        LogIn = 2,
        Lobby = 3,
        Game = 4,
        Tutorial = 5,
        HostGameMode = 6,
        HostGameMode43 = 7,
        Game_SpeedBingo = 8,
        Game_Slot = 9
    };

    using Interfaces = Di::Interfaces<Framework::IApplicationService>;
    using Dependencies = Di::Dependencies<ISceneLoader, Di::Optional<Framework::ICrashlyticsService>>;

    ApplicationService(ApplicationServiceSettings settings, std::shared_ptr<ISceneLoader> sceneLoader,
                       std::shared_ptr<Framework::ICrashlyticsService> crashlyticsService);

    void Initialize() override;

    Core::Event<Framework::ApplicationState>& OnStateChanged() override { return onStateChanged_; }
    Framework::ApplicationState State() const override { return StateMachine.State(); }
    bool IsAnyGameState() const override;
    std::optional<Framework::ShowGameModel> CurrentRoomGame() const override { return currentRoomGame_; }
    bool HostModeSceneExists() const override;
    void LogInSuccessful() override;
    void FinishLoading() override;
    void PlayTutorial() override;
    void BackToLobby() override;
    void RestartApplication() override;
    void PlayGame(Framework::ShowGameModel gameModel) override;
    void RestartGame() override;
    void PlayHostGameMode(Framework::ShowGameModel gameModel) override;
    void SilentChangeRoom(Framework::ShowGameModel room) override;

    // The game scene of a room's game type: Regular Game, SpeedBingo Game_SpeedBingo, Slot Game_Slot, any
    // other value Game.
    static Scene GameSceneOf(int gameType);

    Fsm::StateMachine<Framework::ApplicationState, Trigger> StateMachine{Framework::ApplicationState::Start};

private:
    void Configure();
    // Fires the trigger; a failure is dropped (a refused trigger changes nothing).
    void Fire(Trigger trigger);
    Tasks::Task<> Load(Scene scene, Engine::LoadSceneMode mode, bool makeActive);
    Tasks::Task<> Unload(Scene scene);
    void SetGameMode(Framework::ApplicationState state);
    void SetRoomName(const Framework::ShowGameModel& room);

    ApplicationServiceSettings settings_;
    std::shared_ptr<ISceneLoader> sceneLoader_;
    std::shared_ptr<Framework::ICrashlyticsService> _crashlyticsService;
    Core::Event<Framework::ApplicationState> onStateChanged_;
    std::optional<Framework::ShowGameModel> currentRoomGame_;
    Scene _hostScene = Scene::HostGameMode;
    Scene _currentGameScene = Scene::Game;
};

std::string_view ToString(ApplicationService::Scene scene);
std::string_view ToString(ApplicationService::Trigger trigger);

}  // namespace Tovak::Application
